/*
 * Lays out the refund form's photo panel in three sizes chosen by screen width. For example, on a
 * 375-wide screen, photo 5 sits at column 1, row 1: (102, 105, 80, 80). With five photos, the add
 * button is at (102, 106).
 */
#include "aftersale/RefundPhotoGrid.h"

namespace {

constexpr int kPerRow = 4;

}  // namespace

RefundPhotoGrid::RefundPhotoGrid(double screenWidth)
{
    // A width of exactly 320 takes the small measures, and exactly 414 the large ones.
    if (screenWidth <= 320) {
        m_step = 75, m_side = 70, m_left = 12, m_top = 22, m_rowStep = 80, m_addLeft = 14, m_secondRow = 102;
    } else if (screenWidth >= 414) {
        m_step = 100, m_side = 80, m_left = 17, m_top = 10, m_rowStep = 95, m_addLeft = 17, m_secondRow = 106;
    } else {
        m_step = 90, m_side = 80, m_left = 12, m_top = 10, m_rowStep = 95, m_addLeft = 12, m_secondRow = 106;
    }
}

QRectF RefundPhotoGrid::photoFrame(int index) const
{
    return QRectF((index % kPerRow) * m_step + m_left, (index / kPerRow) * m_rowStep + m_top, m_side, m_side);
}

QRectF RefundPhotoGrid::addButtonFrame(int count) const
{
    if (count == 0) return QRectF(17, 10, 80, 80);
    // While the first row has room, the button follows the last photo. From the fifth photo on, it
    // moves to the second row at the column after the photos.
    if (count < kPerRow) return QRectF(count * m_step + m_addLeft, m_top, m_side, m_side);
    return QRectF((count - kPerRow) * m_step + m_left, m_secondRow, m_side, m_side);
}

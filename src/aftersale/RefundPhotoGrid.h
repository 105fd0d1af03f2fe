#pragma once

#include <QRectF>

// Where the photos and the add button of the refund form's photo panel stand, four a row: its
// measures for screens 320, 375 and 414 points wide; a narrower screen takes the 320 one, a wider the
// 414 one, and any other the 375 one.
class RefundPhotoGrid {
public:
    explicit RefundPhotoGrid(double screenWidth);

    QRectF photoFrame(int index) const;
    // The add button after `count` photos (0 to 7); at 0 it stands alone at (17, 10, 80, 80).
    QRectF addButtonFrame(int count) const;
    // The strip's scrolling width: 80 per photo and 80 more.
    static double contentWidth(int count) { return 80.0 * count + 80; }

private:
    double m_step;       // from one photo to the next in a row
    double m_side;       // a photo's side
    double m_left;       // the first photo's x
    double m_top;        // the first row's y
    double m_rowStep;    // from one row to the next
    double m_addLeft;    // the add button's x in the first row, after the photos
    double m_secondRow;  // the add button's y in the second row
};

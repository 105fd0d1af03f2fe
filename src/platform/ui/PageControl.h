#pragma once

#include <QColor>

#include "platform/ui/View.h"

namespace platform {

// A row of dots, one per page, the current one highlighted, centred in the bounds. Dots are 7 points
// wide, 16 points apart from centre to centre, in the phone's default translucent and solid white.
class PageControl : public View {
public:
    static constexpr double kDotDiameter = 7;
    static constexpr double kDotPitch = 16;
    static constexpr double kHeight = 37;

    explicit PageControl(const QRectF &frame = QRectF());

    int numberOfPages() const;
    void setNumberOfPages(int pages);
    // Kept within 0 … numberOfPages − 1.
    int currentPage() const;
    void setCurrentPage(int page);
    bool hidesForSinglePage() const;
    void setHidesForSinglePage(bool hides);
    QColor pageIndicatorTintColor() const;
    void setPageIndicatorTintColor(const QColor &color);
    QColor currentPageIndicatorTintColor() const;
    void setCurrentPageIndicatorTintColor(const QColor &color);

    // The smallest size that shows `pages` dots.
    static QSizeF sizeForNumberOfPages(int pages);
    // The centre of dot `page`, in bounds coordinates.
    QPointF dotCenter(int page) const;

    QSizeF sizeThatFits(const QSizeF &size) const override;
    void draw(QPainter &painter) const override;

private:
    int m_pages = 0;
    int m_current = 0;
    bool m_hidesForSinglePage = false;
    QColor m_tint = QColor(255, 255, 255, 90);
    QColor m_currentTint = Qt::white;
};

}  // namespace platform

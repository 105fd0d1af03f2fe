/*
 * Lays out one bordered button per text, left to right, and wraps to a new row when the next
 * button would pass the view's width. It records the height used in m_sizeFit. Each change of
 * texts or colour rebuilds every button from scratch through display.
 */
#include "ui/shared/RPTagView.h"

#include <QDebug>

#include "platform/text/TextMeasurer.h"

#include "ui/base/SmallViews.h"

namespace {

constexpr double kFontSize = 14;
constexpr double kGap = 5;
constexpr double kMeasureHeight = 1500;

}  // namespace

void RPTagView::setTags(const QStringList &tags)
{
    m_textArray = tags;
    m_sizeFit = QSizeF();
    display();
}

void RPTagView::setButtonBackgroundColor(const QColor &color)
{
    m_btnBackgroundColor = color;
    display();
}

void RPTagView::clickTag(platform::Button &)
{
    qDebug() << "tag" << (m_tagBtn ? m_tagBtn->currentTitle() : QString());
}

void RPTagView::display()
{
    removeAllSubviews();
    m_tagBtn.reset();
    const platform::Font font = platform::Font::system(kFontSize);
    const QColor ink = smallviews::ink();
    double total = 0;
    QRectF previous;
    for (const QString &text : m_textArray) {
        const QSizeF measured =
            platform::TextMeasurer::shared().boundingSize(text, font, QSizeF(width(), kMeasureHeight), true);
        QRectF frame(0, 0, measured.width() + 20, measured.height() + 10);
        // The first button stays at the origin and sets the running height to its own height.
        if (!m_tagBtn) {
            total = frame.height();
        } else if (previous.right() + frame.width() + kGap <= width()) {
            frame.moveTopLeft(QPointF(previous.right() + kGap, previous.top()));
        } else {
            // A new row starts at the previous row's top plus this button's height plus kGap;
            // total grows by that same height and gap.
            frame.moveTopLeft(QPointF(0, previous.top() + frame.height() + kGap));
            total += frame.height() + kGap;
        }
        auto button = platform::makeView<platform::Button>(frame);
        button->setTitle(text);
        button->setTitleFont(font);
        button->setTitleColor(ink);
        button->setTitleColor(ink, platform::ControlState::Selected);
        button->setCornerRadius(5);
        button->setBorderColor(ink);
        button->setBorderWidth(1);
        button->addAction([this](platform::Button &sender) { clickTag(sender); });
        addSubview(button);
        m_tagBtn = button;
        previous = frame;
    }
    // One point is added to the total; with no texts the fitted size is the view's width by 1.
    m_sizeFit = QSizeF(width(), total + 1);
}

/*
 * Lays out a centred picture with two centred lines of text under it, each placed below the view
 * before it.
 */
#include "home/HomeFeedEmptyView.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/text/Font.h"

#include "ui/base/SmallViews.h"

namespace {

std::shared_ptr<platform::Label> makeLine(double width, double top, const QString &text, double fontSize,
                                          const QColor &color)
{
    // Each label spans the full width and is 8 points taller than its font size, so 16-point text
    // gets a 24-point-high line.
    auto label = platform::makeView<platform::Label>(QRectF(0, top, width, fontSize + 8));
    label->setText(text);
    label->setFont(platform::Font::system(fontSize));
    label->setTextColor(color);
    label->setTextAlignment(platform::HorizontalAlignment::Center);
    return label;
}

}  // namespace

HomeFeedEmptyView::HomeFeedEmptyView(const QRectF &frame) : View(frame)
{
    setUserInteractionEnabled(false);
    const double width = frame.width();
    // The picture's top sits one picture side above the middle: in a 600-point-high frame it runs
    // from 200 to 300, and the text starts below the middle.
    const double top = frame.height() / 2 - kPictureSide;
    auto picture = platform::makeView<platform::ImageView>(
        QRectF((width - kPictureSide) / 2, top, kPictureSide, kPictureSide));
    picture->setImage(platform::Image::named(QStringLiteral("baseDoge")));
    addSubview(picture);
    m_message = makeLine(width, top + kPictureSide + 16, QStringLiteral("首页没有加载出来"), 16,
                         smallviews::softInk());
    addSubview(m_message);
    // The hint's top follows the message's bottom, so the message must be laid out first.
    m_hint = makeLine(width, m_message->frame().bottom() + 6, QStringLiteral("下拉刷新，再试一次"), 14,
                      smallviews::quietGrey());
    addSubview(m_hint);
}

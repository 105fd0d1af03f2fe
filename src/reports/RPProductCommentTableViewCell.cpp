/*
 * Draws one report comment as a table row: a white card with a round avatar, the author's name,
 * the time on the right, the multi-line text and a thin bottom rule. The constructor builds the
 * fixed subviews once. initWithEntity sizes the card and the text for each comment, since rows are
 * reused. height() gives the row height as the same text height plus 70 that initWithEntity uses,
 * and registerIn and dequeue share one reuse identifier.
 */
#include "reports/RPProductCommentTableViewCell.h"

#include <QUrl>

#include "platform/media/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

using platform::Font;
using platform::Label;

namespace {

// The reuse identifier used by both registerIn and dequeue.
const QString kCell = QStringLiteral("commentCell");
constexpr double kAvatarSide = 40;
constexpr double kTextLeft = 65;
constexpr double kNameTop = 19;

// The bundled image shown as the avatar until the author's picture loads, or when it fails to
// load.
platform::Image doge() { return platform::Image::named("doge"); }

}  // namespace

RPProductCommentTableViewCell::RPProductCommentTableViewCell(const QRectF &frame) : TableViewCell(frame)
{
    const double w = platform::screen::width();
    // The row always takes the screen's width and keeps the height it was given.
    setFrame(QRectF(frame.topLeft(), QSizeF(w, frame.height())));
    contentView()->setBackgroundColor(smallviews::backdrop());
    setSelectionStyle(SelectionStyle::None);

    baseView = platform::View::make();
    baseView->setBackgroundColor(Qt::white);
    contentView()->addSubview(baseView);
    infoIamgeView = platform::makeView<platform::ImageView>(QRectF(10, 10, kAvatarSide, kAvatarSide), doge());
    infoIamgeView->setCornerRadius(kAvatarSide / 2);
    infoIamgeView->setClipsToBounds(true);
    baseView->addSubview(infoIamgeView);

    // The name is 150 points narrower than the screen. The right-aligned time label ends 15 points
    // from the right edge.
    nameLabel = platform::makeView<Label>(QRectF(kTextLeft, kNameTop, w - 150, 25));
    nameLabel->setFont(Font::system(16));
    nameLabel->setTextColor(smallviews::grey());
    baseView->addSubview(nameLabel);
    timeLable = platform::makeView<Label>(QRectF(w - 115, kNameTop + 1.5, 100, 25));
    timeLable->setFont(Font::system(12));
    timeLable->setTextColor(smallviews::grey());
    timeLable->setTextAlignment(platform::HorizontalAlignment::Right);
    baseView->addSubview(timeLable);
    // No line limit. The frame is set per comment in initWithEntity.
    conTextLabel = platform::makeView<Label>();
    conTextLabel->setFont(Font::system(15));
    conTextLabel->setNumberOfLines(0);
    baseView->addSubview(conTextLabel);

    lineView = platform::View::make();
    lineView->setBackgroundColor(smallviews::lineGrey());
    contentView()->addSubview(lineView);
}

void RPProductCommentTableViewCell::initWithEntity(const RPProductDetailCommentEntity &entity)
{
    const double w = platform::screen::width();
    // `h` is the comment text's height at screen width. The card is h + 70, matching height().
    const double h = entity.getCommentHeight(platform::screen::width());
    baseView->setFrame(QRectF(0, 0, w, h + 70));
    // The text starts 32 points below the time label's top, at 20.5 + 32 = 52.5. On a 375-point
    // screen it is 295 wide.
    conTextLabel->setFrame(QRectF(kTextLeft, timeLable->top() + 32, baseView->width() - 80, h));
    conTextLabel->setText(entity.content);
    // A half-point rule 5 points above the card's bottom, as wide as the text.
    lineView->setFrame(QRectF(kTextLeft, baseView->height() - 5, conTextLabel->width(), 0.5));
    infoIamgeView->setImageWithURL(QUrl(entity.profileImageUrl), doge());
    nameLabel->setText(entity.screenName);
    timeLable->setText(entity.createTime);
}

// The selection style is set to none again after every selection change.
void RPProductCommentTableViewCell::setSelected(bool selected, bool animated)
{
    TableViewCell::setSelected(selected, animated);
    setSelectionStyle(SelectionStyle::None);
}

void RPProductCommentTableViewCell::registerIn(platform::TableView &table)
{
    table.registerClass<RPProductCommentTableViewCell>(kCell);
}

std::shared_ptr<RPProductCommentTableViewCell> RPProductCommentTableViewCell::dequeue(
    platform::TableView &table, const platform::IndexPath &indexPath,
    const RPProductDetailCommentEntity &comment)
{
    auto cell =
        std::dynamic_pointer_cast<RPProductCommentTableViewCell>(table.dequeueReusableCell(kCell, indexPath));
    // The reused row is refilled with the given comment before it is returned.
    cell->initWithEntity(comment);
    return cell;
}

double RPProductCommentTableViewCell::height(const RPProductDetailCommentEntity &comment)
{
    // Must stay equal to the card height set in initWithEntity, or rows overlap or leave gaps.
    return comment.getCommentHeight(platform::screen::width()) + 70;
}

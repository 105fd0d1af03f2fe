/*
 * Shows one report in the list as a w × 2w/3 picture with its title and a praise button whose
 * width follows the count. initWithEntity fills the row from a shared record and remembers it. A
 * tap flips the praise through sendPraise; the answer repaints the row only if it still shows the
 * same record, then passes the new state to ChosenIDBlock. The owner supplies sendPraise, fail and
 * ChosenIDBlock; without sendPraise a tap changes nothing.
 */
#include "reports/RPRepotListTableViewCell.h"

#include "platform/media/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/CardText.h"

#include "reports/ReportPicture.h"

using platform::Value;

namespace {

// The size the count is measured at to size the button.
constexpr double kCountFontSize = 17;

// How the button's image and the count label move for counts of one to five characters.
struct CountPlacement {
    double imageInset;
    double labelOffset;
};
// Indexed by the count's character count minus one. For an empty count, or one over five
// characters, sizeButtonToCount sets only the button frame and leaves the inset and label frame as
// they were.
constexpr CountPlacement kPlacements[] = {{-15, -22}, {-25, -34}, {-30, -39}, {-42, -50}, {-45, -56}};

// The count after a praise change: one more for a praise, one fewer for a withdrawal.
QString countAfter(const QString &shown, bool praised)
{
    // For example, "12" becomes "13" after a praise and "11" after a withdrawal.
    return QString::number(Value(shown).intValue() + (praised ? 1 : -1));
}

}  // namespace

RPRepotListTableViewCell::RPRepotListTableViewCell(const QRectF &frame) : TableViewCell(frame) { buildRow(); }

void RPRepotListTableViewCell::buildRow()
{
    const double w = platform::screen::width();
    const double h = w * 2 / 3;
    // The row is sized to w × 2w/3, the height the list's heightForRow returns.
    setFrame(QRectF(frame().topLeft(), QSizeF(w, h)));
    contentView()->setBackgroundColor(smallviews::backdrop());
    setSelectionStyle(SelectionStyle::None);

    bgImageView = platform::makeView<platform::ImageView>(QRectF(0, 0, w, h));
    contentView()->addSubview(bgImageView);
    // A shade picture covers the bottom 50 points, under the title.
    contentView()->addSubview(platform::makeView<platform::ImageView>(QRectF(0, h - 50, w, 50),
                                                                      platform::Image::named("jianbian")));
    titleLbl = platform::makeView<platform::Label>(QRectF(5, h - 30.5, w - 5, 30));
    titleLbl->setTextColor(Qt::white);
    contentView()->addSubview(titleLbl);

    pricebtn = platform::makeView<platform::Button>();
    pricebtn->setBackgroundImage(platform::Image::named("点赞背景"));
    pricebtn->setCornerRadius(16);
    pricebtn->setClipsToBounds(true);
    pricebtn->setImage(platform::Image::named("点赞未选中"));
    // showPraised switches between the two images by toggling the selected state.
    pricebtn->setImage(platform::Image::named("heart"), platform::ControlState::Selected);
    // The button's action calls back into this cell.
    pricebtn->addAction([this](platform::Button &sender) { prasieAndCancel(sender); });
    contentView()->addSubview(pricebtn);
    pricelable = platform::makeView<platform::Label>();
    pricelable->setFont(platform::Font::system(15));
    // The count label is a child of the button, so its frame is in button coordinates.
    pricebtn->addSubview(pricelable);

    // A white 1-point line marks the row's bottom edge.
    const auto line = platform::View::make(QRectF(0, h - 1, w, 1));
    line->setBackgroundColor(Qt::white);
    contentView()->addSubview(line);
}

void RPRepotListTableViewCell::initWithEntity(const std::shared_ptr<RPReportListEntity> &entity)
{
    m_entity = entity;
    // The two callbacks let the loader read and set the record's haveAnimation flag, so the flag
    // stays with the record rather than with the reused cell.
    reportpicture::load(
        *bgImageView, entity->bgImg, platform::ImageSource::MemoryCache, kFadeDuration,
        [entity] { return !entity->haveAnimation; }, [entity] { entity->haveAnimation = true; });
    titleLbl->setText(entity->title);
    showPraised(entity->isPraised());
    pricelable->setText(entity->praiseCount);
    sizeButtonToCount();
    // The id is kept for the praise request.
    daliyId = entity->dailyId;
}

void RPRepotListTableViewCell::showPraised(bool praised)
{
    pricebtn->setSelected(praised);
    pricelable->setTextColor(praised ? smallviews::yellow() : QColor(Qt::white));
}

void RPRepotListTableViewCell::sizeButtonToCount()
{
    const double w = platform::screen::width();
    // The button is the text width plus 40, set 10 points from the right and 10 from the top; a
    // 20-point count gives a 60-point button at x = w − 70.
    const double textWidth = cardtext::width(pricelable->text(), kCountFontSize);
    const double buttonWidth = textWidth + 40;
    pricebtn->setFrame(QRectF(w - buttonWidth - 10, 10, buttonWidth, 30));
    const qsizetype characters = pricelable->text().size();
    if (characters < 1 || characters > qsizetype(std::size(kPlacements))) return;
    // For "12" the second placement applies: the image moves in by −25 and the label sits at 60 −
    // 34 = 26 in the button.
    const CountPlacement &placement = kPlacements[characters - 1];
    pricebtn->setImageEdgeInsets(platform::EdgeInsets{0, placement.imageInset, 0, 0});
    pricelable->setFrame(QRectF(buttonWidth + placement.labelOffset, 7, textWidth, 15));
}

void RPRepotListTableViewCell::prasieAndCancel(platform::Button &sender)
{
    // A selected button means the report is already praised, so this tap withdraws the praise.
    const bool cancel = sender.isSelected();
    path = cancel ? QStringLiteral("/news/praise/cancel") : QStringLiteral("/news/praise");
    // isPrice carries the wanted praise state into the request.
    isPrice = !cancel;
    requestAddPraiseAndCancelPraisieWithType();
}

void RPRepotListTableViewCell::requestAddPraiseAndCancelPraisieWithType()
{
    const bool praised = isPrice;
    // The new count is computed from the shown text now, before the answer arrives.
    const QString count = countAfter(pricelable->text(), praised);
    if (!sendPraise) return;
    // The request's cancel flag is the opposite of the wanted state.
    sendPraise(daliyId, !praised,
               [row = sharedAs<RPRepotListTableViewCell>(), tapped = m_entity, praised, count,
                chosen = ChosenIDBlock](const ResponseEnvelope &envelope) {
                   // A non-zero status is a failure: the reason is stored and passed to fail, and
                   // neither the row nor the record changes.
                   if (Value(envelope.status()).intValue() != 0) {
                       row->reason = envelope.result().text();
                       if (row->fail) row->fail(row->reason);
                       return;
                   }
                   // The row is repainted only if it still shows the tapped record, since a reused
                   // cell may show another report by now.
                   if (row->m_entity == tapped) {
                       row->showPraised(praised);
                       row->pricelable->setText(count);
                   }
                   // The record is told of the change even when the row has moved on to another
                   // report.
                   if (chosen) chosen(praised, count);
               });
}

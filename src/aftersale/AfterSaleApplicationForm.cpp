/*
 * Runs the application form both claim kinds share. viewDidLoad creates the description row,
 * builds the header and asks for the reason list. reasonsArrived stores only the newest list, and
 * reloadTable rebuilds the header from whichTitle and whichReason. The reason field takes the
 * picker as its input view: picking a row updates the field at once, and the bar's buttons close
 * the picker and rebuild the header, so the hint and the header height follow the choice. pushData
 * reads the description, checks it, and sends it, handing the container's button back on any
 * refusal.
 */
#include "aftersale/AfterSaleApplicationForm.h"

#include "platform/media/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/text/Font.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/RPBaseViewController.h"
#include "ui/base/SmallViews.h"

#include "aftersale/AfterSaleCalls.h"
#include "aftersale/AfterSaleViews.h"
#include "aftersale/ApplicationAnswer.h"
#include "aftersale/RPAfterSaleApplyCellTableViewCell.h"

using namespace aftersaleviews;
using platform::Value;

namespace {

constexpr double kReasonTop = 101;
constexpr double kReasonHeight = 43;
// The hint strip starts right under the reason field (101 + 43 = 144). It ends at 171
// (kHeaderHeight) when shown, or at 154 (kHeaderHeightWithoutHint) as a 10-high blank strip.
constexpr double kHintStripTop = 144;
constexpr double kHintStripHeight = 27;
constexpr double kEmptyStripHeight = 10;
constexpr double kPickerHeight = 216;
constexpr double kPickerBarHeight = 30;

}  // namespace

void AfterSaleApplicationForm::loadView()
{
    tableView = platform::makeView<platform::TableView>(
        QRectF(0, 0, platform::screen::width(), platform::screen::height()),
        platform::TableView::Style::Grouped);
    setView(tableView);
}

void AfterSaleApplicationForm::viewDidLoad()
{
    tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    descriptionRow = RPAfterSaleApplyCellTableViewCell::make();
    // The weak pointer is checked first, so a report that arrives after the form is destroyed does
    // nothing.
    descriptionRow->setStrings([weak = weak_from_this(), this](const QString &text) {
        if (!weak.expired()) detail = text;
    });
    // The table is wired only after descriptionRow exists, because cellForRow hands that row out.
    const auto self = sharedAs<AfterSaleApplicationForm>();
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    // The first header is built before any reasons arrive. With an empty list it shows no hint
    // text, only the 10-high strip.
    buildHeader();
    getReason();
}

void AfterSaleApplicationForm::getReason()
{
    const auto overlay = platform::ProgressHUD::show(tableView.get(), true);
    if (overlay) overlay->setRemoveFromSuperViewOnHide(true);
    hud = overlay;
    // Each request takes the next number. If request 2 is sent before request 1 answers, the late
    // answer to 1 still hides its own overlay but is dropped in reasonsArrived.
    const quint64 generation = ++m_reasonGeneration;
    AfterSaleCalls::reasons(
        applyStatus(), reasonListType(),
        [self = sharedAs<AfterSaleApplicationForm>(), overlay, generation](const ResponseEnvelope &envelope) {
            if (overlay) overlay->hide(true);
            self->reasonsArrived(generation, envelope);
        });
}

void AfterSaleApplicationForm::reasonsArrived(quint64 generation, const ResponseEnvelope &envelope)
{
    if (generation != m_reasonGeneration) return;
    if (!envelope.isSuccess()) {
        RPBaseViewController::showRefusal(envelope.result().text());
        return;
    }
    // The index in whichTitle is kept across a new list. hasChosenReason bounds-checks it, so an
    // index past the new list's end reads as no choice.
    reasonArray = RPAfterSaleReasonModel::reasonsWithArray(envelope.result());
    reloadTable();
}

bool AfterSaleApplicationForm::hasChosenReason() const
{
    // -1, the value with no choice, fails the first test.
    return whichTitle >= 0 && whichTitle < int(reasonArray.size());
}

QString AfterSaleApplicationForm::chosenHint() const
{
    return hasChosenReason() ? reasonArray[size_t(whichTitle)].title : QString();
}

void AfterSaleApplicationForm::clearChoice()
{
    whichTitle = -1;
    whichReason = kNoReason;
}

void AfterSaleApplicationForm::reloadTable()
{
    // The header comes first because the reload asks heightForHeader and viewForHeader, which hand
    // out the rebuilt headView.
    buildHeader();
    tableView->reloadData();
}

void AfterSaleApplicationForm::buildHeader()
{
    const double w = platform::screen::width();
    // The header's height comes from heightForHeader, so the view matches the height the table
    // reserves.
    headView = platform::View::make(QRectF(0, 0, w, heightForHeader(*tableView, 0)));
    headView->setBackgroundColor(Qt::white);
    addRule(*headView, QRectF(0, 0, w, 10), smallviews::backdrop());
    addRule(*headView, QRectF(0, 10, w, 0.5));
    addLabel(*headView, QRectF(10, 10, 200, 42), 12, smallviews::ink(), headerTitle());
    addTypeButtons(*headView);
    addReasonField(*headView);
    addHint(*headView);
}

std::shared_ptr<platform::Button> AfterSaleApplicationForm::makeTypeButton(double x, const QString &title,
                                                                           int tag, bool selected)
{
    // Type buttons sit at y 52 with height 29, ending at 81, above the reason field at 101.
    auto button = platform::makeView<platform::Button>(QRectF(x, 52, 90, 29));
    button->setTitle(title);
    button->setTitleFont(platform::Font::system(11));
    button->setTitleColor(smallviews::grey());
    button->setTitleColor(smallviews::red(), platform::ControlState::Selected);
    button->setBackgroundImage(platform::Image::named(QStringLiteral("未选中框")));
    button->setBackgroundImage(platform::Image::named(QStringLiteral("选中框")),
                               platform::ControlState::Selected);
    button->setTag(tag);
    button->setSelected(selected);
    return button;
}

void AfterSaleApplicationForm::addReasonField(platform::View &header)
{
    const double w = platform::screen::width();
    addRule(header, QRectF(0, kReasonTop, w, 0.5));
    reason = platform::makeView<platform::TextField>(QRectF(10, kReasonTop, w - 20, kReasonHeight));
    reason->setTextColor(smallviews::ink());
    reason->setFont(platform::Font::system(reasonFontSize()));
    // Shows the picked reason, or kNoReason before anything is picked.
    reason->setText(whichReason.value_or(kNoReason));
    reason->setDelegate(sharedAs<AfterSaleApplicationForm>());
    pickerView = platform::makeView<platform::PickerView>(QRectF(0, 0, w, kPickerHeight));
    pickerView->setBackgroundColor(Qt::white);
    pickerView->setDataSource(sharedAs<AfterSaleApplicationForm>());
    pickerView->setDelegate(sharedAs<AfterSaleApplicationForm>());
    // Tapping the field opens the picker in place of a keyboard, and shouldChangeCharacters blocks
    // any typing.
    reason->setInputView(pickerView);
    reason->setInputAccessoryView(makePickerBar());
    header.addSubview(reason);
    // The lower hairline sits at 101 + 43 − 0.5 = 143.5, inside the field's bottom edge.
    addRule(header, QRectF(0, kReasonTop + kReasonHeight - 0.5, w, 0.5));
    header.addSubview(platform::makeView<platform::ImageView>(
        QRectF(w - 21, 120, 11, 6), platform::Image::named(QStringLiteral("下拉"))));
}

std::shared_ptr<platform::View> AfterSaleApplicationForm::makePickerBar()
{
    const double w = platform::screen::width();
    auto bar = platform::View::make(QRectF(0, 0, w, kPickerBarHeight));
    bar->setBackgroundColor(Qt::white);
    const QString titles[] = {QStringLiteral("取消"), QStringLiteral("确认")};
    // Tag 0 is "取消" on the left and tag 1 is "确认" on the right. Both call cancelField, which tells
    // them apart by tag.
    for (int tag = 0; tag < 2; ++tag) {
        auto button =
            platform::makeView<platform::Button>(QRectF(tag == 0 ? 0 : w - 100, 0, 100, kPickerBarHeight));
        button->setTitle(titles[tag]);
        button->setTitleColor(smallviews::ink());
        button->setTag(tag);
        button->addAction(weak_from_this(), [this](platform::Button &sender) { cancelField(sender); });
        bar->addSubview(button);
    }
    return bar;
}

void AfterSaleApplicationForm::addHint(platform::View &header)
{
    const double w = platform::screen::width();
    const bool chosen = hasChosenReason();
    const QString hint = chosen ? chosenHint() : QStringLiteral("提示：请在描述中说明原因");
    // The strip shows text only once a list has arrived and the hint is non-empty. A picked reason
    // with an empty title gets the blank strip, matching the 154 that heightForHeader returns for
    // it.
    const bool shown = !reasonArray.empty() && !hint.isEmpty();
    const auto strip =
        addRule(header, QRectF(0, kHintStripTop, w, shown ? kHintStripHeight : kEmptyStripHeight),
                smallviews::backdrop());
    if (shown) addLabel(*strip, QRectF(10, 7, w - 20, 10), 10, smallviews::grey(), hint);
}

double AfterSaleApplicationForm::heightForHeader(platform::TableView &, int)
{
    // Only a picked reason without a title shrinks the header. With no choice the height stays
    // 171, even while the list is empty.
    return hasChosenReason() && chosenHint().isEmpty() ? kHeaderHeightWithoutHint : kHeaderHeight;
}

double AfterSaleApplicationForm::heightForFooter(platform::TableView &, int) { return 0.01; }

double AfterSaleApplicationForm::heightForRow(platform::TableView &, const platform::IndexPath &)
{
    return descriptionHeight();
}

std::shared_ptr<platform::TableViewCell> AfterSaleApplicationForm::cellForRow(platform::TableView &,
                                                                              const platform::IndexPath &)
{
    return descriptionRow;
}

QString AfterSaleApplicationForm::titleForRow(platform::PickerView &, int row, int)
{
    // Row 0 is the placeholder, and row n shows reasonArray[n − 1]. numberOfRows gives size + 1
    // rows.
    return row == 0 ? kNoReason : reasonArray[size_t(row - 1)].reason;
}

void AfterSaleApplicationForm::didSelectRow(platform::PickerView &, int row, int)
{
    // With 3 reasons, row 2 sets whichTitle 1 and shows reasonArray[1]. Row 0, or a row past the
    // end, forgets the choice and sets kNoReason.
    if (row <= 0 || row > int(reasonArray.size())) {
        clearChoice();
    } else {
        whichTitle = row - 1;
        whichReason = reasonArray[size_t(whichTitle)].reason;
    }
    // Both branches leave whichReason holding text, so this reads either kNoReason or the picked
    // reason.
    reason->setText(*whichReason);
}

void AfterSaleApplicationForm::cancelField(platform::Button &sender)
{
    // "确认" keeps what didSelectRow already stored, because picking is applied as the picker moves.
    if (sender.tag() == 0) clearChoice();
    reason->resignFirstResponder();
    // The header is rebuilt so the hint and its height follow the choice just made or forgotten.
    reloadTable();
}

void AfterSaleApplicationForm::pushData()
{
    // What the shopper typed counts, also when the text area still has the keyboard.
    platform::Keyboard::shared().endEditing(view().get());
    // The text view is read directly rather than trusting the last value the row reported.
    detail = descriptionRow->textView->text();
    QString problem = AfterSaleCalls::textProblem(detail, QStringLiteral("请输入申请描述"));
    // The reason is checked only after the description passes, so the shopper sees one problem at
    // a time: empty, too long, then no reason.
    if (problem.isEmpty() && !hasChosenReason()) problem = kNoReason;
    if (!problem.isEmpty()) {
        showNotice(problem);
        // The container disabled the button before calling; without this it would stay off after a
        // refusal.
        giveButtonBack();
        return;
    }
    // whichTitle is in range here, because hasChosenReason passed above.
    const AfterSaleCalls::Application application{item.orderId,  item.productId,
                                                  item.skuHash,  item.countStr,
                                                  item.allPrice, reasonArray[size_t(whichTitle)].reason,
                                                  item.telPhone, applyStatus(),
                                                  applyType,     detail};
    AfterSaleCalls::apply(application, imageContents(),
                          [weak = std::weak_ptr<AfterSaleApplicationForm>(
                               sharedAs<AfterSaleApplicationForm>())](const ResponseEnvelope &envelope) {
                              // The answer holds only a weak pointer. A gone form simply gets no
                              // button back, while applicationanswer::show still receives the weak
                              // pointer and the answer.
                              const auto self = weak.lock();
                              if (self && !envelope.isSuccess()) self->giveButtonBack();
                              applicationanswer::show(weak, envelope);
                          });
}

void AfterSaleApplicationForm::giveButtonBack()
{
    // sendbtn is empty until the container hands its button over.
    if (sendbtn) sendbtn->setUserInteractionEnabled(true);
}

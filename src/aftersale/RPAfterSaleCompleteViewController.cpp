/*
 * Shows a finished after-sale case. `viewDidLoad` requests the case detail behind a progress
 * overlay, and `detailArrived` builds the model and then two white panels. The status panel is
 * built first because the case panel is placed 10 below its bottom. The case panel ends in a row
 * that pushes the step-by-step progress screen with the same `payUserId` and `orderId`. When the
 * store refuses the request, its message is shown and the screen is left with no panels.
 */
#include "aftersale/RPAfterSaleCompleteViewController.h"

#include <QUrl>

#include "platform/media/Image.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TextView.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/MyTool.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/records/RecordFields.h"

#include "aftersale/AfterSaleCalls.h"
#include "aftersale/AfterSaleHelp.h"
#include "aftersale/AfterSaleViews.h"
#include "aftersale/RPAfterSaleDetailViewController.h"

using namespace aftersaleviews;
using platform::Value;
using recordfields::asSent;

namespace {

// A full-width white panel at `top`, with hairlines along its top and bottom edges, added to
// `parent`.
std::shared_ptr<platform::View> panel(platform::View &parent, double top, double height)
{
    const double w = platform::screen::width();
    auto made = platform::View::make(QRectF(0, top, w, height));
    made->setBackgroundColor(Qt::white);
    addRule(*made, QRectF(0, 0, w, 0.5));
    addRule(*made, QRectF(0, height - 0.5, w, 0.5));
    parent.addSubview(made);
    return made;
}

// Turns a millisecond value from the record into a date string in MyTool's date format.
QString date(const Value &milliseconds) { return MyTool::getDateStringWithDateFormat(asSent(milliseconds)); }

}  // namespace

void RPAfterSaleCompleteViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    hud = showProgress();
    // The callback holds the screen through `sharedAs`, so the screen is there when the answer
    // arrives. The overlay is hidden before the answer is handled, whether it succeeded or not.
    AfterSaleCalls::caseDetail(payUserId, [self = sharedAs<RPAfterSaleCompleteViewController>(),
                                           overlay = hud](const ResponseEnvelope &envelope) {
        if (overlay) overlay->hide(true);
        self->detailArrived(envelope);
    });
    // The background, title and help button are set up after the request has gone out; the panels
    // appear only when `detailArrived` runs.
    view()->setBackgroundColor(smallviews::backdrop());
    setUpCenterTitle(QStringLiteral("结果详情"));
    aftersalehelp::addHelpButton(*this);
}

void RPAfterSaleCompleteViewController::detailArrived(const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        showRefusalAndLeave(envelope.result().text());
        return;
    }
    // A new model replaces any earlier one each time a detail arrives.
    model = std::make_shared<RPAfterSaleFinishModel>();
    model->initWithDictionary(envelope.result());
    buildStatusPanel();
    buildCasePanel();
}

void RPAfterSaleCompleteViewController::buildStatusPanel()
{
    const double w = platform::screen::width();
    const QString closing = asSent(model->stepContent);
    // The closing text wraps at w - 20, its label's width. Its height c sets the panel's height to
    // 78 + c and the time row to 57 + c; with c = 26 these are 104 and 83.
    const double c = textHeight(closing, 11, w - 20);
    statusPanel = panel(*view(), kStatusTop, 78 + c);
    statusPanel->addSubview(platform::makeView<platform::ImageView>(
        QRectF(10, 10, 17, 17), platform::Image::named(QStringLiteral("选中"))));
    addLabel(*statusPanel, QRectF(35, 11.5, 150, 14), 14, smallviews::softInk(), asSent(model->stepName));
    amountLabel = addLabel(*statusPanel, QRectF(w - 160, 13, 150, 11), 11, smallviews::softInk(),
                           QStringLiteral("金额:%1元").arg(model->paybackPrice.yuan()),
                           platform::HorizontalAlignment::Right);
    // The amount is hidden when the refund is zero or less in fen; otherwise it is shown in yuan.
    amountLabel->setHidden(model->paybackPrice.fen() <= 0);
    addRule(*statusPanel, QRectF(0, 37, w, 0.5));
    auto closingLabel = addLabel(*statusPanel, QRectF(10, 47, w - 20, c), 11, smallviews::softInk(), closing);
    closingLabel->setNumberOfLines(0);
    addLabel(*statusPanel, QRectF(10, 57 + c, 55, 11), 11, smallviews::softInk(),
             QStringLiteral("完成时间:"));
    addLabel(*statusPanel, QRectF(65, 57 + c, w - 75, 11), 11, smallviews::ink(), date(model->finishTime));
}

void RPAfterSaleCompleteViewController::buildCasePanel()
{
    const double w = platform::screen::width();
    const QString description = asSent(model->detail);
    // The description is measured at w - 75, the width of the fact labels, which start at x 65.
    const double d = textHeight(description, 11, w - 75);
    // The height 243 + d covers the facts down to 178 + d, the 10-high band, the 45-high progress
    // row ending at 233 + d, and 10 more below it.
    casePanel = panel(*view(), statusPanel->frame().bottom() + 10, 243 + d);
    auto picture = platform::makeView<platform::ImageView>(QRectF(10, 10, 54, 54));
    picture->setCornerRadius(3);
    picture->setClipsToBounds(true);
    picture->setBorderWidth(0.5);
    picture->setBorderColor(smallviews::lineGrey());
    picture->setImageWithURL(QUrl(asSent(model->imageUrl)));
    casePanel->addSubview(picture);
    addTextView(*casePanel, QRectF(69, 0, w - 74, 40), 13, smallviews::ink(), asSent(model->title));
    addLabel(*casePanel, QRectF(74, 54, w - 84, 10), 11, smallviews::grey(), asSent(model->skuDesc));
    addRule(*casePanel, QRectF(0, 74, w, 0.5));
    const QString captions[] = {QStringLiteral("申请类型："), QStringLiteral("申请编号："),
                                QStringLiteral("申请时间："), QStringLiteral("申请原因："),
                                QStringLiteral("申请描述：")};
    const QString facts[] = {model->kindText(), asSent(model->applySn), date(model->createTime),
                             asSent(model->reason), description};
    // The five caption and fact pairs sit at y 84, 105, 126, 147 and 168. Only the last, the
    // description, gets height d and unlimited lines, and the band below starts 10 past it, at 178
    // + d.
    for (int i = 0; i < 5; ++i) {
        const double y = 84 + 21 * i;
        addLabel(*casePanel, QRectF(10, y, 55, 11), 11, smallviews::grey(), captions[i]);
        auto fact =
            addLabel(*casePanel, QRectF(65, y, w - 75, i == 4 ? d : 11), 11, smallviews::softInk(), facts[i]);
        if (i == 4) fact->setNumberOfLines(0);
    }
    // A backdrop-coloured band with hairlines on both edges separates the facts from the progress
    // row.
    const auto band = addRule(*casePanel, QRectF(0, 178 + d, w, 10), smallviews::backdrop());
    addRule(*band, QRectF(0, 0, w, 0.5));
    addRule(*band, QRectF(0, 9.5, w, 0.5));
    addLabel(*casePanel, QRectF(10, 208 + d, 100, 15), 15, smallviews::ink(), QStringLiteral("进度详情"));
    casePanel->addSubview(platform::makeView<platform::ImageView>(
        QRectF(w - 20.5, 206.5 + d, 4.5, 8), platform::Image::named(QStringLiteral("更多小箭头"))));
    // A transparent button covers the whole "进度详情" row from 188 + d to 233 + d, so a tap anywhere
    // on the row opens the progress screen. It is added last, which places it above the heading
    // and the arrow.
    progressRow = platform::makeView<platform::Button>(QRectF(0, 188 + d, w, 45));
    progressRow->setBackgroundColor(Qt::transparent);
    progressRow->addAction(weak_from_this(), [this](platform::Button &) { pushToDetail(); });
    casePanel->addSubview(progressRow);
}

void RPAfterSaleCompleteViewController::pushToDetail()
{
    auto progress = std::make_shared<RPAfterSaleDetailViewController>();
    progress->payUserId = payUserId;
    progress->orderId = orderId;
    // Nothing is pushed while this screen is outside a navigation stack.
    if (platform::NavigationController *navigation = navigationController())
        navigation->pushViewController(progress, true);
}

// Opens the same rules page as the bar's help icon.
void RPAfterSaleCompleteViewController::pushgo() { aftersalehelp::pushgo(*this); }

/*
 * Lists the lines of one order as product cells with their put-in button shown; the lines come in
 * through takeInputs together with the shopper's phone number. rejectPro opens the after-sale
 * application for the line at index row, copying its order, product, sku, count and price into the
 * new screen.
 */
#include "aftersale/RPOmbrelTableViewController.h"

#include "platform/ui/Button.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/RPMyShopTableViewCell.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/RPIndentDetailsEntity.h"

#include "aftersale/RPAfterServiceViewController.h"

namespace {

// An order state for which the row shows no button of its own and keeps its plain layout.
constexpr qint64 kPlainRowState = 3;

}  // namespace

void RPOmbrelTableViewController::registerScene()
{
    SceneOpener::registerScreen<OmbrelTableScene, RPOmbrelTableViewController>();
}

void RPOmbrelTableViewController::takeInputs(const OmbrelTableScene &inputs)
{
    ombrelArr = inputs.ombrelArr;
    mobilephone = inputs.mobilephone;
}

void RPOmbrelTableViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("申请售后"));
    view()->setBackgroundColor(smallviews::pageGrey());
    tableView = platform::makeView<platform::TableView>(
        QRectF(0, kNavHeight, platform::screen::width(), platform::screen::height() - kNavHeight));
    tableView->setShowsVerticalScrollIndicator(false);
    tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    tableView->registerClass<RPMyShopTableViewCell>(QStringLiteral("cell"));
    const auto self = sharedAs<RPOmbrelTableViewController>();
    tableView->setDataSource(self);
    tableView->setDelegate(self);
    view()->addSubview(tableView);
}

std::shared_ptr<platform::TableViewCell> RPOmbrelTableViewController::cellForRow(
    platform::TableView &table, const platform::IndexPath &indexPath)
{
    const auto cell = std::static_pointer_cast<RPMyShopTableViewCell>(
        table.dequeueReusableCell(QStringLiteral("cell"), indexPath));
    // detailsEntity is overwritten with each cell built, so between taps it holds whichever row
    // was drawn last; rejectPro sets it again from row.
    detailsEntity = ombrelArr[size_t(indexPath.row)];
    // The cell gets a weak reference to this screen, so it does not keep the list alive.
    cell->setBaseVC(weak_from_this());
    cell->initWithTelPhoneStr(mobilephone);
    cell->initWithMyShopTableViewCellWithEntity(*detailsEntity, kPlainRowState);
    cell->putInBtn->setHidden(false);
    cell->lineView->setHidden(true);
    cell->downLineView->setHidden(false);
    return cell;
}

void RPOmbrelTableViewController::rejectPro()
{
    // row must be set to the tapped line first; an index outside the list does nothing.
    if (row < 0 || row >= int(ombrelArr.size())) return;
    detailsEntity = ombrelArr[size_t(row)];
    auto form = std::make_shared<RPAfterServiceViewController>();
    form->orderId = detailsEntity->orderId;
    form->productId = detailsEntity->productId;
    form->skuHash = detailsEntity->skuHash;
    form->count = detailsEntity->count;
    // allPrice is read as fen and turned into a Money value.
    form->allPrice = platform::Money::ofFen(detailsEntity->allPrice);
    form->telStr = mobilephone;
    if (platform::NavigationController *navigation = navigationController())
        navigation->pushViewController(form, true);
}

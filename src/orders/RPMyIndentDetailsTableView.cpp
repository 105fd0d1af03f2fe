/*
 * Holds one order's data, pushed in by its screen through the initWith… setters and
 * receiveLogisticsData, and answers its own grouped table as data source and delegate. Row counts,
 * heights and cells in the last section depend on typeID: an order awaiting payment shows two
 * channel rows, a refunded or cancelled one shows none, and other states in range show one trace
 * row. None of the setters reloads the table, so callers reload detailsTableView themselves.
 * Choosing a channel stores its name, reloads, and posts the channel's index for the screen.
 */
#include "orders/RPMyIndentDetailsTableView.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextView.h"
#include "platform/ui/ViewController.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/RPMyShopTableViewCell.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/LogisticsTableScene.h"
#include "ui/shared/scenes/ProductDetailScene.h"

#include "orders/RPLogisticsTableViewCell.h"
#include "orders/RPMyAddressTableViewCell.h"
#include "orders/RPMyIndentTypeTableViewCell.h"
#include "orders/RPMyListTableViewCell.h"
#include "orders/RPPayAliTableViewCell.h"
#include "orders/RPPayWxTableViewCell.h"
#include "orders/records/RPMyIndentEntity.h"

using platform::IndexPath;
using platform::TableView;

namespace {

// Fixed row heights for the lines header row, each channel row and the trace row.
constexpr double kHeaderRowHeight = 33;
constexpr double kPayRowHeight = 43;
constexpr double kTraceRowHeight = 90;
// A near-zero height, used for every section header and for the footer of the last section.
constexpr double kAlmostNothing = 0.01;
constexpr double kGapHeight = 10;
// The table leaves this much of the container's bottom to the action bar.
constexpr double kBarRoom = 40;

// The plain row above the lines.
class LinesHeaderCell : public platform::TableViewCell {
public:
    // Row 0 of the Lines section, registered under "cell".
    LinesHeaderCell()
    {
        setSelectionStyle(SelectionStyle::None);
        contentView()->setBackgroundColor(Qt::white);
        auto caption = smallviews::label(QRectF(10, 8, 100, 19), QString(), 12, QColor(Qt::black));
        caption->setText(QStringLiteral("商品信息"));
        contentView()->addSubview(caption);
    }
};

}  // namespace

// The index order is shared with the channel rows (0 and 1) and with the screen that reads
// payType; "upacp", at index 2, has no row here.
const QStringList RPMyIndentDetailsTableView::kChannels{QStringLiteral("alipay"), QStringLiteral("wx"),
                                                        QStringLiteral("upacp")};

RPMyIndentDetailsTableView::RPMyIndentDetailsTableView(const QRectF &frame) : View(frame)
{
    // The table is shorter than its container by kBarRoom, leaving the bottom free for the action
    // bar.
    detailsTableView = platform::makeView<TableView>(QRectF(0, 0, frame.width(), frame.height() - kBarRoom),
                                                     TableView::Style::Grouped);
    detailsTableView->setBackgroundColor(Qt::transparent);
    detailsTableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    detailsTableView->setShowsVerticalScrollIndicator(false);
    detailsTableView->registerBuilder(QStringLiteral("typeCell"),
                                      [] { return std::make_shared<RPMyIndentTypeTableViewCell>(); });
    detailsTableView->registerBuilder(QStringLiteral("addressCell"),
                                      [] { return std::make_shared<RPMyAddressTableViewCell>(); });
    detailsTableView->registerBuilder(QStringLiteral("listCell"),
                                      [] { return std::make_shared<RPMyListTableViewCell>(); });
    detailsTableView->registerBuilder(QStringLiteral("shopCell"),
                                      [] { return std::make_shared<RPMyShopTableViewCell>(); });
    detailsTableView->registerBuilder(QStringLiteral("aliCell"),
                                      [] { return std::make_shared<RPPayAliTableViewCell>(); });
    detailsTableView->registerBuilder(QStringLiteral("wxCell"),
                                      [] { return std::make_shared<RPPayWxTableViewCell>(); });
    detailsTableView->registerBuilder(QStringLiteral("logCell"),
                                      [] { return std::make_shared<RPLogisticsTableViewCell>(); });
    detailsTableView->registerBuilder(QStringLiteral("cell"),
                                      [] { return std::make_shared<LinesHeaderCell>(); });
    addSubview(detailsTableView);
}

// Use this rather than the constructor alone: the container can hand itself to its table only once
// it is held by a shared pointer, which exists only after makeView returns.
std::shared_ptr<RPMyIndentDetailsTableView> RPMyIndentDetailsTableView::initWithFrame(const QRectF &frame)
{
    auto container = platform::makeView<RPMyIndentDetailsTableView>(frame);
    container->detailsTableView->setDataSource(container);
    container->detailsTableView->setDelegate(container);
    return container;
}

void RPMyIndentDetailsTableView::initWithTypeID(qint64 type, const QString &placed, qint64 total,
                                                qint64 goods, const QString &number,
                                                std::vector<RPIndentDetailsEntity> lines,
                                                std::vector<RPIndentAddressEntity> addresses,
                                                const QString &id, const QString &telPhone)
{
    typeID = type;
    time = placed;
    price = total;
    allprice = goods;
    // Stores the number in the form given by shownOrderSn, not as received.
    orderSn = RPMyIndentEntity::shownOrderSn(number);
    shopArr = std::move(lines);
    addressArr = std::move(addresses);
    orderId = id;
    telPhoneStr = telPhone;
}

void RPMyIndentDetailsTableView::initWithPlusType(qint64 type, const QString &desc, const QString &title,
                                                  qint64 discount)
{
    plusType = type;
    plusDesc = desc;
    plusTitle = title;
    plusPrice = discount;
}

void RPMyIndentDetailsTableView::initWithPostPrice(qint64 postage) { postPrice = postage; }

void RPMyIndentDetailsTableView::receiveLogisticsData(std::vector<RPLogisticsEntity> entries)
{
    logArr = std::move(entries);
}

int RPMyIndentDetailsTableView::numberOfSections(TableView &) { return SectionCount; }

int RPMyIndentDetailsTableView::numberOfRows(TableView &, int section)
{
    // Lines has a header row plus one row per line, so 3 lines give 4 rows. For PayOrTrace,
    // awaiting payment is checked first, then refunded and cancelled are ruled out even if they
    // fall in 1 to OffShelf-1. Type and Amounts take the default single row.
    switch (section) {
        case Lines:
            return 1 + int(shopArr.size());
        case Addresses:
            return int(addressArr.size());
        case PayOrTrace:
            if (typeID == RPMyIndentEntity::AwaitingPayment) return 2;
            if (typeID == RPMyIndentEntity::Refunded || typeID == RPMyIndentEntity::Cancelled) return 0;
            return typeID >= 1 && typeID < RPMyIndentEntity::OffShelf ? 1 : 0;
        default:
            return 1;
    }
}

double RPMyIndentDetailsTableView::heightForRow(TableView &, const IndexPath &indexPath)
{
    switch (indexPath.section) {
        case Type:
            return RPMyIndentTypeTableViewCell::kHeight;
        case Lines:
            // Row 0 is the header; line rows are taller only for an order awaiting receipt.
            if (indexPath.row == 0) return kHeaderRowHeight;
            return typeID == RPMyIndentEntity::AwaitingReceipt ? RPMyShopTableViewCell::kHeightWithVariant
                                                               : RPMyShopTableViewCell::kHeight;
        case Amounts:
            // A plusType below 1 means no discount line, so the shorter amounts row is used.
            return plusType < 1 ? RPMyListTableViewCell::kHeight : RPMyListTableViewCell::kHeightWithDiscount;
        case Addresses:
            return RPMyAddressTableViewCell::kHeight;
        default:
            // Only PayOrTrace reaches here: channel rows for an unpaid order, the trace row
            // otherwise.
            return typeID == RPMyIndentEntity::AwaitingPayment ? kPayRowHeight : kTraceRowHeight;
    }
}

double RPMyIndentDetailsTableView::heightForHeader(TableView &, int) { return kAlmostNothing; }

double RPMyIndentDetailsTableView::heightForFooter(TableView &, int section)
{
    // No gap after the last section and none after an empty address section; every other section
    // is followed by a 10-point grey gap.
    if (section == PayOrTrace) return kAlmostNothing;
    if (section == Addresses && addressArr.empty()) return 0;
    return kGapHeight;
}

std::shared_ptr<platform::View> RPMyIndentDetailsTableView::viewForFooter(TableView &table, int section)
{
    // Sized from heightForFooter so the grey view always matches the height the table was given.
    auto gap = platform::View::make(QRectF(0, 0, table.width(), heightForFooter(table, section)));
    gap->setBackgroundColor(smallviews::pageGrey());
    return gap;
}

std::shared_ptr<platform::TableViewCell> RPMyIndentDetailsTableView::cellForRow(TableView &table,
                                                                                const IndexPath &indexPath)
{
    switch (indexPath.section) {
        case Type: {
            auto cell = std::static_pointer_cast<RPMyIndentTypeTableViewCell>(
                table.dequeueReusableCell(QStringLiteral("typeCell"), indexPath));
            cell->initTime(time, orderSn, typeID);
            return cell;
        }
        case Lines:
            return lineCell(table, indexPath);
        case Amounts: {
            auto cell = std::static_pointer_cast<RPMyListTableViewCell>(
                table.dequeueReusableCell(QStringLiteral("listCell"), indexPath));
            cell->initWithAllMoneyStr(allprice, price, plusType, plusDesc, plusPrice);
            cell->setPostPrice(postPrice);
            return cell;
        }
        case Addresses: {
            auto cell = std::static_pointer_cast<RPMyAddressTableViewCell>(
                table.dequeueReusableCell(QStringLiteral("addressCell"), indexPath));
            cell->initWithIndentAddressEntity(addressArr[size_t(indexPath.row)]);
            return cell;
        }
        default:
            return payOrTraceCell(table, indexPath);
    }
}

std::shared_ptr<platform::TableViewCell> RPMyIndentDetailsTableView::lineCell(TableView &table,
                                                                              const IndexPath &indexPath)
{
    // Line rows start at row 1, so row r shows shopArr[r - 1].
    if (indexPath.row == 0) return table.dequeueReusableCell(QStringLiteral("cell"), indexPath);
    auto cell = std::static_pointer_cast<RPMyShopTableViewCell>(
        table.dequeueReusableCell(QStringLiteral("shopCell"), indexPath));
    cell->baseVC = baseVC;
    cell->initWithTelPhoneStr(telPhoneStr);
    cell->initWithMyShopTableViewCellWithEntity(shopArr[size_t(indexPath.row - 1)], typeID);
    return cell;
}

std::shared_ptr<platform::TableViewCell> RPMyIndentDetailsTableView::payOrTraceCell(
    TableView &table, const IndexPath &indexPath)
{
    if (typeID == RPMyIndentEntity::AwaitingPayment) {
        auto cell = std::static_pointer_cast<RPPayChannelTableViewCell>(table.dequeueReusableCell(
            indexPath.row == 0 ? QStringLiteral("aliCell") : QStringLiteral("wxCell"), indexPath));
        // Both channel cells get the current payName. Row 0 chooses alipay and row 1 wx, the same
        // indexes as kChannels.
        cell->initWithPayTypeName(payName);
        cell->setChosen([this, row = indexPath.row] { row == 0 ? clickAli() : clickWx(); });
        return cell;
    }
    auto cell = std::static_pointer_cast<RPLogisticsTableViewCell>(
        table.dequeueReusableCell(QStringLiteral("logCell"), indexPath));
    // Shows only the newest entry, logArr.front(). With no entries yet it shows "正在发货..." and
    // hides the time.
    cell->catchingBtn->setSelected(true);
    cell->dynamicTextView->setText(logArr.empty() ? QStringLiteral("正在发货...") : logArr.front().context);
    cell->logTimeLabel->setText(logArr.empty() ? QString() : logArr.front().time);
    cell->logTimeLabel->setHidden(logArr.empty());
    return cell;
}

void RPMyIndentDetailsTableView::didSelectRow(TableView &table, const IndexPath &indexPath)
{
    table.deselectRow(indexPath, true);
    // Channel rows only choose a channel. Every other tap needs the screen still alive: a line row
    // opens its product, the trace row opens the full trace, and the other sections do nothing.
    if (indexPath.section == PayOrTrace && typeID == RPMyIndentEntity::AwaitingPayment) {
        choose(indexPath.row);
        return;
    }
    const auto screen = baseVC.lock();
    if (!screen) return;
    if (indexPath.section == Lines && indexPath.row > 0) {
        const RPIndentDetailsEntity &line = shopArr[size_t(indexPath.row - 1)];
        SceneOpener::push(*screen, ProductDetailScene{line.productId, line.isFlash});
    } else if (indexPath.section == PayOrTrace) {
        SceneOpener::push(*screen, LogisticsTableScene{orderId});
    }
}

void RPMyIndentDetailsTableView::clickAli() { choose(0); }

void RPMyIndentDetailsTableView::clickWx() { choose(1); }

void RPMyIndentDetailsTableView::choose(int channel)
{
    // QStringList::value gives an empty string for an index outside the list.
    payName = kChannels.value(channel);
    detailsTableView->reloadData();
    // The index is sent as text, as in "1" for wx; the screen's observer turns it back into a
    // number.
    platform::NotificationCenter::defaultCenter().post(QLatin1String(kChangPayType),
                                                       QString::number(channel));
}

/*
 * Drives the list form of the order confirmation. A subclass's layoutSections builds sections of
 * typed rows, redraw caches them in m_sections and reloads the table, and every data-source and
 * delegate method reads that cache through rowAt. Each method then picks the row's height,
 * reusable cell class or tap action by its kind. Cells are registered under fixed identifiers in
 * initTableView, which has to run before any cell can be dequeued; a redraw before then only
 * refreshes the cache.
 */
#include "checkout/ConfirmationListScreen.h"

#include "ui/shared/records/RPProductDetailEntity.h"
#include "ui/shared/records/RPProductDetailSkuEntity.h"

#include "checkout/RPOrderSureAddressTableViewCell.h"
#include "checkout/RPOrderSureBuyTwoTableViewCell.h"
#include "checkout/RPOrderSureProTableViewCell.h"
#include "checkout/RPOrderSureProductDesriTableViewCell.h"
#include "checkout/RPOrderSureRemarkTableViewCell.h"

using Kind = ConfirmationListScreen::Row::Kind;

namespace {

// Index of the offer's discount among the price rows. priceRows gives goods, freight, the offer
// when it applies, then the amount to pay, so the offer is the third row.
constexpr std::size_t kActivityRow = 2;

// Reuse identifiers. Each has to match the class registered under it in initTableView, because
// dequeue casts the cell statically.
const QString kAddressCell = QStringLiteral("addressCell");
const QString kProductCell = QStringLiteral("desCell");
const QString kPropertyCell = QStringLiteral("proCell");
const QString kAlipayCell = QStringLiteral("buyCell");
const QString kWeChatCell = QStringLiteral("buyTwoCell");
const QString kNoteCell = QStringLiteral("RPOrderSureRemarkTableViewCell");

// Takes a recycled or new cell for `identifier` and casts it with static_pointer_cast, so Cell has
// to be the class registered for that identifier; the cast itself checks nothing.
template <class Cell>
std::shared_ptr<Cell> dequeue(platform::TableView &table, const QString &identifier)
{
    return std::static_pointer_cast<Cell>(table.dequeueReusableCell(identifier));
}

}  // namespace

void ConfirmationListScreen::initTableView()
{
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    // The table fills the space from under the navigation bar down to the top of the pay button.
    // For example, a 667-point screen with a 64-point bar gives 667 − 49 − 64 = 554 points of
    // height.
    tableView =
        platform::makeView<platform::TableView>(QRectF(0, kNavHeight, w, h - kPayButtonHeight - kNavHeight));
    tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    tableView->setShowsVerticalScrollIndicator(false);
    tableView->setTableFooterView(platform::View::make());
    tableView->registerClass<RPOrderSureAddressTableViewCell>(kAddressCell);
    tableView->registerClass<RPOrderSureProductDesriTableViewCell>(kProductCell);
    tableView->registerClass<RPOrderSureProTableViewCell>(kPropertyCell);
    tableView->registerClass<RPOrderSureBuyTableViewCell>(kAlipayCell);
    tableView->registerClass<RPOrderSureBuyTwoTableViewCell>(kWeChatCell);
    tableView->registerClass<RPOrderSureRemarkTableViewCell>(kNoteCell);
    // The screen serves as its own data source and delegate. shared_from_this requires the screen
    // to be owned by a shared_ptr already when this runs.
    tableView->setDataSource(std::dynamic_pointer_cast<platform::TableViewDataSource>(shared_from_this()));
    tableView->setDelegate(std::dynamic_pointer_cast<platform::TableViewDelegate>(shared_from_this()));
    // Index 0 places the table behind every subview already on the view.
    view()->insertSubview(tableView, 0);
    // Fills the table at once from the screen's current state; later changes arrive through
    // further redraws.
    redraw();
}

void ConfirmationListScreen::redraw()
{
    // The sections are rebuilt whole each time, so a row that a state change adds or removes (the
    // offer's line, for example) is picked up before the reload.
    m_sections = layoutSections();
    if (tableView) tableView->reloadData();
}

ConfirmationListScreen::Section ConfirmationListScreen::priceRowsSection(bool fullWidthSeparator) const
{
    Section rows;
    // More than three rows means the offer's line is present. With four rows (goods, freight,
    // offer, pay) row 2 is flagged; with three rows, none is.
    const bool withActivity = productPriceSkuArray.size() > 3;
    for (std::size_t i = 0; i < productPriceSkuArray.size(); ++i)
        rows.push_back(
            {Kind::Price, productPriceSkuArray[i], withActivity && i == kActivityRow, fullWidthSeparator});
    return rows;
}

const ConfirmationListScreen::Row &ConfirmationListScreen::rowAt(const platform::IndexPath &indexPath) const
{
    // at() throws std::out_of_range for an index path outside the cached sections rather than
    // reading past the end.
    return m_sections.at(std::size_t(indexPath.section)).at(std::size_t(indexPath.row));
}

int ConfirmationListScreen::numberOfRows(platform::TableView &, int section)
{
    // A section past the end of the cache reports zero rows.
    return section < int(m_sections.size()) ? int(m_sections[std::size_t(section)].size()) : 0;
}

double ConfirmationListScreen::heightForRow(platform::TableView &, const platform::IndexPath &indexPath)
{
    switch (rowAt(indexPath).kind) {
        case Kind::Address:
            return RPOrderSureAddressTableViewCell::kHeight;
        case Kind::Product:
            return RPOrderSureProductDesriTableViewCell::kHeight;
        case Kind::Property:
        case Kind::Price:
            return RPOrderSureProTableViewCell::kHeight;
        case Kind::Note:
            return RPOrderSureRemarkTableViewCell::kHeight;
        case Kind::Alipay:
        case Kind::WeChat:
            return RPOrderSureBuyTableViewCell::kHeight;
    }
    // Reached only if kind holds a value outside the enum; such a row gets zero height.
    return 0;
}

std::shared_ptr<platform::TableViewCell> ConfirmationListScreen::cellForRow(
    platform::TableView &table, const platform::IndexPath &indexPath)
{
    const Row &row = rowAt(indexPath);
    switch (row.kind) {
        case Kind::Address: {
            const auto cell = dequeue<RPOrderSureAddressTableViewCell>(table, kAddressCell);
            // Passes the address as it stands, null included while the shopper has none.
            cell->initWithEntity(entity);
            return cell;
        }
        case Kind::Product: {
            const auto cell = dequeue<RPOrderSureProductDesriTableViewCell>(table, kProductCell);
            // A Product row has to carry `product`, because it is dereferenced here without a
            // check.
            cell->initWithEntity(*row.product);
            return cell;
        }
        case Kind::Property:
        case Kind::Price: {
            const auto cell = dequeue<RPOrderSureProTableViewCell>(table, kPropertyCell);
            cell->initWithEntity(*row.entry, row.fullWidthSeparator);
            // Only the row that priceRowsSection flagged as the offer's discount gets the other
            // colour.
            if (row.activity) cell->changeColor();
            return cell;
        }
        case Kind::Note: {
            const auto cell = dequeue<RPOrderSureRemarkTableViewCell>(table, kNoteCell);
            // note() gives the empty text while no note has been saved.
            cell->initWithStr(note());
            return cell;
        }
        case Kind::Alipay:
        case Kind::WeChat: {
            const auto cell = dequeue<RPOrderSureBuyTableViewCell>(
                table, row.kind == Kind::Alipay ? kAlipayCell : kWeChatCell);
            // Both channel rows share one cell class and receive the current channel ("alipay" or
            // "wx"); only their identifiers differ.
            cell->initWithString(channel);
            return cell;
        }
    }
    // Reached only for a kind outside the enum.
    return nullptr;
}

void ConfirmationListScreen::didSelectRow(platform::TableView &, const platform::IndexPath &indexPath)
{
    switch (rowAt(indexPath).kind) {
        case Kind::Address:
            // With an address the row opens the list to pick another; without one it opens the
            // new-address form.
            entity ? changeAddress() : addAddress();
            break;
        case Kind::Note:
            pushLeaveMessage();
            break;
        case Kind::Alipay:
            // These strings are the two values `channel` takes.
            chooseChannel(QStringLiteral("alipay"));
            break;
        case Kind::WeChat:
            chooseChannel(QStringLiteral("wx"));
            break;
        case Kind::Product:
        case Kind::Property:
        case Kind::Price:
            break;
    }
}

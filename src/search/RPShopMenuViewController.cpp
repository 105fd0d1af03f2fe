/*
 * Drives the first-level catalog column. viewDidLoad starts the /catalog1 request and keeps the
 * table hidden; menuArrived fills m_shopMenuArr and chooses the first row; each choice marks its
 * entity and posts CategoryDataWillLoad with the catalog id. The choice is kept in two places: the
 * entity's selBool, which cellForRow reads so that reused cells keep the right colour, and
 * m_selectedIndexPath, which viewWillAppear restores. The owning search page is reached only
 * through a weak pointer, so its HUD, failure overlay and keyboard are touched only while it is
 * alive.
 */
#include "search/RPShopMenuViewController.h"

#include "platform/foundation/NotificationCenter.h"

#include "ui/base/RPHUDView.h"
#include "ui/base/SmallViews.h"

#include "search/RPSearchShopViewController.h"
#include "search/RPShopMenuCell.h"
#include "search/SearchCalls.h"

namespace {

const QString kCell = QStringLiteral("cell");

}  // namespace

void RPShopMenuViewController::loadView() { setView(platform::makeView<platform::TableView>()); }

std::shared_ptr<platform::TableView> RPShopMenuViewController::tableView() const
{
    // view() is non-const, hence the const_cast; the view is the TableView made in loadView.
    return std::static_pointer_cast<platform::TableView>(
        const_cast<RPShopMenuViewController *>(this)->view());
}

void RPShopMenuViewController::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    // Cleared before the load because menuArrived appends rather than replaces.
    m_shopMenuArr.clear();
    loadMenuData();
    const auto table = tableView();
    table->setBackgroundColor(smallviews::backdrop());
    // Stays hidden until a successful reply arrives; a failed reply leaves it hidden.
    table->setHidden(true);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setShowsVerticalScrollIndicator(false);
    table->registerClass<RPShopMenuCell>(kCell);
    const auto self = sharedAs<RPShopMenuViewController>();
    table->setDataSource(self);
    table->setDelegate(self);
}

void RPShopMenuViewController::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    if (m_selectedIndexPath)
        tableView()->selectRow(m_selectedIndexPath, false, platform::TableView::ScrollPosition::Top);
}

void RPShopMenuViewController::loadMenuData()
{
    // The callback holds a shared pointer, so this controller lives until the reply comes.
    SearchCalls::catalogs([menu = sharedAs<RPShopMenuViewController>()](const ResponseEnvelope &envelope) {
        menu->menuArrived(envelope);
    });
}

void RPShopMenuViewController::menuArrived(const ResponseEnvelope &envelope)
{
    const auto page = m_searchShopVC.lock();
    // Without the page there is no HUD or overlay to update, so the reply is dropped.
    if (!page) return;
    page->hudView()->setHidden(true);
    if (!envelope.isSuccess()) {
        page->showFailure(envelope.result().text());
        return;
    }
    const auto table = tableView();
    table->setHidden(false);
    for (const platform::Value &item : envelope.result().array())
        m_shopMenuArr.push_back(RPShopCatalogEntity::initWithDid(item));
    table->reloadData();
    if (m_shopMenuArr.empty()) return;
    const platform::IndexPath first{0, 0};
    table->selectRow(first, true, platform::TableView::ScrollPosition::Top);
    // Calls the delegate method itself, so the first catalog turns red, is remembered and is
    // announced to the grid just like a tap.
    didSelectRow(*table, first);
}

int RPShopMenuViewController::numberOfRows(platform::TableView &, int) { return int(m_shopMenuArr.size()); }

std::shared_ptr<platform::TableViewCell> RPShopMenuViewController::cellForRow(
    platform::TableView &tableView, const platform::IndexPath &indexPath)
{
    auto cell = std::static_pointer_cast<RPShopMenuCell>(tableView.dequeueReusableCell(kCell, indexPath));
    const RPShopCatalogEntity &catalog = *m_shopMenuArr[size_t(indexPath.row)];
    cell->shopMenuLabel()->setText(catalog.catalogName);
    cell->shopMenuLabel()->setTextColor(catalog.selBool ? smallviews::red() : smallviews::ink());
    return cell;
}

double RPShopMenuViewController::heightForRow(platform::TableView &, const platform::IndexPath &)
{
    return RPShopMenuCell::kRowHeight;
}

void RPShopMenuViewController::didSelectRow(platform::TableView &tableView,
                                            const platform::IndexPath &indexPath)
{
    showChoice(indexPath, true);
    m_selectedIndexPath = indexPath;
    tableView.scrollToRow(indexPath, platform::TableView::ScrollPosition::Top, true);
    if (const auto page = m_searchShopVC.lock()) page->searchTF()->resignFirstResponder();
    platform::NotificationCenter::defaultCenter().post(QString::fromLatin1(kCategoryDataWillLoad),
                                                       m_shopMenuArr[size_t(indexPath.row)]->catalogId);
}

void RPShopMenuViewController::didDeselectRow(platform::TableView &, const platform::IndexPath &indexPath)
{
    showChoice(indexPath, false);
}

void RPShopMenuViewController::showChoice(const platform::IndexPath &indexPath, bool chosen)
{
    // Rows outside the list are ignored; the visible cell, if any, is recoloured directly because
    // no reload follows.
    if (size_t(indexPath.row) >= m_shopMenuArr.size()) return;
    m_shopMenuArr[size_t(indexPath.row)]->selBool = chosen;
    if (const auto cell = std::dynamic_pointer_cast<RPShopMenuCell>(tableView()->cellForRow(indexPath)))
        cell->shopMenuLabel()->setTextColor(chosen ? smallviews::red() : smallviews::ink());
}

void RPShopMenuViewController::scrollViewWillBeginDecelerating(platform::ScrollView &)
{
    // A fling of the menu lowers the keyboard on the page's search field.
    if (const auto page = m_searchShopVC.lock()) page->searchTF()->resignFirstResponder();
}

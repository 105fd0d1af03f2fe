/*
 * Runs the on-device cart screen. `DateWithDB` loads `m_products` from the cart file and replaces
 * the content with either the list and its total footer or the empty view. Rows get the same
 * entity objects, so their count changes land in `m_products`; `countChanged` then flags unsaved
 * counts, which are written on leaving, on a delete or at checkout. Checkout goes `buyAction` →
 * login → store clock → `clockArrived`, which either offers to reprice ended flash lines or saves,
 * builds the order lines and pushes the confirmation scene.
 */
#include "cart/RPShopViewController.h"

#include "platform/foundation/UserDefaults.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/services/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/TapGestureRecognizer.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/CartFile.h"
#include "ui/shared/HomeTab.h"
#include "ui/shared/PurchaseCalls.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/Session.h"
#include "ui/shared/records/PurchaseLine.h"
#include "ui/shared/records/RecordFields.h"
#include "ui/shared/scenes/ShopSureScene.h"

#include "cart/CartViews.h"
#include "cart/RPShopBottomView.h"
#include "cart/RPShopTableViewCell.h"

using platform::Value;

namespace {

// Reuse identifier of the line rows.
const QString kRowCell = QStringLiteral("cell");
// The screen's own grey, also given to the empty view's parts so they blend with it.
const QColor kBackground(236, 237, 236);

qint64 integerOf(const QString &text) { return Value(text).intValue(); }

// The text of the price the line is sold at: its flash price while it is a flash-sale line.
const QString &priceTextOf(const RPProductDetailEntity &line)
{
    // With `isFlashStr` "1" this returns `flashPrice`; with any other text, including "0", it
    // returns `marketPrice`. It returns a reference into the line, which must outlive its use.
    return line.isFlashStr == QLatin1String("1") ? line.flashPrice : line.marketPrice;
}

// The price the line is sold at.
platform::Money priceOf(const RPProductDetailEntity &line)
{
    return recordfields::amount(Value(priceTextOf(line)));
}

// Read from the current settings on each call, not kept.
QString dataFolder() { return platform::Settings::current().dataFolder; }

}  // namespace

// Registers this class under the scene "RPShopViewController" of the storyboard "Home".
void RPShopViewController::registerScene()
{
    platform::Storyboard::registerClass<RPShopViewController>(QStringLiteral("Home"),
                                                              QStringLiteral("RPShopViewController"));
}

void RPShopViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    setUpCenterTitle(QStringLiteral("购物车"));
    view()->setBackgroundColor(kBackground);
    m_promptStr = QString();
    m_productsModified.clear();
    // The first read happens here. `m_shown` is still false, so the first `viewWillAppear` does
    // not read the file again.
    DateWithDB();
}

void RPShopViewController::viewWillAppear(bool animated)
{
    RPBaseViewController::viewWillAppear(animated);
    // Back from the order confirmation, the order may have emptied the file: show what it holds.
    if (m_shown) DateWithDB();
    m_shown = true;
}

void RPShopViewController::viewWillDisappear(bool animated)
{
    RPBaseViewController::viewWillDisappear(animated);
    // Counts changed since the last write would be lost to the reading on the way back.
    if (m_countsChanged) saveDB();
}

// The file ----------------------------------------------------------------------------------------------

void RPShopViewController::DateWithDB()
{
    // Replaces the whole in-memory list with the file's contents. The in-memory lines now match
    // the file, so no changes are pending.
    m_products = CartFile::read(dataFolder());
    m_countsChanged = false;
    // Old content goes first so a list and an empty view never stack.
    removeContent();
    m_products.empty() ? initImageView() : buildList();
}

// Writes the whole list, then redraws the list and the total.
void RPShopViewController::saveDB()
{
    if (!CartFile::save(dataFolder(), m_products))
        addMBHUDWithText(QStringLiteral("购物车保存失败，请稍后再试"));
    // The flag and the prompt are cleared whatever the write's outcome.
    m_countsChanged = false;
    m_promptStr = QString();
    // No list exists while the empty view is shown.
    if (m_tableView) m_tableView->reloadData();
    setTotalPrice();
}

// Rebuilds the order lines from scratch, one per cart line in the same order. For example, a flash
// line with price text "9.90" and `buyNum` "2" gives an order line priced from "9.90", with a
// count of 2 and `isFlash` set.
void RPShopViewController::saveOrder()
{
    m_productContents.clear();
    for (const auto &line : m_products) {
        // The file marks a flash-sale line by its text alone.
        const bool flash = line->isFlashStr == QLatin1String("1");
        PurchaseLine order = PurchaseLine::ofProduct(*line);
        order.skuProps = line->skuProps;
        order.count = integerOf(line->buyNum);
        order.price = PurchaseLine::priceOf(priceTextOf(*line));
        order.isFlash = flash;
        m_productContents.push_back(std::move(order));
    }
    saveDB();
}

// Views ---------------------------------------------------------------------------------------------

void RPShopViewController::removeContent()
{
    // `m_priceView` is only reset: it is attached to the list as its footer, not to the screen's
    // view.
    for (const std::shared_ptr<platform::View> &view : std::initializer_list<std::shared_ptr<platform::View>>{
             m_tableView, m_buyButton, m_emptyPicture, m_emptyBand}) {
        if (view) view->removeFromSuperview();
    }
    m_tableView.reset();
    m_priceView.reset();
    m_buyButton.reset();
    m_emptyPicture.reset();
    m_emptyBand.reset();
}

// The list starts at y 64 and is h − 113 = h − 64 − 49 tall, so it ends where the 49-point
// checkout button begins. With h = 667 it spans 64–618 and the button 618–667.
void RPShopViewController::buildList()
{
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    const std::weak_ptr<RPShopViewController> weak = sharedAs<RPShopViewController>();
    m_buyButton = cartviews::redButton(QRectF(0, h - 49, w, 49), QStringLiteral("结算"));
    m_buyButton->setCornerRadius(0);
    m_buyButton->addAction(weak, [weak](platform::Button &) { weak.lock()->buyAction(); });
    view()->addSubview(m_buyButton);

    m_tableView = platform::makeView<platform::TableView>(QRectF(0, 64, w, h - 113));
    m_tableView->setSeparatorColor(smallviews::lineGrey());
    m_tableView->setSeparatorInset({0, 10, 0, 0});
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->registerClass<RPShopTableViewCell>(kRowCell);
    // Both are given as weak pointers, so the list does not keep the screen alive.
    m_tableView->setDataSource(weak);
    m_tableView->setDelegate(weak);
    m_priceView = platform::makeView<RPShopBottomView>(QRectF(0, 0, w, RPShopBottomView::kHeight));
    m_tableView->setTableFooterView(m_priceView);
    view()->addSubview(m_tableView);
    // Run after the footer exists, so its price label is filled.
    setTotalPrice();
}

// The picture spans y 64 to 64 + (h − 260) = h − 196, which is exactly where the 196-point band
// starts. With h = 667 they meet at 471. A tap on either opens the home tab.
void RPShopViewController::initImageView()
{
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    const std::weak_ptr<RPShopViewController> weak = sharedAs<RPShopViewController>();
    const auto leadHome = [weak](platform::View &view) {
        auto tap = platform::TapGestureRecognizer::make();
        tap->addAction(weak, [weak](platform::GestureRecognizer &) { weak.lock()->goToBasic(); });
        view.addGestureRecognizer(tap);
        view.setUserInteractionEnabled(true);
        view.setBackgroundColor(kBackground);
    };
    m_emptyPicture = platform::makeView<platform::ImageView>(
        QRectF(10, 64, w - 20, h - 260), platform::Image::named(QStringLiteral("随便逛逛")));
    m_emptyPicture->setContentMode(platform::ImageView::ContentMode::AspectFit);
    leadHome(*m_emptyPicture);
    m_emptyBand = platform::View::make(QRectF(0, h - 196, w, 196));
    leadHome(*m_emptyBand);
    view()->addSubview(m_emptyPicture);
    view()->addSubview(m_emptyBand);
}

// Adds each line's selling price times its integer count through `addGoods`, for example 10.00 × 2
// + 5.50 × 1 = 25.50. Once `addGoods` yields no value, the remaining lines are skipped and 0 is
// shown.
void RPShopViewController::setTotalPrice()
{
    // Postage is not counted; a total past what whole fen hold is none.
    std::optional<platform::Money> total = platform::Money();
    for (const auto &line : m_products) {
        if (total) total = PurchaseLine::addGoods(*total, priceOf(*line), integerOf(line->buyNum));
    }
    // The label exists only while the list is shown.
    if (m_priceView)
        m_priceView->priceLbl->setText(total.value_or(platform::Money()).yuan() + QStringLiteral("元"));
}

void RPShopViewController::goToBasic() { showHomeTab(*this); }

// Rows ----------------------------------------------------------------------------------------------

int RPShopViewController::numberOfRows(platform::TableView &, int) { return int(m_products.size()); }

// `superVC` is set before the bind, and the row receives the very entity held in `m_products`.
std::shared_ptr<platform::TableViewCell> RPShopViewController::cellForRow(
    platform::TableView &tableView, const platform::IndexPath &indexPath)
{
    const auto cell =
        std::dynamic_pointer_cast<RPShopTableViewCell>(tableView.dequeueReusableCell(kRowCell, indexPath));
    cell->superVC = sharedAs<RPShopViewController>();
    cell->initWithEntity(m_products[std::size_t(indexPath.row)]);
    return cell;
}

// Uses the same count of properties that the row's inner list is sized to.
double RPShopViewController::heightForRow(platform::TableView &, const platform::IndexPath &indexPath)
{
    return RPShopTableViewCell::heightFor(m_products[std::size_t(indexPath.row)]->pros.size());
}

// The count is kept only in memory: it is written on leaving, on a delete or at checkout.
void RPShopViewController::countChanged()
{
    m_countsChanged = true;
    setTotalPrice();
}

// Matches by pointer, so only this very entity counts. A line already removed is ignored.
void RPShopViewController::deleteLine(const std::shared_ptr<RPProductDetailEntity> &line)
{
    const auto found = std::find(m_products.begin(), m_products.end(), line);
    if (found == m_products.end()) return;
    const int row = int(found - m_products.begin());
    m_products.erase(found);
    // The last line's removal swaps in the empty view instead of animating a row away. Otherwise
    // the erase comes first, so the row count the list reads back already matches.
    if (m_products.empty()) {
        removeContent();
        initImageView();
    } else {
        m_tableView->deleteRows({platform::IndexPath::forRow(row, 0)},
                                platform::TableView::RowAnimation::Right);
    }
    saveDB();
}

// Checkout ------------------------------------------------------------------------------------------

void RPShopViewController::buyAction()
{
    // The event is logged even when the shopper is not logged in and checkout stops.
    platform::AnalyticsReporter::shared().event(QStringLiteral("ShoppingCar_Pay"));
    if (!Session::requireLogin(*this)) {
        hideHud();
        return;
    }
    m_hud = platform::ProgressHUD::show(view().get(), true);
    // Starts empty, so only lines found ended by this check get repriced.
    m_productsModified.clear();
    // The closure holds the screen strongly until the clock answers.
    PurchaseCalls::storeClock([screen = sharedAs<RPShopViewController>()](const ResponseEnvelope &envelope) {
        screen->clockArrived(envelope);
    });
}

// The HUD is hidden on both outcomes. A failed request shows the server's refusal text and goes no
// further.
void RPShopViewController::clockArrived(const ResponseEnvelope &envelope)
{
    hideHud();
    if (!envelope.isSuccess()) {
        showRefusal(envelope.result().text());
        return;
    }
    // Milliseconds become seconds for comparison with `flashEndTime`. For example, a `currentTime`
    // of 5000 gives 5: a flash line ending at 4 has ended, one ending at 5 has not.
    const double now = recordfields::secondsFromMilliseconds(envelope[QStringLiteral("currentTime")]);
    for (const auto &line : m_products) {
        if (now > double(line->flashEndTime) && line->isFlashStr == QLatin1String("1")) {
            // `m_promptStr` acts here as a flag: any ended line makes it non-empty, and it is then
            // replaced by the fixed question.
            m_promptStr = line->title + m_promptStr;
            m_productsModified.push_back(line);
        }
    }
    if (!m_promptStr.isEmpty()) {
        m_promptStr = QStringLiteral("已过时,是否刷新?");
        const std::weak_ptr<RPShopViewController> weak = sharedAs<RPShopViewController>();
        // Confirming only reprices and saves. No confirmation scene is pushed on this path, so
        // checkout has to be started again.
        showConfirmAlert(QStringLiteral("提示"), m_promptStr, [weak] {
            if (const auto screen = weak.lock()) screen->refreshExpiredLines();
        });
        return;
    }
    // The file is written and the order lines are built from the current counts and prices before
    // being handed, with this screen, to the confirmation scene.
    saveDB();
    saveOrder();
    SceneOpener::push(*this, ShopSureScene{m_productContents, sharedAs<RPShopViewController>()});
}

// Once `isFlashStr` is "0", `priceTextOf` picks `marketPrice`, so the total and order lines use
// the ordinary price.
void RPShopViewController::refreshExpiredLines()
{
    // The price only: the chosen properties stay what the shopper chose.
    for (const auto &line : m_productsModified) {
        line->flashPrice = line->marketPrice;
        line->isFlashStr = QStringLiteral("0");
    }
    saveDB();
    saveOrder();
}

// With no HUD shown, this only resets the pointer.
void RPShopViewController::hideHud()
{
    if (m_hud) m_hud->hide(true);
    m_hud.reset();
}

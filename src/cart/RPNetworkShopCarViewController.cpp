/*
 * The networked cart screen fetches the cart through CartListCalls on each appearance and on
 * pull-to-refresh, and it sends changes through CartCalls. Every answer comes back through
 * answerTo to answerArrived, which hands it to m_model (ShopCarModel) and then shows either the
 * empty-cart button or the table and bottom bar. The table has three sections, General, Plus and
 * Lose, and Lose gains a clearing row when it holds lines. The edit button switches the bar
 * between its pay part (strikeView) and its delete part (cancelView), and the rows between count
 * controls and delete marks.
 */
#include "cart/RPNetworkShopCarViewController.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/RefreshHeader.h"

#include "net/CartStatus.h"
#include "net/ResponseEnvelope.h"

#include "ui/base/RPHUDView.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/CartBadge.h"
#include "ui/shared/CartListCalls.h"
#include "ui/shared/HomeTab.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/Session.h"
#include "ui/shared/scenes/PayMentScene.h"
#include "ui/shared/scenes/ProductDetailScene.h"

#include "cart/CartViews.h"
#include "cart/RPShopCarBottomView.h"
#include "cart/RPShopCarDeleteTableViewCell.h"
#include "cart/RPShopCarSectionView.h"
#include "cart/RPShopCarTableViewCell.h"

using platform::IndexPath;
using platform::TableView;
using platform::Value;

namespace {

// Three identifiers register the same cell class, so a cell reused in one section has been
// configured for that section's kind.
const QString kGeneralCell = QStringLiteral("ptCell");
const QString kPlusCell = QStringLiteral("plusCell");
const QString kLoseCell = QStringLiteral("loseCell");
const QString kDeleteCell = QStringLiteral("deleteCell");
// Header heights: kNoHeader for a section that shows none, kSectionGap between sections, and
// kPlusHeader for the add-on header, which is also its view's frame height.
constexpr double kNoHeader = 0.01;
constexpr double kSectionGap = 10;
constexpr double kPlusHeader = 35;

// How the answer to each change leaves the bottom bar.
struct Route {
    // Hides the delete panel (cancelView).
    bool deleteHidden;
    // Hides the pay panel (strikeView).
    bool payHidden;
    // Whether the activity indicator spins while the answer is awaited.
    bool startActivity;
};

// Picks the route for a change: DeleteMarked happens in edit mode, so its answer keeps the delete
// panel and hides pay. ClearInvalid shows no spinner, and the rest show the pay panel.
Route routeOf(CartCalls::Request request)
{
    using Request = CartCalls::Request;
    switch (request) {
        case Request::Increase:
        case Request::Decrease:
        case Request::SelectOne:
        case Request::SelectAll:
        case Request::SwipeDelete:
            return {true, false, true};
        case Request::DeleteMarked:
            return {false, true, true};
        case Request::ClearInvalid:
            return {true, false, false};
    }
    // Reached only for a value outside the listed cases.
    return {true, false, true};
}

}  // namespace

void RPNetworkShopCarViewController::registerScene()
{
    SceneOpener::registerScreen<NetworkShopCarScene, RPNetworkShopCarViewController>();
}

// Building ------------------------------------------------------------------------------------------

void RPNetworkShopCarViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    const double w = platform::screen::width();
    const double h = platform::screen::height();
    view()->setBackgroundColor(smallviews::backdrop());
    setUpCenterTitle(QStringLiteral("购物车"));
    // Button and refresh actions hold this weak pointer, so they do not keep the screen alive.
    const std::weak_ptr<RPNetworkShopCarViewController> weak = sharedAs<RPNetworkShopCarViewController>();

    // Hidden until an answer with lines arrives; its selected state is the edit mode that
    // isEditing reads.
    m_editBtn = platform::makeView<platform::Button>(QRectF(customNav->width() - 60, 30, 50, 30));
    m_editBtn->setTitle(QStringLiteral("编辑"));
    m_editBtn->setTitle(QStringLiteral("完成"), platform::ControlState::Selected);
    m_editBtn->setTitleColor(smallviews::ink());
    m_editBtn->setTitleColor(smallviews::ink(), platform::ControlState::Selected);
    m_editBtn->setHidden(true);
    m_editBtn->addAction(weak, [weak](platform::Button &) { weak.lock()->clickTableViewEdit(); });
    customNav->addSubview(m_editBtn);

    // The table starts below the 64-point bar and leaves 50 points at the bottom; on a 667-point
    // screen it spans y 64 to 617.
    m_shopCarTableView = platform::makeView<TableView>(QRectF(0, 64, w, h - 114));
    m_shopCarTableView->setBackgroundColor(smallviews::backdrop());
    m_shopCarTableView->setShowsVerticalScrollIndicator(false);
    m_shopCarTableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_shopCarTableView->setTableFooterView(platform::View::make());
    m_shopCarTableView->setHidden(true);
    m_shopCarTableView->registerClass<RPShopCarTableViewCell>(kGeneralCell);
    m_shopCarTableView->registerClass<RPShopCarTableViewCell>(kPlusCell);
    m_shopCarTableView->registerClass<RPShopCarTableViewCell>(kLoseCell);
    m_shopCarTableView->registerClass<RPShopCarDeleteTableViewCell>(kDeleteCell);
    m_shopCarTableView->setDataSource(weak);
    m_shopCarTableView->setDelegate(weak);
    // Pull-to-refresh goes through down, which refetches the list.
    m_shopCarTableView->setRefreshHeader(platform::RefreshHeader::withAction([weak] {
        if (const auto screen = weak.lock()) screen->down();
    }));
    view()->addSubview(m_shopCarTableView);

    m_pushBtn = platform::makeView<platform::Button>(QRectF(0, 64, w, h));
    m_pushBtn->setImage(platform::Image::named(QStringLiteral("随便逛逛")));
    // The negative top inset lifts the picture by a third of the screen, which is about 222 points
    // on a 667-point screen; the button is shown only for an empty cart.
    m_pushBtn->setContentEdgeInsets({-h / 3, 0, 0, 0});
    m_pushBtn->setAdjustsImageWhenHighlighted(false);
    m_pushBtn->setHidden(true);
    m_pushBtn->addAction(weak, [weak](platform::Button &) { weak.lock()->pushRootView(); });
    view()->addSubview(m_pushBtn);

    m_activityView = platform::makeView<platform::ActivityIndicator>(
        QRectF(0, 0, 100, 100), platform::ActivityIndicator::Style::Gray);
    m_activityView->setCenter(view()->bounds().center());
    view()->addSubview(m_activityView);
}

void RPNetworkShopCarViewController::viewWillAppear(bool animated)
{
    platform::ViewController::viewWillAppear(animated);
    // Each appearance covers the screen with the overlay and refetches, so the cart never shows
    // stale lines after another screen changes it.
    showOverlay();
    sendList();
}

// Requests ------------------------------------------------------------------------------------------

CartCalls::Done RPNetworkShopCarViewController::answerTo(bool deleteHidden, bool payHidden,
                                                         bool startActivity,
                                                         std::function<void()> whenRefused)
{
    // Starts the spinner when the request goes out; the returned closure holds a strong pointer,
    // so the screen lives until the answer arrives.
    if (startActivity) m_activityView->startAnimating();
    return [screen = sharedAs<RPNetworkShopCarViewController>(), deleteHidden, payHidden,
            whenRefused = std::move(whenRefused)](const ResponseEnvelope &envelope) {
        screen->answerArrived(envelope, deleteHidden, payHidden, whenRefused);
    };
}

// Ends the refresh header at once, without waiting for the answer; the overlay stands in until the
// answer arrives.
void RPNetworkShopCarViewController::down()
{
    showOverlay();
    sendList();
    if (const auto header = m_shopCarTableView->refreshHeader()) header->endRefreshing();
}

void RPNetworkShopCarViewController::sendList()
{
    // While edit mode is on, the answer keeps the delete panel shown.
    const bool editing = isEditing();
    // In edit mode the answer keeps the delete panel and hides pay, and out of it the reverse;
    // there is no spinner because the overlay already covers the screen.
    CartListCalls::cartList(answerTo(!editing, editing, false));
}

void RPNetworkShopCarViewController::sendLineRequest(Request request, const ShopCarModel::Lines &lines)
{
    // A selection the cart host refused is put back as the host has it.
    std::function<void()> whenRefused;
    if (request == Request::SelectOne || request == Request::SelectAll) {
        // Capturing `this` holds because the closure travels inside answerTo's closure, which owns
        // the screen; `lines` is copied for the restore.
        whenRefused = [this, lines] {
            m_model.restoreSelection(lines);
            // The select-all button follows the restored allPay.
            if (m_shopCarBottomView) m_shopCarBottomView->selectedBtn->setSelected(m_model.allPay != 0);
            m_shopCarTableView->reloadData();
        };
    }
    const Route route = routeOf(request);
    CartCalls::changeLines(
        request, ShopCarModel::purchaseLines(lines),
        answerTo(route.deleteHidden, route.payHidden, route.startActivity, std::move(whenRefused)));
}

// Answers --------------------------------------------------------------------------------------------

void RPNetworkShopCarViewController::answerArrived(const ResponseEnvelope &envelope, bool deleteHidden,
                                                   bool payHidden, const std::function<void()> &whenRefused)
{
    // The overlay and spinner go whatever the answer is.
    hideOverlay();
    m_activityView->stopAnimating();
    // The model reads the envelope and sorts it as refused, empty or filled.
    const ShopCarModel::Answer answer = m_model.takeAnswer(envelope);
    if (answer == ShopCarModel::Answer::Refused) {
        // The restore runs before the message, so the table already shows the host's state when
        // the message appears.
        if (whenRefused) whenRefused();
        showRefusal(envelope.result().text());
        return;
    }
    if (answer == ShopCarModel::Answer::Empty) {
        CartBadge::cartEmptied();
        showEmptyCart();
    } else {
        CartBadge::cartAnswered(m_model.counts());
        showFilledCart(deleteHidden, payHidden);
    }
}

void RPNetworkShopCarViewController::showEmptyCart()
{
    // The bar is dropped, so the next filled answer builds a fresh one through makeBottomView.
    m_pushBtn->setHidden(false);
    m_shopCarTableView->setHidden(true);
    m_editBtn->setHidden(true);
    if (m_shopCarBottomView) m_shopCarBottomView->removeFromSuperview();
    m_shopCarBottomView.reset();
}

void RPNetworkShopCarViewController::showFilledCart(bool deleteHidden, bool payHidden)
{
    const double w = platform::screen::width();
    m_pushBtn->setHidden(true);
    m_shopCarTableView->setHidden(false);
    m_editBtn->setHidden(false);

    // The bar and the add-on header are kept from answer to answer: only what they show changes.
    if (m_shopCarBottomView) {
        m_shopCarBottomView->showTotals(m_model.shopCarEntity, m_model.allPay);
        // Over whatever came since (a message), as a bar made for this answer would be.
        view()->bringSubviewToFront(m_shopCarBottomView.get());
    } else {
        makeBottomView();
    }
    m_shopCarBottomView->cancelView->setHidden(deleteHidden);
    m_shopCarBottomView->strikeView->setHidden(payHidden);

    const RPNetWorkShopCarEntity &totals = *m_model.shopCarEntity;
    // Rebuilds the add-on header only when its description or title changed. An empty title from
    // the host compares as "优惠", so it matches a header already showing "优惠".
    if (!m_shopCarSectionView || m_shopCarSectionView->plueDescStr != totals.plusDesc ||
        m_shopCarSectionView->plusTitle !=
            (totals.plusTitle.isEmpty() ? QStringLiteral("优惠") : totals.plusTitle)) {
        m_shopCarSectionView = platform::makeView<RPShopCarSectionView>(QRectF(0, 0, w, kPlusHeader),
                                                                        totals.plusDesc, totals.plusTitle);
    }
    // Reloads after the header is settled, so viewForHeader hands out the current one.
    m_shopCarTableView->reloadData();
}

void RPNetworkShopCarViewController::makeBottomView()
{
    const double w = platform::screen::width();
    // Sits flush with the screen's bottom edge.
    m_shopCarBottomView = platform::makeView<RPShopCarBottomView>(
        QRectF(0, platform::screen::height() - RPShopCarBottomView::kHeight, w, RPShopCarBottomView::kHeight),
        m_model.shopCarEntity, m_model.allPay);
    const std::weak_ptr<RPNetworkShopCarViewController> weak = sharedAs<RPNetworkShopCarViewController>();
    // Each action gets its own copy of `weak`; the reference capture lasts only while
    // makeBottomView runs.
    const auto wire = [&weak](platform::Button &button, void (RPNetworkShopCarViewController::*action)()) {
        button.addAction(weak, [weak, action](platform::Button &) { (weak.lock().get()->*action)(); });
    };
    wire(*m_shopCarBottomView->selectedBtn, &RPNetworkShopCarViewController::selectedAllPay);
    wire(*m_shopCarBottomView->strikeBtn, &RPNetworkShopCarViewController::pushPayVC);
    wire(*m_shopCarBottomView->deleteBtn, &RPNetworkShopCarViewController::selectedCell);
    wire(*m_shopCarBottomView->cancelBtn, &RPNetworkShopCarViewController::cancelCell);
    view()->addSubview(m_shopCarBottomView);
}

void RPNetworkShopCarViewController::showOverlay()
{
    // Removes any earlier overlay first, so at most one is ever shown; it covers everything below
    // the 64-point bar.
    hideOverlay();
    const double h = platform::screen::height();
    m_hudView = RPHUDView::initWithFrame(QRectF(0, 64, platform::screen::width(), h - 64));
    view()->addSubview(m_hudView);
}

void RPNetworkShopCarViewController::hideOverlay()
{
    if (m_hudView) m_hudView->removeFromSuperview();
    m_hudView.reset();
}

// Actions -------------------------------------------------------------------------------------------

void RPNetworkShopCarViewController::leftBarItemPress(platform::Button *)
{
    const qint64 tab = shopTabar();
    platform::NotificationCenter::defaultCenter().post(
        QStringLiteral("clickTag"), tab >= 0 && tab <= 2 ? Value(QString::number(tab)) : Value());
    if (platform::NavigationController *navigation = navigationController())
        navigation->popViewController(true);
}

void RPNetworkShopCarViewController::pushRootView()
{
    // Posts tab "0" before showHomeTab switches to the home tab.
    platform::NotificationCenter::defaultCenter().post(QStringLiteral("clickTag"),
                                                       Value(QStringLiteral("0")));
    showHomeTab(*this);
}

// Returns false before the view loads, when there is no edit button.
bool RPNetworkShopCarViewController::isEditing() const { return m_editBtn && m_editBtn->isSelected(); }

void RPNetworkShopCarViewController::clickTableViewEdit()
{
    m_editBtn->setSelected(!m_editBtn->isSelected());
    // Reloads so every row swaps its select button for its delete mark, or back.
    m_shopCarTableView->reloadData();
    // An empty cart has no bar to switch.
    if (!m_shopCarBottomView) return;
    const bool editing = isEditing();
    m_shopCarBottomView->cancelView->setHidden(!editing);
    m_shopCarBottomView->strikeView->setHidden(editing);
    // Entering edit mode sets the delete-all button from the model's allSelect.
    if (editing) m_shopCarBottomView->deleteBtn->setSelected(m_model.allSelect);
}

void RPNetworkShopCarViewController::selectedAllPay()
{
    platform::Button &button = *m_shopCarBottomView->selectedBtn;
    button.setSelected(!button.isSelected());
    for (const ShopCarModel::Line &line : m_model.shopCarArr) {
        // Changes each line's selection locally before the request; a refusal restores it through
        // sendLineRequest's whenRefused.
        line->isEnabled = button.isSelected() ? QStringLiteral("1") : QStringLiteral("0");
    }
    // payArr becomes the whole cart, so the request carries every line.
    m_model.payArr = m_model.shopCarArr;
    sendLineRequest(Request::SelectAll, m_model.payArr);
}

void RPNetworkShopCarViewController::selectedCell()
{
    platform::Button &button = *m_shopCarBottomView->deleteBtn;
    button.setSelected(!button.isSelected());
    // Marking is local only; nothing reaches the host until cancelCell's sheet is confirmed.
    m_model.markAll(button.isSelected());
    m_shopCarTableView->reloadData();
}

void RPNetworkShopCarViewController::cancelCell()
{
    const std::weak_ptr<RPNetworkShopCarViewController> weak = sharedAs<RPNetworkShopCarViewController>();
    auto sheet = std::make_shared<platform::ActionSheet>(QStringLiteral("确定删除选中商品吗？"),
                                                         QStringLiteral("取消"), QStringLiteral("删除"),
                                                         QStringList());
    // The destructive index is read before the sheet shows, so the completion can tell "删除" from
    // "取消".
    const int destructive = sheet->destructiveButtonIndex();
    sheet->setCompletion([weak, destructive](int index) {
        const auto screen = weak.lock();
        if (!screen || index != destructive) return;
        // An empty delete list shows a message instead of sending.
        if (screen->m_model.delArray.empty()) {
            screen->addMBHUDWithText(QStringLiteral("没有添加删除商品"));
        } else {
            screen->sendLineRequest(Request::DeleteMarked, screen->m_model.delArray);
        }
    });
    sheet->showInView(view().get());
}

void RPNetworkShopCarViewController::changeBottomSelectedAllDelete(qint64 count)
{
    m_shopCarTableView->reloadData();
    // Counts only General and Plus lines, so with 2 general and 1 add-on line a count of 3 marks
    // everything selected.
    m_model.allSelect = count == qint64(m_model.plusArr.size() + m_model.generalArr.size());
    if (m_shopCarBottomView) m_shopCarBottomView->deleteBtn->setSelected(m_model.allSelect);
}

void RPNetworkShopCarViewController::pushPayVC()
{
    // Stops here when requireLogin returns false.
    if (!Session::requireLogin(*this)) return;
    std::vector<PurchaseLine> lines = m_model.orderLines();
    if (lines.empty()) {
        addMBHUDWithText(QStringLiteral("未选择结算商品"));
        return;
    }
    // The payment scene receives this screen along with the lines and cart totals.
    SceneOpener::push(*this, PayMentScene{std::move(lines), m_model.shopCarEntity,
                                          sharedAs<RPNetworkShopCarViewController>()});
}

// Table ---------------------------------------------------------------------------------------------

const ShopCarModel::Lines &RPNetworkShopCarViewController::linesOf(int section) const
{
    // Any section other than General or Plus reads loseArr.
    return section == General ? m_model.generalArr : section == Plus ? m_model.plusArr : m_model.loseArr;
}

bool RPNetworkShopCarViewController::isClearingRow(const IndexPath &indexPath) const
{
    // The clearing row sits one past the last invalid line.
    return indexPath.section == Lose && indexPath.row == int(m_model.loseArr.size());
}

int RPNetworkShopCarViewController::numberOfSections(TableView &) { return SectionCount; }

int RPNetworkShopCarViewController::numberOfRows(TableView &, int section)
{
    const int lines = int(linesOf(section).size());
    // For example, 3 invalid lines give 4 rows with the clearing row at index 3, while an empty
    // Lose section gets no clearing row.
    return section == Lose && lines > 0 ? lines + 1 : lines;
}

std::shared_ptr<platform::TableViewCell> RPNetworkShopCarViewController::cellForRow(
    TableView &tableView, const IndexPath &indexPath)
{
    if (isClearingRow(indexPath)) return tableView.dequeueReusableCell(kDeleteCell, indexPath);
    const QString kind = indexPath.section == General ? kGeneralCell
                         : indexPath.section == Plus  ? kPlusCell
                                                      : kLoseCell;
    // Every line kind is registered as RPShopCarTableViewCell; only the clearing row uses the
    // delete cell.
    const auto cell =
        std::dynamic_pointer_cast<RPShopCarTableViewCell>(tableView.dequeueReusableCell(kind, indexPath));
    const ShopCarModel::Lines &lines = linesOf(indexPath.section);
    cell->initWithModel(lines[std::size_t(indexPath.row)]);
    configureLineRow(*cell, indexPath.section, indexPath.row + 1 == int(lines.size()));
    return cell;
}

void RPNetworkShopCarViewController::configureLineRow(RPShopCarTableViewCell &cell, int section,
                                                      bool lastLine)
{
    if (section == Lose) {
        // Invalid lines answer no control: they have no screen to send through.
        cell.shopCarVC.reset();
        cell.delegate.reset();
        for (const auto &part : std::initializer_list<std::shared_ptr<platform::View>>{
                 cell.editBtn, cell.deleteBtn, cell.addView, cell.reduceView, cell.addImage, cell.reduceImage,
                 cell.countLabel, cell.shopPrice}) {
            part->setHidden(true);
        }
        cell.forkBtn->setHidden(false);
        // An off-the-shelf line shows shopLoseLabel; any other invalid line shows againLabel.
        const bool offShelf = cell.entity->status == cartstatus::kOffShelf;
        cell.shopLoseLabel->setHidden(!offShelf);
        cell.againLabel->setHidden(offShelf);
        // No separator under the last invalid line.
        cell.sepView->setHidden(lastLine);
        return;
    }
    const auto self = sharedAs<RPNetworkShopCarViewController>();
    cell.shopCarVC = self;
    cell.delegate = std::static_pointer_cast<RPShopCarTableViewCellDelegate>(self);
    // Add-on rows show no separators.
    cell.sepView->setHidden(section == Plus);
    cell.forkBtn->setHidden(true);
    cell.shopLoseLabel->setHidden(true);
    cell.againLabel->setHidden(true);
    for (const auto &part : std::initializer_list<std::shared_ptr<platform::View>>{
             cell.addImage, cell.reduceImage, cell.countLabel, cell.shopPrice, cell.addView,
             cell.reduceView}) {
        part->setHidden(false);
    }
    const bool editing = isEditing();
    // In edit mode rows show the delete mark instead of the select button, and their count
    // controls take no taps.
    cell.editBtn->setHidden(editing);
    cell.deleteBtn->setHidden(!editing);
    cell.addView->setUserInteractionEnabled(!editing);
    cell.reduceView->setUserInteractionEnabled(!editing);
    if (editing) cell.showDelBtn(true);
}

double RPNetworkShopCarViewController::heightForRow(TableView &, const IndexPath &indexPath)
{
    // Only the clearing row takes the delete cell's height.
    return isClearingRow(indexPath) ? RPShopCarDeleteTableViewCell::kHeight : RPShopCarTableViewCell::kHeight;
}

double RPNetworkShopCarViewController::heightForHeader(TableView &, int section)
{
    switch (section) {
        case General:
            return kSectionGap;
        case Plus:
            // The add-on header appears only when there are add-on lines.
            return m_model.plusArr.empty() ? kNoHeader : kPlusHeader;
        default:
            // The gap above Lose appears only when both General and Plus have lines; if General is
            // empty, it gets kNoHeader.
            return !m_model.generalArr.empty() && !m_model.plusArr.empty() ? kSectionGap : kNoHeader;
    }
}

std::shared_ptr<platform::View> RPNetworkShopCarViewController::viewForHeader(TableView &, int section)
{
    // Returns the same kept header view on every call.
    if (section == Plus && !m_model.plusArr.empty()) return m_shopCarSectionView;
    if (section == Lose)
        return smallviews::filled(QRectF(0, 0, platform::screen::width(), kSectionGap),
                                  smallviews::backdrop());
    return platform::View::make();
}

platform::TableViewDataSource::EditingStyle RPNetworkShopCarViewController::editingStyleForRow(
    TableView &, const IndexPath &indexPath)
{
    // Swipe delete is off in edit mode and on the clearing row, but on for invalid lines.
    return isEditing() || isClearingRow(indexPath) ? EditingStyle::None : EditingStyle::Delete;
}

void RPNetworkShopCarViewController::commitEditingStyle(TableView &, EditingStyle, const IndexPath &indexPath)
{
    // A swipe deletes just that row's line.
    sendLineRequest(Request::SwipeDelete, {linesOf(indexPath.section)[std::size_t(indexPath.row)]});
}

void RPNetworkShopCarViewController::didSelectRow(TableView &, const IndexPath &indexPath)
{
    // Taps do nothing while editing.
    if (isEditing()) return;
    if (isClearingRow(indexPath)) {
        sendLineRequest(Request::ClearInvalid, m_model.loseArr);
        return;
    }
    const ShopCarModel::Line &line = linesOf(indexPath.section)[std::size_t(indexPath.row)];
    // An off-the-shelf product has no page to show.
    if (indexPath.section == Lose && line->status == cartstatus::kOffShelf) return;
    SceneOpener::push(*this, ProductDetailScene{line->productId, line->isFlash});
}

void RPNetworkShopCarViewController::scrollViewDidScroll(platform::ScrollView &scrollView)
{
    const double y = scrollView.contentOffset().y();
    // Pulling down (y < 0) leaves the inset unchanged.
    if (y < 0) return;
    // Pulls the top inset in by the scroll offset, up to 50 points, so y 30 gives -30 and y 80
    // gives -50.
    scrollView.setContentInset({-std::min(y, 50.0), 0, 0, 0});
}

/*
 * Drives the SKU sheet from layout to sending. initTopView lays out the head and the property
 * list, with the stepper as the list's footer, and initBottomControWithIndex wires the confirm bar
 * to either the cart or purchase. A chip tap rebuilds the choice key, shows that SKU's price and
 * picture from local lists and asks the page for its stock. The answer updates the head, the
 * stepper limit and the product's buyMax. Both the cart path and the purchase path hand their
 * server calls to the page, and each callback captures the sheet so it outlives the request.
 */
#include "product/RPProductDetailSkuView.h"

#include "platform/services/AnalyticsReporter.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressHUD.h"

#include "net/CartStatus.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/RPBaseViewController.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/CartBadge.h"
#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/OrderSureScene.h"

#include "product/ProductRowLook.h"
#include "product/RPProductDetailSkuFootView.h"
#include "product/RPProductDetailViewController.h"
#include "product/RPRPProductDetailSkuViewTopView.h"
#include "product/RPSkuTableViewCell.h"
#include "product/SkuChipLayout.h"
#include "product/SkuKey.h"

using platform::Value;

namespace {

const QString kRowCell = QStringLiteral("cell");

void event(const char *name) { platform::AnalyticsReporter::shared().event(QString::fromLatin1(name)); }

// An alert "提示" with `message` and "确认"; `dismissed` runs when it is closed.
void notice(const QString &message, std::function<void()> dismissed = {})
{
    showConfirmAlert(QStringLiteral("提示"), message, std::move(dismissed));
}

}  // namespace

RPProductDetailSkuView::RPProductDetailSkuView(const QRectF &frame) : View(frame)
{
    setBackgroundColor(Qt::white);
}

// Building -----------------------------------------------------------------------------------------

void RPProductDetailSkuView::initTopView()
{
    // skuEntityContents and productDetailEntity have to be set before this runs, because both are
    // read here.
    const double width = platform::screen::width();
    m_topView = platform::makeView<RPRPProductDetailSkuViewTopView>(
        QRectF(0, 0, width, RPRPProductDetailSkuViewTopView::kHeight));
    m_topView->addSubview(smallviews::filled(QRectF(10, 119, width - 20, 0.5), smallviews::lineGrey()));
    m_topView->setProductPros(skuEntityContents);
    m_topView->initWithEntity(productDetailEntity);
    addSubview(m_topView);

    const double listTop = RPRPProductDetailSkuViewTopView::kHeight;
    m_tableView = platform::makeView<platform::TableView>(
        QRectF(0, listTop, width, platform::screen::height() * 2 / 3 - listTop - kConfirmHeight));
    m_tableView->setDataSource(sharedAs<RPProductDetailSkuView>());
    m_tableView->setDelegate(sharedAs<RPProductDetailSkuView>());
    m_tableView->setSeparatorColor(smallviews::lineGrey());
    m_tableView->setSeparatorInset(platform::EdgeInsets{0, 10, 0, 10});
    m_tableView->registerClass<RPSkuTableViewCell>(kRowCell);
    m_tableFootView = platform::makeView<RPProductDetailSkuFootView>();
    m_tableFootView->buyNumLbl()->setTextColor(smallviews::grey());
    // This first limit comes from the product; stockArrived replaces it with the limit of the
    // chosen SKU.
    m_tableFootView->buyMaxNum = Value(productDetailEntity->buyMax).intValue();
    m_tableView->setTableFooterView(m_tableFootView);
    addSubview(m_tableView);
}

void RPProductDetailSkuView::initBottomControWithIndex(int mode)
{
    m_confirmButton = platform::makeView<platform::Button>(
        QRectF(0, height() - kConfirmHeight, platform::screen::width(), kConfirmHeight));
    m_confirmButton->setBackgroundColor(smallviews::red());
    m_confirmButton->setTitle(QStringLiteral("确认"));
    m_confirmButton->setTitleColor(Qt::white);
    // Mode 1 adds to the cart; any other value, 2 included, leads to purchase.
    if (mode == AddToCart) {
        // The analytics event marks the sheet opening in this mode, not a tap on the button.
        event("AddToShoppingCar");
        m_confirmButton->addAction(weak_from_this(), [this](platform::Button &) { addToShopAction(); });
    } else {
        event("BuyNow");
        m_confirmButton->addAction(weak_from_this(), [this](platform::Button &) { buyAction(); });
    }
    addSubview(m_confirmButton);
}

// Rows ---------------------------------------------------------------------------------------------

int RPProductDetailSkuView::numberOfRows(platform::TableView &, int) { return int(skuEntityContents.size()); }

std::shared_ptr<platform::TableViewCell> RPProductDetailSkuView::cellForRow(
    platform::TableView &tableView, const platform::IndexPath &indexPath)
{
    auto cell =
        std::dynamic_pointer_cast<RPSkuTableViewCell>(tableView.dequeueReusableCell(kRowCell, indexPath));
    cell->initWithEnity(skuEntityContents[size_t(indexPath.row)]);
    // The back-reference lets the row report a tapped value to this sheet.
    cell->superVC = sharedAs<RPProductDetailSkuView>();
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    return cell;
}

double RPProductDetailSkuView::heightForRow(platform::TableView &, const platform::IndexPath &indexPath)
{
    // The row height comes from laying out that property's value names at screen width, whatever
    // value is chosen.
    return SkuChipLayout(skuEntityContents[size_t(indexPath.row)]->valueNames(), platform::screen::width())
        .rowHeight();
}

// Choosing a value ---------------------------------------------------------------------------------

void RPProductDetailSkuView::requestOtherSkuWithSkuProps()
{
    // The key is rebuilt from every row's current choice and kept so the stock answer can be
    // matched against it.
    m_skuProps = skukey::of(skuEntityContents);
    showLocalPriceAndPicture();
    const auto screen = superVC.lock();
    if (!screen) return;
    // The key is captured as it stood when the request went out, so stockArrived can drop an
    // answer that arrives late.
    screen->askSkuStock(m_skuProps,
                        [sheet = sharedAs<RPProductDetailSkuView>(), key = m_skuProps](
                            const ResponseEnvelope &envelope) { sheet->stockArrived(key, envelope); });
}

void RPProductDetailSkuView::showLocalPriceAndPicture()
{
    RPProductDetailEntity &product = *productDetailEntity;
    // skus, skuPrices and skuPics are matched by index. If the price or picture list is shorter,
    // that index yields an empty string, and when keys repeat the last match wins.
    for (qsizetype i = 0; i < skus.size(); ++i) {
        if (skus[i] != m_skuProps) continue;
        // The product's price is updated even during a flash sale; only the head's text is left
        // alone.
        product.marketPrice = Value(skuPrices.value(i)).priceText();
        m_topView->setPicWithUrl(skuPics.value(i));
        // During a flash sale the head keeps showing the flash price.
        if (!product.isFlash) {
            m_topView->marketPrice()->setText(QStringLiteral("¥%1").arg(product.marketPrice));
            m_topView->setPositions();
        }
    }
}

void RPProductDetailSkuView::stockArrived(const QString &key, const ResponseEnvelope &envelope)
{
    // The stock of a choice the shopper has since changed would show for the wrong SKU.
    if (key != m_skuProps) return;
    if (!envelope.isSuccess()) {
        // On failure the list is not reloaded and the limit stays as it was.
        RPBaseViewController::showRefusal(envelope.result().text());
        return;
    }
    const Value &result = envelope[QStringLiteral("result")];
    // Only the first element's buyMax is used; an empty or non-array result leads to nothing but
    // the reload.
    if (result.size() > 0 && result.isArray()) {
        const Value &limit = result.at(0)[QStringLiteral("buyMax")];
        const qint64 buyMax = limit.intValue();
        m_topView->skuNumLbl()->setText(limit.text());
        m_tableFootView->buyMaxNum = buyMax;
        // The shown count is clamped: a shown 5 with a limit of 3 becomes 3, and a limit of 0 or
        // below shows 1, which the stepper then refuses to change.
        if (m_tableFootView->number() > buyMax)
            m_tableFootView->buyNumLbl()->setText(buyMax <= 0 ? QStringLiteral("1")
                                                              : QString::number(buyMax));
        // The limit is stored as text so that choiceIsComplete can catch a sold-out SKU.
        productDetailEntity->buyMax = limit.text();
        m_topView->arrageSkuLblAndUnitbl();
    }
    m_tableView->reloadData();
}

// Confirming ---------------------------------------------------------------------------------------

bool RPProductDetailSkuView::choiceIsComplete() const
{
    // The alert names the first property that still has no choice, by its proName.
    if (const RPProductDetailSkuEntity *unchosen = skukey::firstUnchosen(skuEntityContents)) {
        notice(QStringLiteral("请选择%1").arg(unchosen->proName));
        return false;
    }
    // Only the exact text "0" counts as sold out.
    if (productDetailEntity->buyMax == QLatin1String("0")) {
        notice(QStringLiteral("库存不足"));
        return false;
    }
    return true;
}

// The HUD is kept so that hideOverlay can take it down.
void RPProductDetailSkuView::showOverlay() { m_hud = platform::ProgressHUD::show(this, true); }

void RPProductDetailSkuView::hideOverlay()
{
    if (m_hud) m_hud->hide(true);
    m_hud.reset();
}

void RPProductDetailSkuView::addToShopAction()
{
    event("AddToShoppingCar_yes");
    getNetWorkShopCar();
}

void RPProductDetailSkuView::getNetWorkShopCar()
{
    RPProductDetailEntity &product = *productDetailEntity;
    // The count is read from the stepper's label, and the line's count is that text parsed.
    product.buyNum = m_tableFootView->buyNumLbl()->text();
    PurchaseLine line = PurchaseLine::ofProduct(product);
    line.skuDesc = skukey::readable(skuEntityContents);
    line.skuProps = m_skuProps;
    line.count = Value(product.buyNum).intValue();
    line.isFlash = isFlash;

    // The overlay goes up before the checks and comes down when they fail, which leaves only the
    // alert on screen.
    showOverlay();
    const auto screen = superVC.lock();
    if (!choiceIsComplete() || !screen) {
        hideOverlay();
        return;
    }
    product.buyNum = m_tableFootView->buyNumLbl()->text();
    // The callback holds the sheet, so the sheet stays alive until the answer arrives.
    screen->askToAddToCart(line, [sheet = sharedAs<RPProductDetailSkuView>()](
                                     const ResponseEnvelope &envelope) { sheet->cartAnswered(envelope); });
}

void RPProductDetailSkuView::cartAnswered(const ResponseEnvelope &envelope)
{
    hideOverlay();
    const auto screen = superVC.lock();
    const auto told = delegate.lock();
    // The status is compared as text against cartstatus::kLineRefused.
    if (envelope.status() == QString::number(cartstatus::kLineRefused)) {
        // The cart refused the line (say, the product changed): the page reloads once it is read.
        const std::weak_ptr<RPProductDetailViewController> page = superVC;
        showConfirmAlert(QString(), envelope.result().text(), [page] {
            if (const auto shown = page.lock()) shown->requestUIStateHud(2);
        });
        // The sheet closes at once with false, while the alert is shown.
        if (told) told->closeSkuView(false);
        return;
    }
    if (!envelope.isSuccess()) {
        RPBaseViewController::showRefusal(envelope.result().text());
        return;
    }
    // The cart badge takes the server's product count before the flash status is checked.
    CartBadge::addedToCart(envelope[QStringLiteral("productCounts")]);
    const qint64 cartStatus = envelope[QStringLiteral("cartStatus")].intValue();
    // When the product has become a flash item, its introduction list is refreshed as well; when
    // it has stopped being one, that list is not refreshed.
    if (screen && cartStatus == cartstatus::kNowFlash) {
        screen->setIsFlash(true);
        screen->requestUIStateHud(2);
        screen->UpdatdeIntroduceTableView();
    } else if (screen && cartStatus == cartstatus::kNoLongerFlash) {
        screen->setIsFlash(false);
        screen->requestUIStateHud(2);
    }
    // On success the sheet closes with true, even when the page is gone.
    if (told) told->closeSkuView(true);
}

void RPProductDetailSkuView::buyAction()
{
    event("BuyNow_yes");
    // The product's flag makes the choice here, not the sheet's own isFlash field.
    productDetailEntity->isFlash ? buyFlashAction() : buyNormalAction();
}

void RPProductDetailSkuView::buyFlashAction()
{
    const auto screen = superVC.lock();
    if (!screen) return;
    showOverlay();
    screen->askServerTime([sheet = sharedAs<RPProductDetailSkuView>()](const ResponseEnvelope &envelope) {
        sheet->hideOverlay();
        if (!envelope.isSuccess()) {
            RPBaseViewController::showRefusal(envelope.result().text());
            return;
        }
        // currentTime arrives in milliseconds and is divided by 1000 before it is compared with
        // flashEndTime, so 90500 becomes 90.5.
        const double now = envelope[QStringLiteral("currentTime")].doubleValue() / 1000;
        // A time equal to the end still counts as the sale running, so the purchase goes on as
        // normal.
        if (now <= double(sheet->productDetailEntity->flashEndTime)) {
            sheet->buyNormalAction();
            return;
        }
        const std::weak_ptr<RPProductDetailViewController> page = sheet->superVC;
        // The page's flash flag is cleared before the alert; the backdrop is removed and the page
        // refreshed only once the alert is dismissed.
        if (const auto screen = page.lock()) screen->setIsFlash(false);
        notice(QStringLiteral("闪电购已结束"), [page] {
            if (const auto screen = page.lock()) {
                screen->removeBackView();
                screen->requestUIStateHud(2);
            }
        });
    });
}

void RPProductDetailSkuView::buyNormalAction()
{
    // If a check fails, only its alert shows and nothing else changes; the count is copied only
    // after the checks pass.
    if (!choiceIsComplete()) return;
    productDetailEntity->buyNum = m_tableFootView->buyNumLbl()->text();
    const auto screen = superVC.lock();
    if (!screen) return;
    const OrderSureScene confirmation{productDetailEntity,
                                      skuEntityContents,
                                      m_skuProps,
                                      Value(productDetailEntity->buyNum).intValue(),
                                      m_tableFootView->buyMaxNum,
                                      screen};
    // The sheet goes with the backdrop: it is kept until it has opened the confirmation.
    const auto keep = sharedAs<RPProductDetailSkuView>();
    screen->removeBackView();
    SceneOpener::push(*screen, confirmation);
}

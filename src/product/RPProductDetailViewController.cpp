/*
 * Runs the product page. viewDidLoad builds the table view and the fixed tab switch, and each
 * viewWillAppear asks the store for the product. detailArrived turns the reply into records,
 * measures the table's header height, rebuilds the floating buttons, the bar's pair of buttons and
 * the bottom bar, and hands the records to the table. The SKU sheet and the share panel each sit
 * on a backdrop view held in m_backView, so removing it takes either down. Most replies come back
 * through callbacks that hold the screen strongly; the share picture holds it weakly and checks
 * the load counter.
 */
#include "product/RPProductDetailViewController.h"

#include <QUrl>

#include <algorithm>

#include "platform/services/AnalyticsReporter.h"
#include "platform/services/Settings.h"
#include "platform/media/ImageLoader.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TapGestureRecognizer.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/RecordFields.h"
#include "ui/shared/records/RecordList.h"
#include "ui/shared/scenes/NetworkShopCarScene.h"

#include "product/ProductRowLook.h"
#include "product/RPProductDetailBottomView.h"
#include "product/RPProductDetailIntroduceView.h"
#include "product/RPProductDetailSectionView.h"
#include "product/RPProductDetailSkuView.h"
#include "product/RPProductDetailTopView.h"

using platform::Value;

namespace {

// The bottom bar's height: the table view stops this far above the screen's bottom, and the bar
// fills that strip.
constexpr double kBottomBarHeight = 49;
constexpr double kParameterRow = 40;
// The product page shows its first reviews; the reviews page has them all.
constexpr std::size_t kShownReviews = 2;

void event(const char *name) { platform::AnalyticsReporter::shared().event(QString::fromLatin1(name)); }

// Unliked image normally and liked image when selected, the same pair the floating top view uses.
std::shared_ptr<platform::Button> likeButton(const QRectF &frame)
{
    auto button = platform::makeView<platform::Button>(frame);
    button->setImage(platform::Image::named(QStringLiteral("没收藏")));
    button->setImage(platform::Image::named(QStringLiteral("收藏")), platform::ControlState::Selected);
    return button;
}

// A copy of `text` made on this thread. A large reply is read on another thread, and a text kept from
// it would be let go here, long after, from that thread's memory: for a product's thousand SKUs that
// costs an opening of the sheet more than copying them does.
QString copiedHere(const QString &text) { return QString(text.constData(), text.size()); }

}  // namespace

void RPProductDetailViewController::registerScene()
{
    SceneOpener::registerScreen<ProductDetailScene, RPProductDetailViewController>();
}

// The flash flag taken here is overwritten by the reply's own flag in fillProduct.
void RPProductDetailViewController::takeInputs(const ProductDetailScene &inputs)
{
    m_productId = inputs.productId;
    m_isFlash = inputs.isFlash;
}

// Screen -------------------------------------------------------------------------------------------

void RPProductDetailViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    const double width = platform::screen::width();
    // Made once, so the parameter list that each load fills has a home before the first reply.
    m_siftEntity = std::make_shared<RPProductDetailSiftEntity>();
    view()->setBackgroundColor(smallviews::backdrop());
    // Starts fully transparent, so only the floating top view shows over the picture at first.
    customNav->setAlpha(0);

    // As tall as the table it holds, down to the bottom bar: the table's last strip above the bar would
    // otherwise show outside the view's bounds, where taps do not reach it.
    m_introduceView = RPProductDetailIntroduceView::initWithFrame(
        QRectF(0, 0, width, platform::screen::height() - kBottomBarHeight));
    // Stays hidden until a reply with a product arrives in detailArrived.
    m_introduceView->setHidden(true);
    m_introduceView->detailVC = sharedAs<RPProductDetailViewController>();
    m_introduceView->delegate = sharedAs<RPProductDetailViewController>();
    // Inserted at index 0, and the tab switch at 1, so both lie under every view added later: top
    // view, bars, bottom bar and backdrop.
    view()->insertSubview(m_introduceView, 0);

    m_sectionView = platform::makeView<RPProductDetailSectionView>(
        QRectF(0, kNavHeight, width, RPProductDetailIntroduceView::kSectionViewHeight));
    m_sectionView->setBackgroundColor(Qt::white);
    m_sectionView->setHidden(true);
    // Drawn with the current tab, which is 1 at first.
    m_sectionView->initWithSate(m_state);
    // Each tab button reports through clickState, registered with the screen's weak pointer like
    // every other action here that captures this.
    for (const auto &button : m_sectionView->btns())
        button->addAction(weak_from_this(), [this](platform::Button &sender) { clickState(sender); });
    view()->insertSubview(m_sectionView, 1);
}

void RPProductDetailViewController::viewWillAppear(bool animated)
{
    RPBaseViewController::viewWillAppear(animated);
    // Nothing holds the cart for a limited time, so the cart button shows no countdown.
    if (m_bottomView) m_bottomView->initWithTime(0);
    // Reloads the product on every appearance, not only the first, under the progress overlay.
    requestUIStateHud(1);
}

// Loading ------------------------------------------------------------------------------------------

void RPProductDetailViewController::requestUIStateHud(int mode)
{
    // Drops an overlay still up from an earlier load, so two loads in a row never leave one
    // behind.
    hideOverlay();
    if (mode == 1) m_hud = platform::ProgressHUD::show(view().get(), true);
    // The callback holds the screen strongly, so the reply is handled even if the screen has left
    // the stack meanwhile.
    ProductCalls::detail(
        m_productId, [screen = sharedAs<RPProductDetailViewController>()](const ResponseEnvelope &envelope) {
            screen->detailArrived(envelope);
        });
}

// These four pass calls through to ProductCalls, adding this screen's product id where the call
// takes one.
void RPProductDetailViewController::askSkuStock(const QString &skuProps, ProductCalls::Done done) const
{
    ProductCalls::skuStock(m_productId, skuProps, std::move(done));
}

void RPProductDetailViewController::askToAddToCart(const ProductCalls::CartLine &line,
                                                   ProductCalls::Done done) const
{
    ProductCalls::addToCart(line, std::move(done));
}

void RPProductDetailViewController::askServerTime(ProductCalls::Done done) const
{
    ProductCalls::serverTime(std::move(done));
}

void RPProductDetailViewController::askReviewPage(qint64 page, ProductCalls::Done done) const
{
    ProductCalls::reviews(m_productId, page, std::move(done));
}

void RPProductDetailViewController::hideOverlay()
{
    // Hidden without animation, then released; does nothing when no overlay is up.
    if (m_hud) m_hud->hide(false);
    m_hud.reset();
}

void RPProductDetailViewController::detailArrived(const ResponseEnvelope &envelope)
{
    // The overlay goes first, so neither a refusal nor the page is shown under it.
    hideOverlay();
    if (!envelope.isSuccess()) {
        showRefusalAndLeave(envelope.result().text());
        return;
    }
    const Value &reply = envelope.dictionary();
    // Shown before fillProduct, and hidden again below when the reply has no product.
    m_introduceView->setHidden(false);
    fillProduct(reply);
    // An empty product list gets a fixed refusal text instead of a table; fillProduct has already
    // run on it, leaving an empty entity.
    if (reply[QStringLiteral("productList")].array().empty()) {
        m_introduceView->setHidden(true);
        showRefusalAndLeave(QStringLiteral("产品已下架"));
        return;
    }
    // Measured before the views are built and later handed to the table with the offer model.
    m_top = contentOffsetY();
    // Each build removes its previous view first, so a reload on every appearance replaces the
    // views rather than stacking them.
    buildTopView();
    buildBarPair();
    buildBottomView();
    handOverToTable();
}

void RPProductDetailViewController::fillProduct(const Value &reply)
{
    // Bumped before the picture is asked for, so fetchShareImage captures this load's number.
    ++m_load;
    m_tagArr.clear();
    m_imageArr.clear();
    // Only pictures whose isDeleted is exactly "0" are kept.
    m_pics = keptRecordsWithArray<RPProductDetailPicEntity>(
        reply[QStringLiteral("productTopImagesList")],
        [](const RPProductDetailPicEntity &picture) { return picture.isDeleted == QLatin1String("0"); });

    // A fresh entity on each load, so a previous product's fields never carry over when the first
    // item is missing.
    m_productEntity = std::make_shared<RPProductDetailEntity>();
    const Value &item = reply[QStringLiteral("productList")].at(0);
    if (item.isObject()) {
        m_productEntity->initWithDictionary(item);
        // Any non-zero isFlash counts as a flash sale.
        m_productEntity->isFlash = item[QStringLiteral("isFlash")].intValue() != 0;
        // Asked for only when there is an item, since the picture's address is the entity's
        // imageUrl.
        fetchShareImage();
    }
    // The reply's flag replaces the one the opener passed in takeInputs.
    m_isFlash = m_productEntity->isFlash;
    if (m_isFlash) {
        // A set flashEndTime wins; otherwise the reply's value in seconds is truncated to whole
        // seconds, so 12.7 becomes 12 and a negative value becomes 0.
        m_productEntity->flashEndTime =
            flashEndTime != 0
                ? flashEndTime
                // An end before 1970 is no end the unsigned field can hold: the sale is over.
                : quint64(std::max(
                      0.0, recordfields::secondsFromMilliseconds(item[QStringLiteral("flashEndTime")])));
        m_productEntity->isFlashStr = QStringLiteral("1");
        // Kept for the bottom bar, which gets it in buildBottomView.
        m_flashBuyMax = m_productEntity->buyMax;
    } else {
        m_productEntity->isFlashStr = QStringLiteral("0");
    }

    m_plusModel = RPProductPlusModel::initModelWithDic(reply);
    const auto reviews =
        recordsWithArray<RPProductDetailCommentEntity>(reply[QStringLiteral("productCommentList")]);
    m_commententity = reviews.empty() ? nullptr : reviews.back();
    // At most the first two reviews are shown: five in the reply give two, one gives one, none
    // gives none.
    m_judgeArr.assign(reviews.begin(),
                      reviews.begin() + std::ptrdiff_t(std::min(reviews.size(), kShownReviews)));
    // The full count from the reply, not the number kept, goes to the table with the shown
    // reviews.
    m_commentCount = reply[QStringLiteral("productCommentListCount")].intValue();
    m_siftEntity->paramsArr =
        recordsWithArray<RPProductDetailParamEntity>(reply[QStringLiteral("parameterProductList")]);
    // Rebuilt from empty on each load, since the tag and picture lists were cleared at the top.
    for (const Value &tag : reply[QStringLiteral("buyTagList")].array())
        m_tagArr.append(recordfields::asSent(tag[QStringLiteral("buytag")]));
    for (const Value &picture : reply[QStringLiteral("productDetailImagesList")].array())
        m_imageArr.push_back(RPProductDetailImageEntity::initRPProductDetailImageEntityWithDic(
            picture, platform::screen::width()));
}

// The share picture comes while the page is already shown; a share before it arrives goes without.
void RPProductDetailViewController::fetchShareImage()
{
    // Cleared first, so a share opened before the new picture arrives never carries the previous
    // product's.
    m_imageData.clear();
    const std::weak_ptr<RPProductDetailViewController> weak = sharedAs<RPProductDetailViewController>();
    // The load number at asking time; a picture arriving after a newer load has started is
    // dropped.
    const quint64 load = m_load;
    platform::ImageLoader::shared().fetchBytes(QUrl(m_productEntity->imageUrl),
                                               [weak, load](const QByteArray &bytes, bool ok) {
                                                   const auto screen = weak.lock();
                                                   // Also dropped when the screen is gone or the
                                                   // download failed.
                                                   if (!screen || !ok || screen->m_load != load) return;
                                                   screen->m_imageData = bytes;
                                                   // A panel already open takes the picture too.
                                                   if (screen->m_shareView)
                                                       screen->m_shareView->shareImageData = bytes;
                                               });
}

double RPProductDetailViewController::contentOffsetY()
{
    // Each part of the header height is 0 when its content is missing: 44 for an offer, 88 for any
    // tags.
    m_plusTypeHeight = m_plusModel && m_plusModel->hasOffer() ? 44 : 0;
    m_tagHeight = m_tagArr.isEmpty() ? 0 : 88;
    // Every review counts with the height of the reply's last one.
    m_commentenHeight = m_judgeArr.empty()
                            ? 0
                            : float(double(m_judgeArr.size()) *
                                        (m_commententity->getCommentHeight(platform::screen::width()) + 70) +
                                    50);
    // On a 375-point screen with an offer, tags and two reviews of height 30: reviews 2×(30+70)+50
    // = 250, total 375+75+44+88+250 = 832, summed through float like the height fields.
    return double(float(platform::screen::width() + 75 + m_plusTypeHeight + m_tagHeight + m_commentenHeight));
}

void RPProductDetailViewController::handOverToTable()
{
    // Everything is handed over before reloadData, so the reload draws this load's records.
    m_introduceView->initWithinitWithCommentArr(m_judgeArr, m_productId, m_commentCount);
    // Each parameter row is 40 points, so 6 parameters make 240.
    m_introduceView->initWithTagArr(m_tagArr, m_imageArr, m_siftEntity->paramsArr,
                                    double(m_siftEntity->paramsArr.size()) * kParameterRow);
    m_introduceView->initWithPlusModel(m_plusModel, m_top);
    m_introduceView->initWithPicArr(m_pics, m_productEntity);
    m_introduceView->introduceTableView()->reloadData();
}

// Bars ---------------------------------------------------------------------------------------------

void RPProductDetailViewController::buildTopView()
{
    if (m_topView) m_topView->removeFromSuperview();
    // 30 points below the top and 30 tall; the top view sizes its buttons from that height.
    m_topView = platform::makeView<RPProductDetailTopView>(QRectF(0, 30, platform::screen::width(), 30));
    // Any isPraise other than "0" shows as liked.
    m_topView->likeBtn()->setSelected(m_productEntity->isPraise != QLatin1String("0"));
    m_topView->baseVC = sharedAs<RPProductDetailViewController>();
    m_topView->supVC = sharedAs<RPProductDetailViewController>();
    // The like action is attached here, not in the top view, so both like buttons go through
    // likeClick.
    m_topView->likeBtn()->addAction(weak_from_this(),
                                    [this](platform::Button &sender) { likeClick(sender); });
    view()->addSubview(m_topView);
}

void RPProductDetailViewController::buildBarPair()
{
    const double width = platform::screen::width();
    // All three are taken out of the bar before being made again, since each load rebuilds them.
    for (const auto &old :
         std::initializer_list<std::shared_ptr<platform::View>>{m_shareBtn, m_likeBtn, m_barLine})
        if (old) old->removeFromSuperview();
    m_shareBtn = platform::makeView<platform::Button>(QRectF(width - 40, 30, 30, 30));
    m_shareBtn->setImage(platform::Image::named(QStringLiteral("商品转发")));
    m_shareBtn->addAction(weak_from_this(), [this](platform::Button &) { shareShop(); });
    m_likeBtn = likeButton(QRectF(m_shareBtn->left() - 40, 30, 30, 30));
    m_likeBtn->setImageEdgeInsets(platform::EdgeInsets{1, 1, 0, 0});
    m_likeBtn->setSelected(m_productEntity->isPraise != QLatin1String("0"));
    m_likeBtn->addAction(weak_from_this(), [this](platform::Button &sender) { likeClick(sender); });
    // A half-point line along the bar's bottom edge.
    m_barLine = smallviews::filled(QRectF(0, customNav->height() - 0.5, width, 0.5), smallviews::lineGrey());
    customNav->addSubview(m_shareBtn);
    customNav->addSubview(m_likeBtn);
    customNav->addSubview(m_barLine);
    customNav->setBackgroundColor(smallviews::yellow());
    // Brought to the front so the bar covers the table and the top view added before it.
    view()->bringSubviewToFront(customNav.get());
}

void RPProductDetailViewController::buildBottomView()
{
    if (m_bottomView) m_bottomView->removeFromSuperview();
    m_bottomView = platform::makeView<RPProductDetailBottomView>(QRectF(
        0, platform::screen::height() - kBottomBarHeight, platform::screen::width(), kBottomBarHeight));
    // Starts without a countdown, and viewWillAppear resets it the same way.
    m_bottomView->initWithTime(0);
    m_bottomView->supVC = sharedAs<RPProductDetailViewController>();
    m_bottomView->flashBuyMax = m_flashBuyMax;
    view()->addSubview(m_bottomView);
}

void RPProductDetailViewController::UpdatdeIntroduceTableView()
{
    m_introduceView->introduceTableView()->reloadData();
}

void RPProductDetailViewController::rightBarItemPress(platform::Button *)
{
    event("Product_Shoppingcar");
    SceneOpener::push(*this, NetworkShopCarScene{0});
}

// Tabs ---------------------------------------------------------------------------------------------

void RPProductDetailViewController::onOffDetailVCSectionView(qint64 onOff)
{
    // Only 1 shows the fixed tab switch; any other value hides it.
    m_sectionView->setHidden(onOff != 1);
}

void RPProductDetailViewController::changSectionViewState(qint64 state)
{
    // Kept in m_state too, so a later tap starts from the tab the table reports.
    m_state = state;
    m_sectionView->initWithSate(state);
}

void RPProductDetailViewController::clickState(platform::Button &sender)
{
    // Only tags 1 to 3 pick a tab; any other tag just redraws and resends the current one.
    if (sender.tag() >= 1 && sender.tag() <= 3) m_state = sender.tag();
    m_sectionView->initWithSate(m_state);
    m_introduceView->receiveState(m_state);
}

// Backdrop, sheet and panel ------------------------------------------------------------------------

void RPProductDetailViewController::showBackViewWithType(int type)
{
    // Share opens at once; the two sheet types first ask the store for the product's SKUs.
    if (type == Share) {
        event("Product_Share");
        openSharePanel();
        return;
    }
    // Any other type does nothing.
    if (type != AddToCart && type != BuyNow) return;
    ProductCalls::skus(m_productId, m_productEntity->isSku,
                       [screen = sharedAs<RPProductDetailViewController>(),
                        type](const ResponseEnvelope &envelope) { screen->skuListsArrived(type, envelope); });
}

void RPProductDetailViewController::skuListsArrived(int type, const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        showRefusal(envelope.result().text());
        return;
    }
    // The SKU properties come under "result"; a null one leaves the sheet closed without a
    // message.
    const Value &properties = envelope[QStringLiteral("result")];
    if (properties.isNull()) return;
    m_sKuContents = recordsWithArray<RPProductDetailSkuEntity>(properties);
    m_skuPices.clear();
    m_skuPricesContents.clear();
    m_skus.clear();
    // The three lists are filled in step, one entry per SKU, so index i in each belongs to the
    // same SKU.
    for (const Value &sku : envelope[QStringLiteral("skuList")].array()) {
        const QString picture = recordfields::asSent(sku["imageUrl"]);
        // A SKU without its own picture shows the product's.
        m_skuPices.append(picture.isEmpty() ? m_productEntity->imageUrl : copiedHere(picture));
        m_skuPricesContents.append(copiedHere(sku["marketPrice"].priceText()));
        m_skus.append(copiedHere(sku["skuProps"].text()));
    }
    openSheet(type);
}

std::shared_ptr<platform::View> RPProductDetailViewController::makeBackdrop()
{
    // Any backdrop already up is taken down first, so a second open replaces the first.
    removeBackView();
    const QRectF screenFrame(0, 0, platform::screen::width(), platform::screen::height());
    m_backView = platform::View::make(screenFrame);
    m_backView->setBackgroundColor(smallviews::shade());
    // The tap view lies under the sheet added later, so only taps outside the sheet reach it and
    // close it.
    auto tapView = platform::View::make(screenFrame);
    auto tap = platform::TapGestureRecognizer::make();
    tap->addAction(weak_from_this(), [this](platform::GestureRecognizer &) { timeForShareView(); });
    tapView->addGestureRecognizer(tap);
    m_backView->addSubview(tapView);
    view()->addSubview(m_backView);
    return m_backView;
}

void RPProductDetailViewController::slideIn(platform::View &sheet)
{
    const double width = platform::screen::width();
    const double height = platform::screen::height();
    platform::View *moving = &sheet;
    // Ends with the sheet's top at a third of the screen height: on a 667-point screen it sits at
    // 222.3 and is 444.7 tall.
    platform::Animator::animate(kSheetDuration, [moving, width, height] {
        moving->setFrame(QRectF(0, height / 3, width, height * 2 / 3));
    });
}

void RPProductDetailViewController::openSheet(int type)
{
    const double width = platform::screen::width();
    const double height = platform::screen::height();
    const auto backdrop = makeBackdrop();
    // Starts just below the screen's bottom edge, so slideIn moves it up into view.
    m_skuView = platform::makeView<RPProductDetailSkuView>(QRectF(0, height, width, height * 2 / 3));
    m_skuView->skuEntityContents = m_sKuContents;
    // The product id, flash flag and delegate are set only for the cart sheet; only that sheet has
    // this screen as its delegate.
    if (type == AddToCart) m_skuView->productId = m_productId;
    m_skuView->skuPics = m_skuPices;
    m_skuView->skuPrices = m_skuPricesContents;
    m_skuView->skus = m_skus;
    if (type == AddToCart) m_skuView->isFlash = m_productEntity->isFlash;
    m_skuView->productDetailEntity = m_productEntity;
    m_skuView->initTopView();
    m_skuView->initBottomControWithIndex(type);
    m_skuView->superVC = sharedAs<RPProductDetailViewController>();
    if (type == AddToCart) m_skuView->delegate = sharedAs<RPProductDetailViewController>();
    // On the backdrop, so removing the backdrop also removes the sheet.
    backdrop->addSubview(m_skuView);
    slideIn(*m_skuView);
}

void RPProductDetailViewController::openSharePanel()
{
    removeBackView();
    const std::weak_ptr<RPProductDetailViewController> weak = sharedAs<RPProductDetailViewController>();
    // The panel's close callback holds the screen weakly and slides things off as a backdrop tap
    // does.
    m_shareView = RPShareView::present(*this, RPShareView::Dimming::Backdrop, [weak] {
        if (const auto screen = weak.lock()) screen->timeForShareView();
    });
    m_shareView->sharetitle = m_productEntity->title;
    // For product 42 the link is the settings' web-site host followed by /item/0/42.
    m_shareView->shareUrl =
        platform::Settings::current().hosts.webSite + QStringLiteral("/item/0/%1").arg(m_productId);
    m_shareView->shareContent = m_productEntity->recommend;
    // May still be empty here; fetchShareImage hands a later picture to the open panel.
    m_shareView->shareImageData = m_imageData;
    // The panel's parent becomes m_backView, so removeBackView takes the panel down as it does the
    // sheet.
    m_backView = m_shareView->superview()->shared_from_this();
}

void RPProductDetailViewController::removeBackView()
{
    if (m_backView) m_backView->removeFromSuperview();
    // Reset as well, so a second call finds nothing and does nothing.
    m_backView.reset();
}

void RPProductDetailViewController::timeForShareView()
{
    const double width = platform::screen::width();
    const double height = platform::screen::height();
    // The sheet and the panel are each slid off if they exist.
    for (const auto &sheet : std::initializer_list<std::shared_ptr<platform::View>>{m_skuView, m_shareView}) {
        if (!sheet) continue;
        platform::View *moving = sheet.get();
        platform::Animator::animate(kSheetDuration, [moving, width, height] {
            moving->setFrame(QRectF(0, height, width, height * 2 / 3));
        });
    }
    // Removed as the animations start, not when they finish.
    removeBackView();
}

void RPProductDetailViewController::closeSkuView(bool added)
{
    // The backdrop goes either way; only a line the cart took shows the message and refreshes the
    // bottom bar's cart count.
    if (added) {
        addMBHUDWithText(QStringLiteral("添加购物车成功"));
        removeBackView();
        if (m_bottomView) m_bottomView->changShopCarCount();
    } else {
        removeBackView();
    }
}

void RPProductDetailViewController::shareShop() { showBackViewWithType(Share); }

// Likes --------------------------------------------------------------------------------------------

void RPProductDetailViewController::likeClick(platform::Button &sender)
{
    // The button's current look decides the request: a liked button asks to unlike.
    const bool unlike = sender.isSelected();
    event("Product_Zan");
    ProductCalls::praise(m_productEntity->productId, unlike,
                         [screen = sharedAs<RPProductDetailViewController>()](
                             const ResponseEnvelope &envelope) { screen->praiseAnswered(envelope); });
}

void RPProductDetailViewController::praiseAnswered(const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        showRefusalAndLeave(envelope.result().text());
        return;
    }
    // Both like buttons flip only after the server agrees, so they stay in step; the top view's
    // button is skipped when no top view was built.
    for (const auto &button : {m_likeBtn, m_topView ? m_topView->likeBtn() : nullptr})
        if (button) button->setSelected(!button->isSelected());
}

/*
 * Shows one daily report as a single table. A large header stacks the cover picture with its
 * title, a web page with the article, a grid of related products and a comment heading, and the
 * comments come below as rows. showDetail stores the comments and products and creates the web
 * view, which loads the article address only when it is http or https. Once the page finishes
 * loading, its body height is measured by script, and only then is the table built. viewForHeader
 * builds the header view once and rebuilds the comment heading on each call. The number of rows
 * comes from paging().shownCount.
 */
#include "reports/RPReportDetailViewController.h"

#include <QUrl>

#include "platform/media/Image.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/web/WebView.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/ProductDetailScene.h"

#include "reports/RPProductCommentTableViewCell.h"

using platform::Value;
using platform::View;

namespace {

// The height of the "相关商品" strip above the product grid.
constexpr double kStripHeight = 30;

// Reads one related product from the answer, with both prices converted by priceText.
std::shared_ptr<RPReportProductModel> productOf(const Value &item)
{
    auto product = std::make_shared<RPReportProductModel>();
    product->productId = item["productId"].text();
    product->imageUrl = item["imageUrl"].text();
    product->marketPrice = item["marketPrice"].priceText();
    product->title = item["title"].text();
    product->basePrice = item["basePrice"].priceText();
    return product;
}

// Only web addresses are loaded: an address from the server must not open a file of the device.
bool isWebAddress(const QUrl &url)
{
    // An invalid address, or any scheme other than http or https, is rejected.
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

}  // namespace

void RPReportDetailViewController::registerScene()
{
    // Lets SceneOpener build this screen for a ReportDetailScene.
    SceneOpener::registerScreen<ReportDetailScene, RPReportDetailViewController>();
}

void RPReportDetailViewController::takeInputs(const ReportDetailScene &inputs)
{
    // Takes the report id and the entity the opening screen passed along.
    setDailyId(inputs.dailyId);
    setPreEntity(inputs.preEntity);
}

void RPReportDetailViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    prepareReport();
}

void RPReportDetailViewController::showDetail(const Value &answer, Comments newComments)
{
    // The answer's comments replace the ones held before.
    entity->commentList = std::move(newComments);
    RelatedProductGrid::Products products;
    for (const Value &item : answer["productList"].array()) products.push_back(productOf(item));
    productArray = std::move(products);
    // The grid takes no height without products. Otherwise the height comes from the grid for that
    // number of products.
    height = productArray.empty() ? 0 : RelatedProductGrid::height(productArray.size());
    initUI();
}

// The article -------------------------------------------------------------------------------------

void RPReportDetailViewController::initUI()
{
    // The web view is made once. Later calls to showDetail do not reload the page.
    if (webView1) return;
    webView1 = std::make_shared<platform::WebView>(
        QRectF(0, 0, platform::screen::width(), platform::screen::height()));
    webView1->setDelegate(std::dynamic_pointer_cast<platform::WebViewDelegate>(shared_from_this()));
    // The table scrolls the page; the page takes no touches itself.
    webView1->setUserInteractionEnabled(false);
    const QUrl address(model.content);
    // An address that fails isWebAddress is never loaded, and the web view stays blank.
    if (isWebAddress(address)) webView1->loadRequest(address);
}

void RPReportDetailViewController::webViewDidFinishLoad(platform::WebView &webView)
{
    const std::weak_ptr<RPReportDetailViewController> weak = sharedAs<RPReportDetailViewController>();
    // The script returns the body's height in pixels of the page. That height is kept and the
    // table is built. The answer is dropped if the screen is already gone.
    webView.evaluateJavaScript(QStringLiteral("document.body.offsetHeight;"), [weak](const Value &result) {
        const auto screen = weak.lock();
        if (!screen) return;
        screen->webviewheight = float(result.doubleValue());
        screen->createMainTableView();
    });
}

void RPReportDetailViewController::createMainTableView()
{
    // The table is created once, even if the page finishes loading again.
    if (tableView) return;
    createTable();
}

// The header: picture, page, products, comment heading ---------------------------------------------

double RPReportDetailViewController::headHeight() const { return platform::screen::width() * 2 / 3; }

double RPReportDetailViewController::pageBottom() const { return headHeight() + webviewheight; }

double RPReportDetailViewController::heightForHeader(platform::TableView &, int)
{
    // Each part of the header adds its height. For example, with a 250 cover, a 600 page, products
    // and comments, the total is 250 + 600 + 30 + kCommentHeadingHeight + the grid's height.
    return pageBottom() + (productArray.empty() ? 0 : kStripHeight) +
           (entity->commentList.empty() ? 0 : kCommentHeadingHeight) + height;
}

std::shared_ptr<View> RPReportDetailViewController::viewForHeader(platform::TableView &table, int section)
{
    // The header view is built once and reused on every later call.
    if (!backGround) buildBackGround();
    // The old heading is removed first, so repeated calls never stack headings.
    if (m_heading) m_heading->removeFromSuperview();
    m_heading.reset();
    if (!entity->commentList.empty()) {
        // The heading sits under the product grid when there is one, otherwise right under the
        // page.
        const double top = productCollectionView ? productCollectionView->bottom() : pageBottom();
        m_heading = commentHeading(top);
        backGround->addSubview(m_heading);
    }
    // The header's height is reset each time, since the comment list may have changed.
    backGround->setHeight(heightForHeader(table, section));
    hideLoadView();
    return backGround;
}

void RPReportDetailViewController::buildBackGround()
{
    const double w = platform::screen::width();
    const double head = headHeight();
    backGround = View::make(QRectF(0, 0, w, head));
    backGround->setBackgroundColor(smallviews::backdrop());
    picIV = platform::makeView<platform::ImageView>(QRectF(0, 0, w, head));
    // A bundled image shows while the cover loads.
    picIV->setImageWithURL(QUrl(model.bgImg), platform::Image::named("bigloading.jpg"));
    backGround->addSubview(picIV);
    backGround->addSubview(platform::makeView<platform::ImageView>(QRectF(0, head - 35, w, 35),
                                                                   platform::Image::named("jianbian")));
    const auto title = platform::makeView<platform::Label>(QRectF(5, head - 35, w, 35));
    title->setText(model.title);
    title->setTextColor(Qt::white);
    backGround->addSubview(title);
    // The web view is framed at the measured page height, under the cover.
    webView1->setFrame(QRectF(0, head, w, webviewheight));
    backGround->addSubview(webView1);
    if (!productArray.empty()) addProducts();
}

void RPReportDetailViewController::addProducts()
{
    const double w = platform::screen::width();
    // The strip starts where the page ends.
    firstSectionView = View::make(QRectF(0, pageBottom(), w, kStripHeight));
    firstSectionView->setBackgroundColor(smallviews::backdrop());
    const auto rule = View::make(QRectF(0, 0, w, 0.5));
    rule->setBackgroundColor(smallviews::lineGrey());
    firstSectionView->addSubview(rule);
    const auto label = platform::makeView<platform::Label>(QRectF(10, 5, w, 20));
    label->setFont(platform::Font::system(15));
    label->setText(QStringLiteral("相关商品"));
    firstSectionView->addSubview(label);
    backGround->addSubview(firstSectionView);

    const std::weak_ptr<RPReportDetailViewController> weak = sharedAs<RPReportDetailViewController>();
    // The grid reads productArray through this screen on every call, so it always sees the current
    // list. A tap opens the product's detail screen, and only while the screen exists.
    m_grid = std::make_shared<RelatedProductGrid>(
        [this]() -> const RelatedProductGrid::Products & { return productArray; },
        [weak](const RPReportProductModel &product) {
            if (const auto screen = weak.lock())
                SceneOpener::push(*screen, ProductDetailScene{product.productId, /*isFlash=*/false});
        });
    productCollectionView =
        RelatedProductGrid::makeView(QRectF(10, firstSectionView->bottom(), w - 20, height), m_grid);
    backGround->addSubview(productCollectionView);
}

// Comment rows ----------------------------------------------------------------------------------------

int RPReportDetailViewController::numberOfRows(platform::TableView &, int)
{
    // The paging decides how many of the loaded comments are shown as rows.
    return int(paging().shownCount(qint64(entity->commentList.size())));
}

std::shared_ptr<platform::TableViewCell> RPReportDetailViewController::cellForRow(
    platform::TableView &tableView, const platform::IndexPath &indexPath)
{
    // Rows index the comment list directly, in the same way as the comment screen.
    return RPProductCommentTableViewCell::dequeue(tableView, indexPath,
                                                  *entity->commentList[size_t(indexPath.row)]);
}

double RPReportDetailViewController::heightForRow(platform::TableView &, const platform::IndexPath &indexPath)
{
    // The row height comes from the cell, so it matches the card drawn for the same comment.
    return RPProductCommentTableViewCell::height(*entity->commentList[size_t(indexPath.row)]);
}

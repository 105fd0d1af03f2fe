/*
 * Runs the product report screen on top of ReportScreen. Each showDetail answer stores the
 * comments it brings, keeps the product list of the first answer only, and builds the table once.
 * The table has a products section under a lazily built header and a comments section whose row
 * count comes from paging(). Row heights are computed here without a cell, so heightForRow must
 * follow the product cell's layout. A product row tap pushes that product's detail scene; comment
 * rows and the comment heading come from the shared comment cell and heading helpers.
 */
#include "reports/RPReportProductViewController.h"

#include <QUrl>

#include "platform/media/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/records/RecordList.h"
#include "ui/shared/scenes/ProductDetailScene.h"

#include "reports/RPProductCommentTableViewCell.h"
#include "reports/RPReportProductTableViewCell.h"
#include "reports/ReportText.h"

using platform::Value;
using platform::View;

namespace {

// The product rows' reuse identifier, registered in createmaintableview.
const QString kProductCell = QStringLiteral("cell");
// Matches the product cell's recommend font size, so heights measured here use the same text size
// as the cell.
constexpr double kDescriptionFontSize = 16;

}  // namespace

void RPReportProductViewController::registerScene()
{
    SceneOpener::registerScreen<ReportProductScene, RPReportProductViewController>();
}

void RPReportProductViewController::takeInputs(const ReportProductScene &inputs)
{
    setDailyId(inputs.dailyId);
    // The pre-entity is the list row's record that opened this screen.
    setPreEntity(inputs.preEntity);
}

void RPReportProductViewController::viewDidLoad()
{
    RPBaseViewController::viewDidLoad();
    prepareReport();
    view()->setBackgroundColor(Qt::white);
}

void RPReportProductViewController::showDetail(const Value &answer, Comments newComments)
{
    // Products are read only while hasSections is false, that is, from the first answer. Later
    // answers replace only the comments.
    if (!hasSections) products = recordsWithArray<RPRepoet2model>(answer["productList"]);
    productComments = std::move(newComments);
    hasSections = true;
    createmaintableview();
}

void RPReportProductViewController::createmaintableview()
{
    // The table is built at most once; later answers reach here with it already made.
    if (tableView) return;
    createTable();
    tableView->registerClass<RPReportProductTableViewCell>(kProductCell);
    // The loading view goes away only once the table exists.
    hideLoadView();
}

// Sections ------------------------------------------------------------------------------------------

int RPReportProductViewController::numberOfRows(platform::TableView &, int section)
{
    // The comment rows are as many of the loaded comments as paging() lets show, given how many
    // are loaded.
    return section == Products ? int(products.size())
                               : int(paging().shownCount(qint64(productComments.size())));
}

std::shared_ptr<platform::TableViewCell> RPReportProductViewController::cellForRow(
    platform::TableView &tableView, const platform::IndexPath &indexPath)
{
    if (indexPath.section == CommentSection)
        return RPProductCommentTableViewCell::dequeue(tableView, indexPath,
                                                      *productComments[size_t(indexPath.row)]);
    auto cell = std::dynamic_pointer_cast<RPReportProductTableViewCell>(
        tableView.dequeueReusableCell(kProductCell, indexPath));
    // The badge number is one-based (row 0 shows "1") and must be set before initWithEntity reads
    // it.
    cell->setRow(QString::number(indexPath.row + 1));
    cell->initWithEntity(*products[size_t(indexPath.row)]);
    return cell;
}

double RPReportProductViewController::heightForRow(platform::TableView &,
                                                   const platform::IndexPath &indexPath)
{
    if (indexPath.section == CommentSection)
        return RPProductCommentTableViewCell::height(*productComments[size_t(indexPath.row)]);
    const double w = platform::screen::width();
    const double recommend =
        reporttext::height(products[size_t(indexPath.row)]->recommend, kDescriptionFontSize, w - 40);
    // Recomputes the card height without building a cell: the recommend height measured as the
    // cell does, the square picture of w − 20, and 167 for the rest. With w = 375 and a recommend
    // height of 40 this is 562.
    return recommend + (w - 20) + 157 + 10;
}

void RPReportProductViewController::didSelectRow(platform::TableView &, const platform::IndexPath &indexPath)
{
    // Taps on comment rows do nothing here.
    if (indexPath.section != Products) return;
    SceneOpener::push(*this,
                      ProductDetailScene{products[size_t(indexPath.row)]->productId, /*isFlash=*/false});
}

// Headers -------------------------------------------------------------------------------------------

double RPReportProductViewController::descriptionHeight() const
{
    // Measured at w − 20, the description label's width in buildHeadView.
    return reporttext::height(model.content2, kDescriptionFontSize, platform::screen::width() - 20);
}

double RPReportProductViewController::heightForHeader(platform::TableView &, int section)
{
    // The header is the picture (two thirds of the width), the description, and 30: 10 above the
    // text, 10 below it, and a 10-point grey separator. With w = 375 and a description of 60 this
    // is 340.
    if (section == Products) return descriptionHeight() + platform::screen::width() * 2 / 3 + 30;
    // The heading follows the comment count, not the comments loaded.
    return commentCount.intValue() != 0 ? kCommentHeadingHeight : 0;
}

std::shared_ptr<View> RPReportProductViewController::viewForHeader(platform::TableView &, int section)
{
    // With no comments there is no heading view, matching the zero height.
    if (section == CommentSection) return commentCount.intValue() != 0 ? commentHeading(0) : nullptr;
    // The header is built once and reused, so its description height is the one measured at the
    // first build.
    if (!backheadview) buildHeadView();
    return backheadview;
}

void RPReportProductViewController::buildHeadView()
{
    const double w = platform::screen::width();
    // The picture is two thirds as high as it is wide: 250 for w = 375.
    const double head = w * 2 / 3;
    const double d = descriptionHeight();
    backheadview = View::make(QRectF(0, 0, w, head + d + 30));
    const auto picture = platform::makeView<platform::ImageView>(QRectF(0, 0, w, head));
    picture->setImageWithURL(QUrl(model.bgImg));
    backheadview->addSubview(picture);
    // The shade runs from head − 49 to head + 1 over the picture's bottom, and the title is its
    // child, 20 from its top.
    const auto shade = platform::makeView<platform::ImageView>(QRectF(0, head - 49, w, 50),
                                                               platform::Image::named("jianbian"));
    picture->addSubview(shade);
    const auto title = platform::makeView<platform::Label>(QRectF(10, 20, w - 20, 20));
    title->setText(model.title);
    title->setTextColor(Qt::white);
    title->setFont(platform::Font::system(15));
    shade->addSubview(title);

    // The white band holds the description 10 points in, with 10 more below it.
    const auto band = View::make(QRectF(0, head, w, d + 20));
    band->setBackgroundColor(Qt::white);
    const auto description = platform::makeView<platform::Label>(QRectF(10, 10, w - 20, d));
    description->setText(model.content2);
    description->setTextColor(smallviews::softInk());
    description->setFont(platform::Font::system(kDescriptionFontSize));
    description->setNumberOfLines(0);
    band->addSubview(description);
    backheadview->addSubview(band);
    // The separator fills head + d + 20 to head + d + 30, the last 10 points of the header height.
    const auto separator = View::make(QRectF(0, head + d + 20, w, 10));
    separator->setBackgroundColor(smallviews::backdrop());
    backheadview->addSubview(separator);
}

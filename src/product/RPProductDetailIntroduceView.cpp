/*
 * Builds the product page's main table: pictures with the price and an optional offer, the
 * introduction with its tags, a few reviews, and a tab section whose rows follow m_state (1
 * pictures, 2 parameters, any other state none). The screen fills it through the initWith...
 * setters, none of which reloads the table, and nothing shows until initWithPicArr has handed over
 * a product. The tab header's buttons go through click, which switches the state, redraws the
 * header and tells the delegate; receiveState brings a state in from outside. Scrolling fades the
 * screen's custom bar, changes the top inset and tells the delegate whether the view has scrolled
 * past the introduction.
 */
#include "product/RPProductDetailIntroduceView.h"

#include <algorithm>

#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"

#include "ui/base/SmallViews.h"

#include "ui/shared/RPShopTagTableViewCell.h"

#include "product/RPNewProductCommentCell.h"
#include "product/RPProdeuctMarkdownTableViewCell.h"
#include "product/RPProductDetailCommentViewController.h"
#include "product/RPProductDetailImageTableViewCell.h"
#include "product/RPProductDetailPicsCell.h"
#include "product/RPProductDetailPriceCell.h"
#include "product/RPProductDetailSiftParamTableViewCell.h"
#include "product/RPShopIntroduceTableViewCell.h"
#include "product/RPShopJugeTopTableViewCell.h"

using platform::IndexPath;
using platform::TableView;

namespace {

// Reuse identifiers; kFillerCell is never registered, so tabCell builds that row by hand.
const QString kPicsCell = QStringLiteral("imgCell");
const QString kPriceCell = QStringLiteral("priCell");
const QString kOfferCell = QStringLiteral("markdownCell");
const QString kIntroCell = QStringLiteral("introCell");
const QString kTagCell = QStringLiteral("shopTagCell");
const QString kReviewTopCell = QStringLiteral("jugeTopCell");
const QString kReviewCell = QStringLiteral("comcell");
const QString kImageCell = QStringLiteral("bigImgCell");
const QString kParamCell = QStringLiteral("siftParamCell");
const QString kFillerCell = QStringLiteral("paramBaseCell");

constexpr double kPriceRow = 75;
constexpr double kOfferRow = 44;
constexpr double kReviewTopRow = 50;
constexpr double kParamRow = 40;
constexpr double kTinyHeader = 0.01;
// The top inset given once the bar is opaque, so rows start below the bar.
constexpr double kNavHeight = 64;

double screenHeight() { return platform::screen::height(); }
// Below this parameter height a filler row follows the parameters ...
double fillerLimit() { return screenHeight() - 150; }
// ... and below this one it fills the rest of the screen.
double fullFillerLimit() { return screenHeight() - 160; }

// Gives null when the cell dequeued under the identifier is not a Cell.
template <class Cell>
std::shared_ptr<Cell> dequeue(TableView &tableView, const QString &identifier, const IndexPath &indexPath)
{
    return std::dynamic_pointer_cast<Cell>(tableView.dequeueReusableCell(identifier, indexPath));
}

}  // namespace

std::shared_ptr<RPProductDetailIntroduceView> RPProductDetailIntroduceView::initWithFrame(const QRectF &frame)
{
    // Data source and delegate take the shared pointer, which exists only after construction, so
    // they are set here rather than in the constructor.
    auto view = std::make_shared<RPProductDetailIntroduceView>(Token(), frame);
    view->m_introduceTableView->setDataSource(view);
    view->m_introduceTableView->setDelegate(view);
    return view;
}

RPProductDetailIntroduceView::RPProductDetailIntroduceView(Token, const QRectF &frame) : View(frame)
{
    const double width = platform::screen::width();
    // Built once and handed out as the tab section's header on every reload.
    m_sectionView = platform::makeView<RPProductDetailSectionView>(QRectF(0, 0, width, kSectionViewHeight));
    m_sectionView->setBackgroundColor(Qt::white);
    m_sectionView->initWithSate(m_state);
    // Attached once: the header is handed out again on every reload.
    for (const auto &button : m_sectionView->btns())
        button->addAction([this](platform::Button &sender) { click(sender); });

    // The table fills the screen less 49 points, the bottom bar's height.
    m_introduceTableView = platform::makeView<TableView>(QRectF(0, 0, width, screenHeight() - 49));
    m_introduceTableView->setShowsVerticalScrollIndicator(false);
    m_introduceTableView->setBackgroundColor(smallviews::backdrop());
    m_introduceTableView->setSeparatorStyle(TableView::SeparatorStyle::None);
    m_introduceTableView->registerClass<RPProductDetailPicsCell>(kPicsCell);
    m_introduceTableView->registerClass<RPProductDetailPriceCell>(kPriceCell);
    m_introduceTableView->registerClass<RPProdeuctMarkdownTableViewCell>(kOfferCell);
    m_introduceTableView->registerClass<RPShopIntroduceTableViewCell>(kIntroCell);
    m_introduceTableView->registerClass<RPShopTagTableViewCell>(kTagCell);
    m_introduceTableView->registerClass<RPShopJugeTopTableViewCell>(kReviewTopCell);
    m_introduceTableView->registerClass<RPNewProductCommentCell>(kReviewCell);
    m_introduceTableView->registerClass<RPProductDetailImageTableViewCell>(kImageCell);
    m_introduceTableView->registerClass<RPProductDetailSiftParamTableViewCell>(kParamCell);
    addSubview(m_introduceTableView);
    // Never shown: a tag row used only to measure the tag row's height in heightForRow.
    m_tagSizer = std::make_shared<RPShopTagTableViewCell>(QRectF(0, 0, width, 44));
}

// Setters ------------------------------------------------------------------------------------------

void RPProductDetailIntroduceView::initWithinitWithCommentArr(
    const std::vector<std::shared_ptr<RPProductDetailCommentEntity>> &commentArr, const QString &productId,
    qint64 commentCount)
{
    // Only stored; the caller reloads the table.
    m_judgeArr = commentArr;
    m_productId = productId;
    m_commentCount = commentCount;
}

void RPProductDetailIntroduceView::initWithTagArr(
    const QStringList &tagArr, const std::vector<std::shared_ptr<RPProductDetailImageEntity>> &imageArr,
    const std::vector<std::shared_ptr<RPProductDetailParamEntity>> &paramsArr, double parCellHeight)
{
    m_tagArr = tagArr;
    m_imageArr = imageArr;
    m_paramsArr = paramsArr;
    m_parCellHeight = parCellHeight;
    // With a 667-point screen the limit is 507, so a parameter height of 300 leaves a 207-point
    // filler; at 507 or more the earlier m_parOtherHeight stays as it was.
    if (parCellHeight < fullFillerLimit()) m_parOtherHeight = fullFillerLimit() - parCellHeight;
}

void RPProductDetailIntroduceView::initWithPlusModel(const std::shared_ptr<RPProductPlusModel> &plusModel,
                                                     double top)
{
    m_plusModel = plusModel;
    m_top = top;
}

void RPProductDetailIntroduceView::initWithPicArr(
    const std::vector<std::shared_ptr<RPProductDetailPicEntity>> &picArr,
    const std::shared_ptr<RPProductDetailEntity> &model)
{
    m_picArr = picArr;
    m_detailmodel = model;
}

// Tabs ---------------------------------------------------------------------------------------------

void RPProductDetailIntroduceView::receiveState(qint64 state)
{
    // m_state is stored even when switchValue refuses the value, and then the table isn't
    // reloaded.
    m_state = state;
    switchValue(state);
    m_sectionView->initWithSate(state);
}

void RPProductDetailIntroduceView::switchValue(qint64 value)
{
    // Only 1 to 3 are accepted; anything else leaves the state and table untouched.
    if (value < 1 || value > 3) return;
    m_state = value;
    m_introduceTableView->reloadData();
}

void RPProductDetailIntroduceView::click(platform::Button &sender)
{
    // Each tab button's tag is the state it selects.
    switchValue(sender.tag());
    m_sectionView->initWithSate(m_state);
    if (const auto told = delegate.lock()) told->changSectionViewState(m_state);
}

void RPProductDetailIntroduceView::pushCommentVC()
{
    const auto screen = detailVC.lock();
    if (!screen || !screen->navigationController()) return;
    // A new review screen for this product, pushed on the detail screen's navigation stack.
    auto reviews = std::make_shared<RPProductDetailCommentViewController>();
    reviews->setProductId(m_productId);
    screen->navigationController()->pushViewController(reviews, true);
}

// Rows ---------------------------------------------------------------------------------------------

bool RPProductDetailIntroduceView::hasOffer() const { return m_plusModel && m_plusModel->hasOffer(); }

// Nothing to show until the screen has handed over a product.
int RPProductDetailIntroduceView::numberOfSections(TableView &) { return m_detailmodel ? SectionCount : 0; }

// Pictures has 2 rows, or 3 with an offer; Introduction has 1, or 2 with tags; Reviews has a
// header row plus one per review; the tab section follows the state.
int RPProductDetailIntroduceView::numberOfRows(TableView &, int section)
{
    switch (section) {
        case Pictures:
            return hasOffer() ? 3 : 2;
        case Introduction:
            return m_tagArr.isEmpty() ? 1 : 2;
        case Reviews:
            // Without reviews the section is empty, header row included.
            return m_judgeArr.empty() ? 0 : int(m_judgeArr.size()) + 1;
        default:
            if (m_state == 1) return imageRows();
            if (m_state == 2) return int(m_paramsArr.size()) + (hasParameterFiller() ? 1 : 0);
            return 0;
    }
}

int RPProductDetailIntroduceView::imageRows() const { return std::max(1, int(m_imageArr.size())); }

bool RPProductDetailIntroduceView::hasParameterFiller() const { return m_parCellHeight < fillerLimit(); }

void RPProductDetailIntroduceView::fillTags(RPShopTagTableViewCell &row) const
{
    // Filled the same way for the real row and for the sizer, so the measured height matches what
    // is drawn.
    SKTagView &cloud = *row.tagView();
    cloud.setPreferredMaxLayoutWidth(platform::screen::width());
    cloud.padding = platform::EdgeInsets{9, 12, 12, 12};
    cloud.insets = 10;
    cloud.lineSpace = 10;
    // Rows are reused, so the old tags are cleared before the new ones go in.
    cloud.removeAllTags();
    for (const QString &text : m_tagArr) {
        SKTag tag = SKTag::tagWithText(text);
        tag.textColor = smallviews::softInk();
        tag.fontSize = 14;
        tag.padding = platform::EdgeInsets{8, 10, 8, 10};
        tag.cornerRadius = 5;
        tag.borderWidth = 1;
        tag.enable = false;
        tag.borderColor = smallviews::tagFrameGold();
        tag.bgColor = smallviews::tagCream();
        cloud.addTag(tag);
    }
}

std::shared_ptr<platform::TableViewCell> RPProductDetailIntroduceView::cellForRow(TableView &tableView,
                                                                                  const IndexPath &indexPath)
{
    const RPProductDetailEntity &product = *m_detailmodel;
    switch (indexPath.section) {
        case Pictures:
            if (indexPath.row == 0) {
                auto cell = dequeue<RPProductDetailPicsCell>(tableView, kPicsCell, indexPath);
                cell->setBackgroundColor(Qt::red);
                cell->initWithPics(m_picArr);
                cell->initWithModel(product);
                return cell;
            }
            if (indexPath.row == 1) {
                auto cell = dequeue<RPProductDetailPriceCell>(tableView, kPriceCell, indexPath);
                cell->initWithEntity(product);
                return cell;
            } else {
                auto cell = dequeue<RPProdeuctMarkdownTableViewCell>(tableView, kOfferCell, indexPath);
                // This row only exists when hasOffer is true, so m_plusModel is set here.
                cell->initwithModel(*m_plusModel);
                return cell;
            }
        case Introduction:
            if (indexPath.row == 0) {
                auto cell = dequeue<RPShopIntroduceTableViewCell>(tableView, kIntroCell, indexPath);
                cell->initWithEntity(product);
                // The introduction's line is hidden when a tag row follows it.
                cell->lineView()->setHidden(!m_tagArr.isEmpty());
                return cell;
            } else {
                auto cell = dequeue<RPShopTagTableViewCell>(tableView, kTagCell, indexPath);
                cell->setBackgroundColor(smallviews::tagRowBrown());
                fillTags(*cell);
                return cell;
            }
        case Reviews:
            if (indexPath.row == 0) {
                auto cell = dequeue<RPShopJugeTopTableViewCell>(tableView, kReviewTopCell, indexPath);
                cell->moreBtn()->setHidden(false);
                cell->moreBtn()->setTitle(QStringLiteral("查看全部评论(%1)").arg(m_commentCount));
                // Actions are cleared before adding, so a reused header row doesn't open the
                // review screen more than once per tap.
                cell->moreBtn()->removeAllActions();
                cell->moreBtn()->addAction([this](platform::Button &) { pushCommentVC(); });
                return cell;
            } else {
                auto cell = dequeue<RPNewProductCommentCell>(tableView, kReviewCell, indexPath);
                cell->initWithEntity(*m_judgeArr[size_t(indexPath.row - 1)]);
                // The line under a review is hidden on row 2 and when the product's total is 1.
                cell->lineView()->setHidden(indexPath.row == 2 || m_commentCount == 1);
                return cell;
            }
        default:
            return tabCell(tableView, indexPath);
    }
}

std::shared_ptr<platform::TableViewCell> RPProductDetailIntroduceView::tabCell(TableView &tableView,
                                                                               const IndexPath &indexPath)
{
    if (m_state == 1) {
        auto cell = dequeue<RPProductDetailImageTableViewCell>(tableView, kImageCell, indexPath);
        if (m_imageArr.empty()) {
            const double width = platform::screen::width();
            cell->productIamgeView()->cancelImageLoad();
            cell->productIamgeView()->setFrame(QRectF(0, 0, width, width));
            cell->productIamgeView()->setImage(platform::Image::named(QStringLiteral("baseDog@2x.png")));
            cell->defaultImageView()->setHidden(true);
        } else {
            cell->initCellWithEntity(*m_imageArr[size_t(indexPath.row)]);
        }
        return cell;
    }
    // Parameter rows come first; a row past them is the filler.
    if (indexPath.row < int(m_paramsArr.size())) {
        auto cell = dequeue<RPProductDetailSiftParamTableViewCell>(tableView, kParamCell, indexPath);
        cell->initWithEntity(*m_paramsArr[size_t(indexPath.row)]);
        return cell;
    }
    // Dequeued without an index path, since the identifier isn't registered; a plain cell is made
    // when none is free.
    auto filler = tableView.dequeueReusableCell(kFillerCell);
    if (!filler) {
        filler = std::make_shared<platform::TableViewCell>();
        filler->setReuseIdentifier(kFillerCell);
    }
    filler->setBackgroundColor(smallviews::backdrop());
    filler->contentView()->setBackgroundColor(smallviews::backdrop());
    filler->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    return filler;
}

double RPProductDetailIntroduceView::heightForRow(TableView &, const IndexPath &indexPath)
{
    const double width = platform::screen::width();
    switch (indexPath.section) {
        case Pictures:
            return indexPath.row == 0 ? width : indexPath.row == 1 ? kPriceRow : kOfferRow;
        case Introduction:
            // The introduction's text height plus 65 points without tags or 50 with them.
            if (indexPath.row == 0)
                return m_detailmodel->getCommentHeight(platform::screen::width()) +
                       (m_tagArr.isEmpty() ? 65 : 50);
            // The sizer is filled with the current tags and its fitting height used, plus one
            // point.
            fillTags(*m_tagSizer);
            return m_tagSizer->fittingHeight() + 1;
        case Reviews:
            return indexPath.row == 0 ? kReviewTopRow : reviewHeight(indexPath.row);
        default:
            return tabHeight(indexPath.row);
    }
}

double RPProductDetailIntroduceView::reviewHeight(int row) const
{
    // With two reviews the rows are text + 70 and text + 80; with three, every review gets text +
    // 80.
    const double text = m_judgeArr[size_t(row - 1)]->getCommentHeight(platform::screen::width());
    // The first of two reviews keeps 10 points less below it.
    return text + (m_judgeArr.size() == 2 && row == 1 ? 70 : 80);
}

double RPProductDetailIntroduceView::tabHeight(int row) const
{
    // One picture or none gets the screen height less 150, matching the cell's own starting
    // height; several use each entity's cellHeight.
    if (m_state == 1)
        return m_imageArr.size() <= 1 ? screenHeight() - 150 : m_imageArr[size_t(row)]->cellHeight;
    if (row < int(m_paramsArr.size())) return kParamRow;
    // The filler is m_parOtherHeight while the parameters stay under fullFillerLimit, otherwise
    // one parameter row's height.
    return m_parCellHeight < fullFillerLimit() ? m_parOtherHeight : kParamRow;
}

double RPProductDetailIntroduceView::heightForHeader(TableView &, int section)
{
    // Only the tab section gets a real header; the others get a near-zero one.
    return section == Tab ? kSectionViewHeight : kTinyHeader;
}

double RPProductDetailIntroduceView::heightForFooter(TableView &, int) { return 0; }

std::shared_ptr<platform::View> RPProductDetailIntroduceView::viewForHeader(TableView &, int section)
{
    if (section != Tab) return platform::View::make(QRectF(0, 0, platform::screen::width(), kTinyHeader));
    // Redrawn with the current state each time it is handed out.
    m_sectionView->initWithSate(m_state);
    return m_sectionView;
}

// Scrolling ----------------------------------------------------------------------------------------

platform::View *RPProductDetailIntroduceView::customNav() const
{
    const auto screen = detailVC.lock();
    // Null once the detail screen is gone; the alpha steps below then do nothing.
    return screen ? screen->customNav.get() : nullptr;
}

void RPProductDetailIntroduceView::scrollViewDidScroll(platform::ScrollView &scrollView)
{
    platform::View *bar = customNav();
    // The bar's alpha is offset / m_top clamped to 0–1: with m_top 375, an offset of 187.5 gives
    // 0.5.
    const double y = scrollView.contentOffset().y();
    // At or past m_top the bar is opaque and a 64-point inset keeps rows below it; above, the
    // inset is removed.
    if (y >= m_top) {
        if (bar) bar->setAlpha(1);
        scrollView.setContentInset(platform::EdgeInsets{kNavHeight, 0, 0, 0});
    } else {
        scrollView.setContentInset(platform::EdgeInsets{});
    }
    // The delegate gets 1 once the offset reaches m_top + text height + 120, else 2: with m_top
    // 375 and text 100 the switch is at 595.
    const double productHeight =
        m_detailmodel ? m_detailmodel->getCommentHeight(platform::screen::width()) : 0;
    if (const auto told = delegate.lock())
        told->onOffDetailVCSectionView(scrollView.contentOffset().y() >= m_top + productHeight + 120 ? 1 : 2);
    // The bar fades in over the pictures and stays opaque beyond them.
    if (bar && m_top > 0) bar->setAlpha(std::clamp(scrollView.contentOffset().y() / m_top, 0.0, 1.0));
}

void RPProductDetailIntroduceView::scrollViewDidEndDecelerating(platform::ScrollView &scrollView)
{
    // The table reloads when scrolling stops deeper than 100 points above m_top.
    if (scrollView.contentOffset().y() > m_top - 100) m_introduceTableView->reloadData();
}

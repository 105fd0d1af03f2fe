/*
 * Checks the product-detail introduction table. The fixture puts the introduce view, 70 points
 * shorter than the screen, into a base view controller inside a navigation controller. It then
 * feeds the view reviews, detail pictures, parameters, an offer model and the product through its
 * init calls, and reloads and lays out. Tests read section row counts, row heights and cells from
 * the view's table, and switch the tab through the section buttons or receiveState. They also
 * scroll the table to check the custom bar's alpha, the content inset and what the view reports to
 * its delegate.
 */
#include "product/RPProductDetailIntroduceView.h"

#include "platform/ui/Animator.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"

#include "ui/shared/RPShopTagTableViewCell.h"

#include "product/ProductFixture.h"
#include "product/RPNewProductCommentCell.h"
#include "product/RPProductDetailCommentViewController.h"
#include "product/RPProductDetailImageTableViewCell.h"
#include "product/RPShopIntroduceTableViewCell.h"
#include "product/RPShopJugeTopTableViewCell.h"

using platform::IndexPath;
using Section = RPProductDetailIntroduceView;

namespace {

// Delegate double that keeps the last value passed to onOffDetailVCSectionView and every value
// passed to changSectionViewState, in call order. Tests can then check both the current switch
// visibility and how many state changes were reported.
class Switches : public RPProductDetailIntroduceViewDelegate {
public:
    void onOffDetailVCSectionView(qint64 onOff) override { shown = onOff; }
    void changSectionViewState(qint64 state) override { chosen.push_back(state); }
    // 0 until the view first reports; the scroll test expects 1 or 2 after each offset change.
    qint64 shown = 0;
    std::vector<qint64> chosen;
};

// What the screen hands the table after a load.
struct PageData {
    // "0" gives no offer row; the first test shows "1" adds one, while "", "0" and other text do
    // not.
    QString plusType = QStringLiteral("0");
    QStringList tags;
    int reviews = 0;
    qint64 reviewTotal = 0;
    int reviewCharacters = 1;
    int pictures = 2;
    QSize pictureSize{300, 600};
    int parameters = 3;
    QString recommend = QString(24, QChar(0x597d));  // one line at 15 points: 30
    // Passed as the second argument of initWithPlusModel; the scroll test treats it as the offset
    // where the bar becomes fully opaque.
    double top = 600;
};

class IntroduceViewTest : public ProductFixture {
protected:
    // detailVC and delegate are set before give so the first reload already has a screen and a
    // delegate to report to.
    void open(const PageData &data)
    {
        screen = std::make_shared<RPBaseViewController>();
        navigation = showInNavigation<platform::NavigationController>(screen);
        body = RPProductDetailIntroduceView::initWithFrame(QRectF(0, 0, 375, 667 - 70));
        body->detailVC = screen;
        body->delegate = switches;
        screen->view()->insertSubview(body, 0);
        give(data);
    }

    // Builds fresh entities on every call, so a second call replaces what the view showed;
    // reloadData and layoutIfNeeded at the end make row rects and cells match the new data.
    void give(const PageData &data)
    {
        std::vector<std::shared_ptr<RPProductDetailCommentEntity>> reviews;
        for (int i = 0; i < data.reviews; ++i) {
            auto review = std::make_shared<RPProductDetailCommentEntity>();
            // Review i gets reviewCharacters + 20 * i characters: with the default 1, two reviews
            // are 1 and 21 characters long, one line and two lines.
            review->content = QString(data.reviewCharacters + 20 * i, QChar(0x597d));
            reviews.push_back(review);
        }
        std::vector<std::shared_ptr<RPProductDetailImageEntity>> images;
        for (int i = 0; i < data.pictures; ++i)
            images.push_back(RPProductDetailImageEntity::initRPProductDetailImageEntityWithDic(
                Value::Object{{"imageUrl", missing("d.jpg")},
                              {"imageWidth", data.pictureSize.width()},
                              {"imageHeight", data.pictureSize.height()}},
                platform::screen::width()));
        std::vector<std::shared_ptr<RPProductDetailParamEntity>> parameters;
        for (int i = 0; i < data.parameters; ++i)
            parameters.push_back(std::make_shared<RPProductDetailParamEntity>());
        product = std::make_shared<RPProductDetailEntity>();
        product->recommend = data.recommend;
        product->postPrice = "0";
        body->initWithinitWithCommentArr(reviews, "1001", data.reviewTotal);
        // The parameter height is 40 per parameter: 3 parameters give 120, matching the 40-point
        // parameter rows in the tab test.
        body->initWithTagArr(data.tags, images, parameters, 40.0 * data.parameters);
        body->initWithPlusModel(
            RPProductPlusModel::initModelWithDic(Value::Object{{"plusType", data.plusType}}), data.top);
        body->initWithPicArr({}, product);
        table().reloadData();
        window().layoutIfNeeded();
    }

    platform::TableView &table() const { return *body->introduceTableView(); }
    double rowHeight(int section, int row) const
    {
        return table().rectForRow(IndexPath{section, row}).height();
    }
    // Scrolls the row to the top without animation and lays out so the row has a cell when
    // cellForRow is asked; the cast yields null if that row holds another cell class.
    template <class Cell>
    std::shared_ptr<Cell> cell(int section, int row)
    {
        table().scrollToRow(IndexPath{section, row}, platform::TableView::ScrollPosition::Top, false);
        window().layoutIfNeeded();
        return std::dynamic_pointer_cast<Cell>(table().cellForRow(IndexPath{section, row}));
    }

    std::shared_ptr<Switches> switches = std::make_shared<Switches>();
    std::shared_ptr<RPBaseViewController> screen;
    std::shared_ptr<platform::NavigationController> navigation;
    std::shared_ptr<RPProductDetailIntroduceView> body;
    std::shared_ptr<RPProductDetailEntity> product;
};

TEST_F(IntroduceViewTest, TheOfferAndTagRowsShowOnlyWhenThereIsOneAndTheIntroductionMakesRoom)
{
    open(PageData{});
    // The table is 618 high (667 - 49), not the 597 the view was created with.
    EXPECT_EQ(table().frame(), QRectF(0, 0, 375, 667 - 49));
    EXPECT_EQ(table().numberOfSections(), 4);
    EXPECT_EQ(table().numberOfRows(Section::Pictures), 2);
    // The first pictures row is as tall as the 375 screen is wide; the second is 75.
    EXPECT_EQ(rowHeight(Section::Pictures, 0), 375);
    EXPECT_EQ(rowHeight(Section::Pictures, 1), 75);
    EXPECT_EQ(table().numberOfRows(Section::Introduction), 1);
    // 30 is the one-line recommendation height from PageData; 65 is what the row adds around it
    // without an offer.
    EXPECT_EQ(rowHeight(Section::Introduction, 0), 30 + 65);
    EXPECT_FALSE(cell<RPShopIntroduceTableViewCell>(Section::Introduction, 0)->lineView()->isHidden());
    EXPECT_EQ(table().numberOfRows(Section::Reviews), 0) << "no reviews: no heading either";

    PageData offerAndTags;
    offerAndTags.plusType = "1";
    offerAndTags.tags = {"正品保障", "七天无理由退货"};
    give(offerAndTags);
    EXPECT_EQ(table().numberOfRows(Section::Pictures), 3);
    // An offer adds a third pictures row of 44 points and shrinks the introduction row's extra
    // height from 65 to 50, hiding its band.
    EXPECT_EQ(rowHeight(Section::Pictures, 2), 44);
    EXPECT_EQ(table().numberOfRows(Section::Introduction), 2);
    EXPECT_EQ(rowHeight(Section::Introduction, 0), 30 + 50);
    EXPECT_TRUE(cell<RPShopIntroduceTableViewCell>(Section::Introduction, 0)->lineView()->isHidden());
    // Two tags of 14-point text with padding 10 and 8 fit one line: 9 + 16.8 + 16 + 12, + 1.
    EXPECT_DOUBLE_EQ(rowHeight(Section::Introduction, 1), 9 + 16.8 + 16 + 12 + 1);
    const auto tags = cell<RPShopTagTableViewCell>(Section::Introduction, 1);
    ASSERT_EQ(tags->tagView()->tags().size(), 2u);
    EXPECT_FALSE(tags->tagView()->tags()[0].enable);
    EXPECT_EQ(tags->tagView()->padding, (platform::EdgeInsets{9, 12, 12, 12}));

    PageData noOffer;
    // Each of these three values leaves the pictures section at two rows, so only the offer case
    // adds the third row.
    for (const QString &plusType : {QString("0"), QString(""), QString("返回是NULL")}) {
        noOffer.plusType = plusType;
        give(noOffer);
        EXPECT_EQ(table().numberOfRows(Section::Pictures), 2) << plusType.toStdString();
    }
}

TEST_F(IntroduceViewTest, ReviewsGetTheHeadingWithTheTotalAndTheirSeparators)
{
    PageData one;
    one.reviews = 1;
    one.reviewTotal = 1;
    open(one);
    ASSERT_EQ(table().numberOfRows(Section::Reviews), 2);
    // Heading row 50, then the one-line review at 30 + 80.
    EXPECT_EQ(rowHeight(Section::Reviews, 0), 50);
    EXPECT_EQ(rowHeight(Section::Reviews, 1), 30 + 80);
    // With a single review whose total is also 1, the review's separator is hidden.
    EXPECT_TRUE(cell<RPNewProductCommentCell>(Section::Reviews, 1)->lineView()->isHidden());

    one.reviewTotal = 37;
    give(one);
    // The same single review with a total of 37 shows its separator, and the heading's button
    // shows the total.
    EXPECT_FALSE(cell<RPNewProductCommentCell>(Section::Reviews, 1)->lineView()->isHidden());
    const auto heading = cell<RPShopJugeTopTableViewCell>(Section::Reviews, 0);
    EXPECT_FALSE(heading->moreBtn()->isHidden());
    EXPECT_EQ(heading->moreBtn()->currentTitle(), "查看全部评论(37)");

    PageData two = one;
    two.reviews = 2;  // one line, then two lines
    give(two);
    ASSERT_EQ(table().numberOfRows(Section::Reviews), 3);
    // First review of two: one line, 30 + 70, separator shown; the last is two lines, 45 + 80,
    // separator hidden.
    EXPECT_EQ(rowHeight(Section::Reviews, 1), 30 + 70);
    EXPECT_EQ(rowHeight(Section::Reviews, 2), 45 + 80);
    EXPECT_FALSE(cell<RPNewProductCommentCell>(Section::Reviews, 1)->lineView()->isHidden());
    EXPECT_TRUE(cell<RPNewProductCommentCell>(Section::Reviews, 2)->lineView()->isHidden());

    // The button pushes the review list for product 1001, which asks /product/comment/v3; popping
    // and waiting for replies keeps no request running past the test.
    heading->moreBtn()->sendActions();
    advance(0.4);
    const auto reviews =
        std::dynamic_pointer_cast<RPProductDetailCommentViewController>(navigation->topViewController());
    ASSERT_TRUE(reviews);
    EXPECT_EQ(reviews->productId(), "1001");
    ASSERT_TRUE(waitForRequests("/product/comment/v3"));
    navigation->popViewController(false);
    ASSERT_TRUE(waitForReplies());
}

TEST_F(IntroduceViewTest, TheTabShowsDetailPicturesOrParametersWithAFillerBelowShortLists)
{
    struct Case {
        const char *name;
        double screenHeight;
        int pictures;
        int parameters;
        std::vector<double> pictureRows;
        std::vector<double> parameterRows;
    };
    // Two 300 x 600 pictures scaled to the 320 width are 600 * 320 / 300 = 640 high each. Zero or
    // one picture gives a single filler of height - 150. Parameters are 40 each, plus a filler of
    // height - 160 - 40 * count when they fall short: 5 give 568 - 160 - 200 = 208, 11 give 440
    // with no filler.
    const Case cases[] = {
        {"no pictures", 568, 0, 5, {568 - 150}, {40, 40, 40, 40, 40, 568 - 160 - 200}},
        {"one picture", 568, 1, 11, {568 - 150}, std::vector<double>(11, 40)},
        {"two pictures", 568, 2, 0, {640, 640}, {568 - 160}},
        {"480 high, 8 parameters", 480, 2, 8, {640, 640}, {40, 40, 40, 40, 40, 40, 40, 40, 40}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        useDevice(320, c.screenHeight);
        PageData data;
        data.pictures = c.pictures;
        data.parameters = c.parameters;
        open(data);
        std::vector<double> rows;
        for (int row = 0; row < table().numberOfRows(Section::Tab); ++row)
            rows.push_back(rowHeight(Section::Tab, row));
        EXPECT_EQ(rows, c.pictureRows);
        // State 2 shows the parameter rows; state 3 below leaves the tab section empty.
        body->receiveState(2);
        rows.clear();
        for (int row = 0; row < table().numberOfRows(Section::Tab); ++row)
            rows.push_back(rowHeight(Section::Tab, row));
        EXPECT_EQ(rows, c.parameterRows);
        body->receiveState(3);
        EXPECT_EQ(table().numberOfRows(Section::Tab), 0);
    }
    // With no pictures the single tab row is an image cell whose image view is a 320 square and
    // already holds an image.
    const auto placeholder = [this] {
        PageData none;
        none.pictures = 0;
        open(none);
        return cell<RPProductDetailImageTableViewCell>(Section::Tab, 0);
    }();
    EXPECT_EQ(placeholder->productIamgeView()->frame(), QRectF(0, 0, 320, 320));
    EXPECT_FALSE(placeholder->productIamgeView()->image().isNull()) << "baseDog";
}

TEST_F(IntroduceViewTest, EitherSwitchChoosesTheTabOnBoth)
{
    open(PageData{});
    EXPECT_EQ(body->state(), 1);
    // Tapping the second button both changes state and reports 2 to the delegate once.
    body->sectionView()->btns()[1]->sendActions();
    EXPECT_EQ(body->state(), 2);
    EXPECT_EQ(switches->chosen, std::vector<qint64>{2});
    EXPECT_TRUE(body->sectionView()->btns()[1]->isSelected());
    EXPECT_FALSE(body->sectionView()->btns()[0]->isSelected());
    advance(0.3);
    // After the 0.3 s slide the indicator sits at half the 375 width, under the second button.
    EXPECT_EQ(body->sectionView()->indicateView()->presentationFrame().left(), 375 / 2.0);
    EXPECT_EQ(table().numberOfRows(Section::Tab), 4) << "three parameters and the filler";

    // receiveState changes the tab and the buttons without telling the delegate back.
    body->receiveState(1);
    EXPECT_EQ(body->state(), 1);
    EXPECT_TRUE(body->sectionView()->btns()[0]->isSelected());
    EXPECT_EQ(switches->chosen.size(), 1u) << "the screen's own switch is not told back";
    // 7 is no tab, so the state stays 1.
    body->switchValue(7);
    EXPECT_EQ(body->state(), 1);
}

TEST_F(IntroduceViewTest, ScrollingFadesTheBarInAndShowsTheFixedSwitchPastTheIntroduction)
{
    PageData data;
    data.pictures = 30;
    open(data);
    const double top = 600;
    struct Case {
        double y;
        double alpha;
        double inset;
        qint64 shown;
    };
    // Alpha is y / top: 300 / 600 = 0.5, 100 / 600 = 1/6. The inset is 64 from y = top on. The
    // fixed switch shows (1) from top + 150 = 750, not at 749. The cases run in order, so the last
    // two also check that scrolling back hides it and drops the inset.
    for (const Case &c : {Case{top / 2, 0.5, 0, 2}, Case{top, 1, 64, 2}, Case{top + 30 + 119, 1, 64, 2},
                          Case{top + 30 + 120, 1, 64, 1}, Case{100, 1.0 / 6, 0, 2}, Case{0, 0, 0, 2}}) {
        SCOPED_TRACE(c.y);
        table().setContentOffset(QPointF(0, c.y));
        EXPECT_DOUBLE_EQ(screen->customNav->alpha(), c.alpha);
        EXPECT_EQ(table().contentInset().top, c.inset);
        EXPECT_EQ(switches->shown, c.shown);
    }
}

TEST_F(IntroduceViewTest, AFlingEndingPastTheIntroductionReloadsTheTable)
{
    PageData data;
    data.pictures = 30;
    open(data);
    data.tags = {"正品保障"};
    // 500 is top - 100 and leaves the table as it was; 501 reloads it, so the tag row set just
    // before appears.
    for (const double y : {600.0 - 100, 600.0 - 99}) {
        // New data that only a reload shows.
        body->initWithTagArr(data.tags, {}, {}, 0);
        table().setContentOffset(QPointF(0, y));
        body->scrollViewDidEndDecelerating(table());
        EXPECT_EQ(table().numberOfRows(Section::Introduction), y > 500 ? 2 : 1) << y;
    }
}

}  // namespace

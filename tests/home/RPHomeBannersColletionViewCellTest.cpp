/*
 * Exercises the home banner carousel cell: its screen-wide layout, the page views it builds from
 * banner records, its three-second auto-advance, what a tap opens for each pair of type fields,
 * and when a loaded picture fades in. banners builds records that differ only in their two type
 * fields and share one id and description, so each opened screen can be checked against those.
 * Every test except the orphan one uses a cell shown in the fixture's feed, so a tap can push onto
 * the feed's navigation stack.
 */
#include "home/RPHomeBannersColletionViewCell.h"

#include <QBuffer>
#include <QImage>

#include "platform/foundation/Dispatch.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ImageView.h"

#include "home/HomeCellFixture.h"

namespace {

const QString kRelaId = QStringLiteral("88");
const QString kDesc = QStringLiteral("http://127.0.0.1/activity.html");

// Every record gets the same id and description, so the tests check which kind of screen opened,
// not which banner opened it.
std::vector<std::shared_ptr<RPHomeBannerEntity>> banners(int count, const QString &type = QStringLiteral("1"),
                                                         const QString &newType = QStringLiteral("-1"))
{
    std::vector<std::shared_ptr<RPHomeBannerEntity>> list;
    for (int i = 0; i < count; ++i) {
        auto banner = std::make_shared<RPHomeBannerEntity>();
        banner->bannerType = type;
        banner->banerNewType = newType;
        banner->bannerRelaId = kRelaId;
        banner->bannerDesc = kDesc;
        list.push_back(std::move(banner));
    }
    return list;
}

class RPHomeBannersColletionViewCellTest : public HomeCellFixture {
protected:
    void SetUp() override
    {
        HomeCellFixture::SetUp();
        // The frame asked for is overridden: the first test sees the cell at full screen width,
        // with a height of 375 × 0.375 = 140.625.
        cell = showCell<RPHomeBannersColletionViewCell>(QRectF(0, 64, 100, 100));
    }

    std::shared_ptr<RPHomeBannersColletionViewCell> cell;
};

TEST_F(RPHomeBannersColletionViewCellTest, OneScreenWidePicturePagePerBannerAdvancingEveryThreeSeconds)
{
    EXPECT_EQ(cell->frame(), QRectF(0, 64, 375, 375 * 0.375));
    EXPECT_EQ(cell->cyclSV()->frame(), QRectF(0, 0, 375, 375 * 0.375));

    cell->initWithEntity(banners(3));
    const auto &carousel = *cell->cyclSV();
    EXPECT_EQ(carousel.pageControl()->numberOfPages(), 3);
    const auto &slots = carousel.contentViews();
    ASSERT_EQ(slots.size(), 3u);
    // There are three slots for the previous, current and next page, tagged with banner indexes.
    // At page 0 the middle slot is banner 0, the right slot is banner 1, and the left slot wraps
    // around to the last banner, 2.
    EXPECT_EQ(slots[1]->tag(), 0);
    EXPECT_EQ(slots[2]->tag(), 1);
    EXPECT_EQ(slots[0]->tag(), 2);
    EXPECT_EQ(slots[1]->frame().size(), QSizeF(375, 375 * 0.375));
    EXPECT_TRUE(slots[1]->isUserInteractionEnabled());

    // 3.4 seconds passes one three-second step but not a second one, so the carousel lands on page
    // 1.
    advance(3.4);
    EXPECT_EQ(carousel.currentPageIndex(), 1);
}

TEST_F(RPHomeBannersColletionViewCellTest, ARefillShowsTheNewBannersFromTheCurrentPage)
{
    cell->initWithEntity(banners(3));
    advance(3.5);
    // A refill after one step keeps page 1 instead of resetting to 0, so the next slot now shows
    // banner 2.
    cell->initWithEntity(banners(4));
    EXPECT_EQ(cell->cyclSV()->currentPageIndex(), 1);
    EXPECT_EQ(cell->cyclSV()->pageControl()->numberOfPages(), 4);
    EXPECT_EQ(cell->cyclSV()->contentViews()[2]->tag(), 2);

    // An empty list clears every slot and sets the page count to zero.
    cell->initWithEntity({});
    EXPECT_TRUE(cell->cyclSV()->contentViews().empty());
    EXPECT_EQ(cell->cyclSV()->pageControl()->numberOfPages(), 0);
}

TEST_F(RPHomeBannersColletionViewCellTest, ATappedBannerOpensWhatItsTypeSays)
{
    enum class Opens { Nothing, WebPage, Product, ReportArticle, ProductReport };
    struct Case {
        const char *type;
        const char *newType;
        Opens opens;
    };
    // With newType 0, type 2 opens a web page and type 1 opens a product. Type 0 opens nothing for
    // newType -1, an article report for 0, and a product report for (null) or 7. Type (null) with
    // newType 0 acts like 0, while types 3 and -1 open nothing.
    const Case cases[] = {
        {"2", "0", Opens::WebPage},
        {"1", "0", Opens::Product},
        {"0", "-1", Opens::Nothing},
        {"0", "0", Opens::ReportArticle},
        {"0", "(null)", Opens::ProductReport},
        {"0", "7", Opens::ProductReport},
        {"(null)", "0", Opens::ReportArticle},
        {"3", "0", Opens::Nothing},
        {"-1", "0", Opens::Nothing},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " / " + c.newType);
        // A fresh cell for each case keeps the page and state of the previous case from carrying
        // over.
        cell->removeFromSuperview();
        cell = showCell<RPHomeBannersColletionViewCell>();
        cell->initWithEntity(banners(3, QString::fromLatin1(c.type), QString::fromLatin1(c.newType)));
        // Dragging the first page to the right shows the last banner.
        dragContent(*cell->cyclSV()->scrollView(), QPointF(375, 0));
        ASSERT_EQ(cell->cyclSV()->currentPageIndex(), 2);
        // Discards the events recorded so far, so the check after the tap sees only the tap's own
        // events.
        events();

        // A tap acts on the current page, banner index 2, whose event counts from 1 and so reads
        // banner_3.
        ASSERT_TRUE(tap(cell->cyclSV().get()));

        // The banner's own events come first; a report opened records its own after them.
        EXPECT_EQ(events().mid(0, 2),
                  (QStringList{QStringLiteral("BannerClick"), QStringLiteral("New_Home_banner_3")}));
        switch (c.opens) {
            case Opens::Nothing:
                EXPECT_EQ(pushed(), nullptr);
                break;
            case Opens::WebPage: {
                const auto page = pushed<RPHtmlViewController>();
                ASSERT_NE(page, nullptr);
                EXPECT_EQ(page->bannerDesc(), kDesc);
                EXPECT_EQ(page->storyboardName(), QStringLiteral("Home"));
                break;
            }
            case Opens::Product: {
                const auto detail = pushed<RPProductDetailViewController>();
                ASSERT_NE(detail, nullptr);
                EXPECT_EQ(detail->productId(), kRelaId);
                EXPECT_EQ(detail->storyboardName(), QStringLiteral("Home"));
                break;
            }
            case Opens::ReportArticle: {
                const auto report = pushed<RPReportDetailViewController>();
                ASSERT_NE(report, nullptr);
                EXPECT_EQ(report->dailyId(), kRelaId);
                break;
            }
            case Opens::ProductReport: {
                const auto report = pushed<RPReportProductViewController>();
                ASSERT_NE(report, nullptr);
                EXPECT_EQ(report->dailyId(), kRelaId);
                break;
            }
        }
        // Returns to the feed, so that pushed in the next case sees only that case's screen.
        popToFeed();
    }
}

TEST_F(RPHomeBannersColletionViewCellTest, ACellWhoseFeedIsGoneOpensNothing)
{
    // This cell is never shown, and the controller handed to setSuperVC goes out of scope at the
    // block's end, leaving the cell no live controller to push from.
    auto orphan = platform::makeView<RPHomeBannersColletionViewCell>(QRectF());
    {
        auto gone = std::make_shared<platform::ViewController>();
        orphan->setSuperVC(gone);
    }
    orphan->initWithEntity(banners(1));
    // The tap action is called directly because the cell is in no window; the events are still
    // recorded, but nothing is pushed.
    orphan->cyclSV()->contentViewTapAction();
    EXPECT_EQ(events(), (QStringList{QStringLiteral("BannerClick"), QStringLiteral("New_Home_banner_1")}));
    EXPECT_EQ(pushed(), nullptr);
}

TEST_F(RPHomeBannersColletionViewCellTest, OnlyAPictureReadBackFromTheDiskCacheFadesIn)
{
    // An 8 by 4 red PNG served from a test route gives the loader a real picture to decode and
    // cache.
    QImage pixels(8, 4, QImage::Format_ARGB32);
    pixels.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    pixels.save(&buffer, "PNG");
    store.route(QStringLiteral("/banner.png"), TestReply::raw(200, "image/png", png));
    auto &loader = platform::ImageLoader::shared();
    // Points the shared loader's disk cache at the fixture's folder and empties its memory cache,
    // so the first load must come from the network.
    loader.setDataFolder(dataFolder());
    loader.clearMemory();

    auto list = banners(1);
    list[0]->bannerImageUrl = store.url(QStringLiteral("/banner.png"));
    const auto showBanner = [&] {
        cell->initWithEntity(list);
        auto page = std::dynamic_pointer_cast<platform::ImageView>(cell->cyclSV()->contentViews().at(1));
        // Each refill pumps the event loop until the middle slot, which is the current page, holds
        // a picture.
        EXPECT_TRUE(pumpUntil([&] { return !page->image().isNull(); }));
        return page;
    };

    // From the network, then from memory: shown at once.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(showBanner()->presentationAlpha(), 1.0);

    platform::dispatch::drain();  // the disk copy is written after the picture is shown
    // Emptying memory after the disk write leaves only the disk copy, and that is the one source
    // that fades in.
    loader.clearMemory();
    const auto fromDisk = showBanner();
    // The model alpha is already 1 while the shown alpha starts at 0, so the fade is an animation
    // rather than a change of state.
    EXPECT_EQ(fromDisk->presentationAlpha(), 0.0);
    EXPECT_EQ(fromDisk->alpha(), 1.0);
    // The fade is partway through at 0.1 seconds and done by 0.25, so it lasts longer than 0.1 and
    // at most 0.25 seconds.
    advance(0.1);
    EXPECT_GT(fromDisk->presentationAlpha(), 0.0);
    EXPECT_LT(fromDisk->presentationAlpha(), 1.0);
    advance(0.15);
    EXPECT_EQ(fromDisk->presentationAlpha(), 1.0);

    // Resets the shared loader so that later tests neither read this folder nor find this picture
    // in memory.
    loader.setDataFolder(QString());
    loader.clearMemory();
}

}  // namespace

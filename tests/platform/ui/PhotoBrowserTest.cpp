/*
 * Checks PhotoBrowser presented from `presenter` in the fixture's window, with three photos served
 * by a TestStore: red, green delayed by 300, and blue. Each photo is an address plus an optional
 * view whose picture is shown until the photo arrives. Tests advance 0.4 so the presentation
 * finishes. They then check the paging scroll view, the one-based counter and deletion.
 */
#include "platform/ui/PhotoBrowser.h"

#include "platform/foundation/Dispatch.h"
#include "platform/media/ImageLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScreenFixture.h"
#include "platform/ui/ScrollView.h"

#include "support/Gestures.h"
#include "support/PictureBytes.h"
#include "support/Pump.h"
#include "support/TestStore.h"

using namespace platform;

namespace {

class PhotoBrowserTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        ImageLoader::shared().setDataFolder(QString());
        ImageLoader::shared().clearMemory();
        store.route("/red.png", TestReply::raw(200, "image/png", pictureBytes(Qt::red)));
        store.route("/blue.png", TestReply::raw(200, "image/png", pictureBytes(Qt::blue)));
        store.route("/slow.png", TestReply::raw(200, "image/png", pictureBytes(Qt::green)).delayed(300));
        window->setRootViewController(presenter);
    }

    void TearDown() override
    {
        // Pending loads, including the delayed one, are cancelled and queued work is run before
        // the base fixture tears down.
        ImageLoader::shared().cancelAll();
        dispatch::drain();
        ScreenFixture::TearDown();
    }

    std::vector<PhotoBrowser::Photo> photos(const std::shared_ptr<View> &source = nullptr)
    {
        // Only the slow middle photo carries the source view, so it alone has a thumbnail to show
        // while loading.
        return {{QUrl(store.url("/red.png")), {}},
                {QUrl(store.url("/slow.png")), source},
                {QUrl(store.url("/blue.png")), {}}};
    }

    static QColor shown(const ImageView &view)
    {
        return view.image().isNull() ? QColor() : view.image().pixels().pixelColor(0, 0);
    }

    TestStore store;
    std::shared_ptr<ViewController> presenter = std::make_shared<ViewController>();
};

TEST_F(PhotoBrowserTest, OpensFullScreenOnTheChosenPhotoWithItsThumbnailUntilItArrives)
{
    QImage yellow(4, 4, QImage::Format_ARGB32);
    yellow.fill(Qt::yellow);
    auto thumbnail = makeView<ImageView>(QRectF(0, 0, 50, 50), Image(yellow));
    // Opening on index 1 puts the page offset at one screen width (375) and the counter at "2/3".
    const auto browser = PhotoBrowser::show(*presenter, photos(thumbnail), 1);
    advance(0.4);
    ASSERT_TRUE(browser);
    EXPECT_EQ(presenter->presentedViewController(), browser.get());
    EXPECT_EQ(browser->view()->backgroundColor(), QColor(Qt::black));
    EXPECT_EQ(browser->pages()->contentSize(), QSizeF(3 * 375, 667));
    EXPECT_EQ(browser->pages()->contentOffset(), QPointF(375, 0));
    EXPECT_EQ(browser->counter()->text(), "2/3");
    EXPECT_EQ(browser->photoViews()[1]->frame(), QRectF(375, 0, 375, 667));
    EXPECT_EQ(shown(*browser->photoViews()[1]), QColor(Qt::yellow));
    // The yellow thumbnail shows until the green picture arrives after its 300 delay.
    ASSERT_TRUE(pumpUntil([&] { return shown(*browser->photoViews()[1]) == QColor(Qt::green); }));
}

TEST_F(PhotoBrowserTest, ASwipeMovesToTheNextPhotoAndATapClosesIt)
{
    const auto browser = PhotoBrowser::show(*presenter, photos(), 0);
    advance(0.4);
    // Dragging left past half a page and then settling lands on the next page at 375.
    dragContent(*browser->pages(), QPointF(-300, 0), QPointF(-800, 0));
    browser->pages()->finishDeceleration();
    EXPECT_EQ(browser->pages()->contentOffset(), QPointF(375, 0));
    EXPECT_EQ(browser->currentIndex(), 1);
    EXPECT_EQ(browser->counter()->text(), "2/3");

    // A tap in the middle of the screen closes the browser. Its photo views still receive the slow
    // picture afterwards.
    window->touch(QPointF(187, 300));
    advance(0.4);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    ASSERT_TRUE(pumpUntil([&] { return shown(*browser->photoViews()[1]) == QColor(Qt::green); }));
}

TEST_F(PhotoBrowserTest, AnIndexOutsideTheListIsKeptWithinItAndNoPhotosOpenNothing)
{
    // An index past the end becomes the last (2) and a negative one becomes 0. An empty list
    // returns null and presents nothing.
    EXPECT_EQ(PhotoBrowser(photos(), 7).currentIndex(), 2);
    EXPECT_EQ(PhotoBrowser(photos(), -1).currentIndex(), 0);
    EXPECT_EQ(PhotoBrowser::show(*presenter, {}, 0), nullptr);
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
}

// A browser that may delete deletes the photo shown, tells which one it was in the list as it came, shows the
// next (or, after the last, the one before) and closes once none is left.
TEST_F(PhotoBrowserTest, AnEditingBrowserDeletesThePhotoShownAndClosesWhenNoneIsLeft)
{
    std::vector<int> deleted;
    const auto browser =
        PhotoBrowser::show(*presenter, photos(), 2, [&deleted](int index) { deleted.push_back(index); });
    advance(0.4);
    ASSERT_TRUE(browser->deleteButton());
    EXPECT_FALSE(PhotoBrowser(photos(), 0).deleteButton())
        << "without a delete action there is no delete button";

    browser->deleteButton()->sendActions();
    EXPECT_EQ(browser->currentIndex(), 1);
    EXPECT_EQ(browser->counter()->text(), "2/2");
    EXPECT_EQ(browser->pages()->contentOffset(), QPointF(375, 0));
    browser->deleteCurrentPhoto();
    EXPECT_EQ(browser->counter()->text(), "1/1");
    EXPECT_EQ(presenter->presentedViewController(), browser.get());
    browser->deleteCurrentPhoto();
    // Lets the dismissal animation finish before checking that nothing is presented.
    advance(0.4);
    EXPECT_EQ(deleted, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
}

}  // namespace

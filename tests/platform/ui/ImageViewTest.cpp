/*
 * Checks that ImageView loads pictures by address through the shared ImageLoader, with replies
 * served by a TestStore. Each test starts with a manual clock, an empty data folder and a cleared
 * memory cache, so no picture is found in a cache left by an earlier test. The helper `show`
 * starts a load with a gray placeholder. It records in a shared Completed whether the completion
 * ran, from which source, and whether the view already showed the delivered picture when it ran.
 * Tests pump the event loop until a condition holds and compare the colour of the top-left pixel.
 */
#include "platform/ui/ImageView.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Dispatch.h"

#include "support/PictureBytes.h"
#include "support/Printers.h"
#include "support/Pump.h"
#include "support/TestStore.h"

using platform::Clock;
using platform::Image;
using platform::ImageLoader;
using platform::ImageSource;
using platform::ImageView;
using platform::makeView;
using ContentMode = platform::ImageView::ContentMode;

namespace {

// Pixels are device pixels and the scale divides them into points, so {40, 40} at scale 2 is 20 ×
// 20 points.
Image solid(const QColor &colour, QSize pixels = {4, 4}, double scale = 1)
{
    QImage image(pixels, QImage::Format_ARGB32);
    image.fill(colour);
    return Image(image, scale);
}

// A null image gives an invalid QColor, which compares unequal to every real colour, so an empty
// view never matches a picture.
QColor colourOf(const Image &image) { return image.isNull() ? QColor() : image.pixels().pixelColor(0, 0); }

// Filled in one assignment by the completion in `show`. It keeps its defaults, with done false,
// when the completion never runs, and the stale-address and destroyed-view tests rely on that.
struct Completed {
    bool done = false;
    ImageSource source = ImageSource::None;
    // True when the view already displayed the delivered picture at the moment the completion ran,
    // or when the delivered picture is null.
    bool imageShownFirst = false;
};

class ImageViewTest : public ::testing::Test {
protected:
    // With the clock manual, time moves only when a test advances it. With no data folder and an
    // emptied memory cache, the first load of an address has to come from the network.
    void SetUp() override
    {
        Clock::shared().setManual(true);
        ImageLoader::shared().setDataFolder(QString());
        ImageLoader::shared().clearMemory();
        m_store.route(QStringLiteral("/red.png"), TestReply::raw(200, "image/png", pictureBytes(Qt::red)));
        m_view = makeView<ImageView>(QRectF(0, 0, 40, 40));
    }
    // The view is released before the dispatch queue is drained, so any work still queued runs
    // with no view to reach.
    void TearDown() override
    {
        m_view.reset();
        platform::dispatch::drain();
    }

    QUrl url(const QString &path) const { return QUrl(m_store.url(path)); }

    // The Completed is shared so the completion can write to it after this call returns. The
    // lambda holds `view` by reference, so the view must outlive any completion that can still
    // run.
    std::shared_ptr<Completed> show(ImageView &view, const QString &path)
    {
        auto completed = std::make_shared<Completed>();
        view.setImageWithURL(
            url(path), m_placeholder,
            [completed, &view](const Image &image, ImageSource source, const QUrl &) {
                *completed = {true, source, image.isNull() || colourOf(view.image()) == colourOf(image)};
            });
        return completed;
    }

    TestStore m_store;
    std::shared_ptr<ImageView> m_view;
    const Image m_placeholder = solid(Qt::gray);
};

TEST_F(ImageViewTest, ShowsThePlaceholderThenThePictureBeforeTheCompletionRuns)
{
    const auto completed = show(*m_view, QStringLiteral("/red.png"));
    // The placeholder is in place synchronously, before any reply has arrived.
    EXPECT_EQ(colourOf(m_view->image()), QColor(Qt::gray));
    ASSERT_TRUE(pumpUntil([&] { return completed->done; }));
    EXPECT_EQ(completed->source, ImageSource::Network);
    EXPECT_TRUE(completed->imageShownFirst);
    EXPECT_EQ(colourOf(m_view->image()), QColor(Qt::red));
}

TEST_F(ImageViewTest, AFailedOrEmptyAddressLeavesThePlaceholder)
{
    // An unknown path answers with a failure and an empty QString gives an empty QUrl. Both must
    // still run the completion and keep the gray placeholder.
    for (const QString &path : {QStringLiteral("/absent.png"), QString()}) {
        SCOPED_TRACE(path.toStdString());
        auto completed = std::make_shared<bool>(false);
        const QUrl address = path.isEmpty() ? QUrl() : url(path);
        m_view->setImageWithURL(address, m_placeholder,
                                [completed](const Image &, ImageSource, const QUrl &) { *completed = true; });
        ASSERT_TRUE(pumpUntil([&] { return *completed; }));
        EXPECT_EQ(colourOf(m_view->image()), QColor(Qt::gray));
    }
}

TEST_F(ImageViewTest, APictureInMemoryIsShownAtOnce)
{
    auto warm = std::make_shared<bool>(false);
    ImageLoader::shared().load(url(QStringLiteral("/red.png")),
                               [warm](const Image &, ImageSource, const QUrl &) { *warm = true; });
    ASSERT_TRUE(pumpUntil([&] { return *warm; }));

    // The loader already holds the picture in memory, so the completion runs inside
    // setImageWithURL and no pumping is needed.
    const auto completed = show(*m_view, QStringLiteral("/red.png"));
    EXPECT_TRUE(completed->done);
    EXPECT_EQ(completed->source, ImageSource::MemoryCache);
    EXPECT_EQ(colourOf(m_view->image()), QColor(Qt::red));
}

TEST_F(ImageViewTest, APictureOfAnAddressSetEarlierIsIgnored)
{
    // The reply is delayed by 100, so the later request for /red.png finishes first. When
    // /slow.png finally arrives, it belongs to an address the view no longer wants.
    m_store.route(QStringLiteral("/slow.png"),
                  TestReply::raw(200, "image/png", pictureBytes(Qt::blue)).delayed(100));
    const auto stale = show(*m_view, QStringLiteral("/slow.png"));
    const auto current = show(*m_view, QStringLiteral("/red.png"));
    ASSERT_TRUE(pumpUntil([&] { return current->done; }));

    // Let the earlier address finish loading for someone else; the view must not take it.
    auto other = std::make_shared<bool>(false);
    // Asking for the same address again drives the slow request to completion on behalf of another
    // caller.
    ImageLoader::shared().load(url(QStringLiteral("/slow.png")),
                               [other](const Image &, ImageSource, const QUrl &) { *other = true; });
    ASSERT_TRUE(pumpUntil([&] { return *other; }));
    EXPECT_FALSE(stale->done);
    EXPECT_EQ(colourOf(m_view->image()), QColor(Qt::red));
    EXPECT_EQ(m_view->imageUrl(), url(QStringLiteral("/red.png"))) << "the view tells what it shows";

    m_view->setImage(m_placeholder);
    EXPECT_TRUE(m_view->imageUrl().isEmpty()) << "a picture set directly has no address";
}

TEST_F(ImageViewTest, AViewDestroyedWhileLoadingIsLeftAlone)
{
    // A separate view, so the fixture's view is unaffected when this one is released mid-load.
    auto doomed = makeView<ImageView>(QRectF(0, 0, 10, 10));
    const auto completed = show(*doomed, QStringLiteral("/red.png"));
    doomed.reset();
    auto other = std::make_shared<bool>(false);
    // Loading the same address for another caller lets the pending request finish; the released
    // view's completion must not run.
    ImageLoader::shared().load(url(QStringLiteral("/red.png")),
                               [other](const Image &, ImageSource, const QUrl &) { *other = true; });
    ASSERT_TRUE(pumpUntil([&] { return *other; }));
    EXPECT_FALSE(completed->done);
}

// A picture is asked for at the size the view shows it, and asked for again, without a second
// completion, when the view comes to need more pixels than it got.
TEST_F(ImageViewTest, ThePictureIsDecodedForTheBoundsAndAgainWhenTheyNeedMore)
{
    // The view is 40 × 40, so the first decode yields 40 × 40 pixels while the image still reports
    // its full 200 × 200 points.
    m_store.route(QStringLiteral("/photo.png"),
                  TestReply::raw(200, "image/png", pictureBytes(Qt::red, {200, 200})));
    int completions = 0;
    m_view->setImageWithURL(url(QStringLiteral("/photo.png")), m_placeholder,
                            [&](const Image &, ImageSource, const QUrl &) { ++completions; });
    ASSERT_TRUE(pumpUntil([&] { return completions == 1; }));
    EXPECT_EQ(m_view->image().pixels().size(), QSize(40, 40));
    EXPECT_EQ(m_view->image().size(), QSizeF(200, 200));

    struct Step {
        const char *name;
        QSizeF bounds;
        ContentMode mode;
        QSize pixels;
    };
    // Steps build on each other. Growing to 100 × 60 needs 100 × 60 pixels. Shrinking to 20 × 20
    // keeps the larger decode already held. AspectFill of the square picture into 100 × 60 scales
    // by max(100/200, 60/200) = 0.5, so 100 × 100. Center draws at its own size, so 200 × 200.
    for (const Step &step :
         {Step{"grown", {100, 60}, ContentMode::ScaleToFill, {100, 60}},
          Step{"shrunk: what it has will do", {20, 20}, ContentMode::ScaleToFill, {100, 60}},
          Step{"filling", {100, 60}, ContentMode::AspectFill, {100, 100}},
          Step{"centred at its own size", {100, 60}, ContentMode::Center, {200, 200}}}) {
        SCOPED_TRACE(step.name);
        m_view->setFrame(QRectF(QPointF(), step.bounds));
        m_view->setContentMode(step.mode);
        m_view->layoutIfNeeded();
        EXPECT_TRUE(pumpUntil([&] { return m_view->image().pixels().size() == step.pixels; }, 2000));
    }
    EXPECT_EQ(completions, 1);
    // The first load plus one new request each for growing, filling and centring.
    EXPECT_EQ(m_store.requests(QStringLiteral("/photo.png")).size(), 4u);  // none for the shrinking
}

TEST_F(ImageViewTest, ContentModesPlaceThePictureInTheBounds)
{
    struct Case {
        ContentMode mode;
        QRectF rect;
    };
    // The bounds are 100 × 50 and the picture is 20 × 20 points. AspectFit scales by min(5, 2.5) =
    // 2.5 to 50 × 50, centred at x = 25. AspectFill scales by 5 to 100 × 100 at y = (50 − 100) / 2
    // = −25. Center gives (100 − 20) / 2 = 40 and (50 − 20) / 2 = 15. Rects are in the view's own
    // coordinates, so the frame origin of 10, 10 does not appear.
    const Case cases[] = {
        {ContentMode::ScaleToFill, {0, 0, 100, 50}},
        {ContentMode::AspectFit, {25, 0, 50, 50}},
        {ContentMode::AspectFill, {0, -25, 100, 100}},
        {ContentMode::Center, {40, 15, 20, 20}},
    };
    const auto view =
        makeView<ImageView>(QRectF(10, 10, 100, 50), solid(Qt::red, {40, 40}, 2));  // 20 × 20 points
    // The fitted size is the picture's size in points, here with an empty proposed size.
    EXPECT_EQ(view->sizeThatFits(QSizeF()), QSizeF(20, 20));
    for (const Case &c : cases) {
        view->setContentMode(c.mode);
        EXPECT_EQ(view->imageRect(), c.rect) << static_cast<int>(c.mode);
    }
    // With no picture there is nothing to place, so the rect is empty.
    view->setImage(Image());
    EXPECT_TRUE(view->imageRect().isEmpty());
}

TEST_F(ImageViewTest, DrawsItsPictureAndLetsTouchesThrough)
{
    const auto view = makeView<ImageView>(QRectF(0, 0, 10, 10), solid(Qt::green));
    // A 4 × 4 picture centred in 10 × 10 covers pixels 3 to 6. The centre pixel is green and the
    // corner shows the white canvas.
    view->setContentMode(ContentMode::Center);
    // User interaction is off by default, which is how touches pass through to what lies below.
    EXPECT_FALSE(view->isUserInteractionEnabled());

    QImage canvas(10, 10, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    view->render(painter);
    painter.end();
    EXPECT_EQ(canvas.pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(canvas.pixelColor(1, 1), QColor(Qt::white));
}

}  // namespace

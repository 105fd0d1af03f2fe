/*
 * Drives ImageLoader end to end against a local TestStore. The shared Clock is set to manual, so
 * time-outs come only when a test advances it. Each load goes through loadUrl, which gives the
 * loader a callback that fills a shared Delivery in one assignment and flags a second completion.
 * Tests pump the event loop until the delivery is done, then check where the picture came from
 * (network, memory cache or disk cache under the temporary data folder). The requests the store
 * recorded show how many downloads really happened.
 */
#include "platform/media/ImageLoader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Dispatch.h"
#include "platform/media/ImageFetch.h"

#include "support/PictureBytes.h"
#include "support/Printers.h"
#include "support/Pump.h"
#include "support/TestStore.h"

using platform::Clock;
using platform::Image;
using platform::ImageLoader;
using platform::ImageSource;

namespace platform {
// Lets gtest print an ImageSource by name in failure messages; the array's order must follow the
// enum's values.
inline void PrintTo(ImageSource source, std::ostream *out)
{
    static const char *const names[] = {"None", "Network", "DiskCache", "MemoryCache"};
    *out << names[static_cast<int>(source)];
}
}  // namespace platform

namespace {

// Shared by pointer with the loader's callback, so a completion that arrives after the test has
// moved on still writes to live memory.
struct Delivery {
    bool done = false;
    Image image;
    ImageSource source = ImageSource::None;
    QUrl url;
};

class ImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the clock manual, a stalled fetch times out only through Clock::shared().advance,
        // as the time-out test does.
        Clock::shared().setManual(true);
        // Every test starts with /red.png answering a red PNG; a test may route it again.
        m_store.route(QStringLiteral("/red.png"), TestReply::raw(200, "image/png", pictureBytes(Qt::red)));
        m_loader = makeLoader();
    }
    void TearDown() override
    {
        // The loader is destroyed first, then queued dispatched work is run. Both happen before
        // the fixture's members, the temporary folder among them, are destroyed.
        m_loader.reset();
        platform::dispatch::drain();
    }

    std::unique_ptr<ImageLoader> makeLoader() const
    {
        // A fresh loader over the same data folder stands for a restarted app, which finds the
        // earlier disk cache but an empty memory cache.
        auto loader = std::make_unique<ImageLoader>();
        loader->setDataFolder(m_data.path());
        return loader;
    }

    QUrl url(const QString &path) const { return QUrl(m_store.url(path)); }

    std::shared_ptr<Delivery> load(const QString &path, ImageLoader::Options options = {},
                                   ImageLoader *loader = nullptr)
    {
        return loadUrl(url(path), options, loader);
    }

    std::shared_ptr<Delivery> loadUrl(const QUrl &address, ImageLoader::Options options = {},
                                      ImageLoader *loader = nullptr)
    {
        auto delivery = std::make_shared<Delivery>();
        // The ticket of the latest load is kept so a test can cancel exactly that request.
        m_lastTicket = (loader != nullptr ? *loader : *m_loader)
                           .load(
                               address,
                               [delivery](const Image &image, ImageSource source, const QUrl &from) {
                                   // A second call would mean the loader completed one request
                                   // twice.
                                   EXPECT_FALSE(delivery->done) << "completed twice";
                                   *delivery = {true, image, source, from};
                               },
                               options);
        return delivery;
    }

    static bool wait(const std::shared_ptr<Delivery> &delivery)
    {
        // Returns false if pumpUntil gives up before the callback has run.
        return pumpUntil([&] { return delivery->done; });
    }

    // Counts what reached the store, that is, real downloads and not cache hits.
    qsizetype requestsTo(const QString &path) const { return m_store.requests(path).size(); }

    QTemporaryDir m_data;
    TestStore m_store;
    std::unique_ptr<ImageLoader> m_loader;
    ImageLoader::Ticket m_lastTicket = 0;
};

TEST_F(ImageLoaderTest, ReportsNetworkThenMemoryThenDiskAndTheDiskSurvivesARestart)
{
    const auto first = load(QStringLiteral("/red.png"));
    EXPECT_FALSE(first->done);  // a download never completes inside load()
    ASSERT_TRUE(wait(first));
    EXPECT_EQ(first->source, ImageSource::Network);
    EXPECT_EQ(first->url, url(QStringLiteral("/red.png")));
    ASSERT_FALSE(first->image.isNull());
    EXPECT_EQ(first->image.pixels().pixelColor(0, 0), QColor(Qt::red));

    const auto fromMemory = load(QStringLiteral("/red.png"));
    EXPECT_TRUE(fromMemory->done);  // at once, as the phone does
    EXPECT_EQ(fromMemory->source, ImageSource::MemoryCache);

    platform::dispatch::drain();  // the disk copy is written after the delivery
    m_loader->clearMemory();
    const auto fromDisk = load(QStringLiteral("/red.png"));
    ASSERT_TRUE(wait(fromDisk));
    EXPECT_EQ(fromDisk->source, ImageSource::DiskCache);
    EXPECT_EQ(fromDisk->image.pixels().pixelColor(0, 0), QColor(Qt::red));

    const auto restarted = makeLoader();
    // The restarted loader has no memory cache, so only the disk copy can answer it.
    const auto afterRestart = load(QStringLiteral("/red.png"), {}, restarted.get());
    ASSERT_TRUE(wait(afterRestart));
    EXPECT_EQ(afterRestart->source, ImageSource::DiskCache);
    // One download served the network, memory, disk and restart cases alike.
    EXPECT_EQ(requestsTo(QStringLiteral("/red.png")), 1);
    // The disk cache lives under Caches/images inside the data folder given in makeLoader.
    EXPECT_EQ(m_loader->diskCacheFolder(), m_data.filePath(QStringLiteral("Caches/images")));
}

TEST_F(ImageLoaderTest, RequestsForOneAddressShareOneDownload)
{
    const auto a = load(QStringLiteral("/red.png"));
    // The second load starts before the first finishes, so it joins the download in flight and
    // both report Network.
    const auto b = load(QStringLiteral("/red.png"));
    ASSERT_TRUE(pumpUntil([&] { return a->done && b->done; }));
    EXPECT_EQ(a->source, ImageSource::Network);
    EXPECT_EQ(b->source, ImageSource::Network);
    EXPECT_FALSE(b->image.isNull());
    EXPECT_EQ(requestsTo(QStringLiteral("/red.png")), 1);
}

// Writing the disk copy (a file replaced safely) takes longer than handing the picture over.
TEST_F(ImageLoaderTest, APictureReachesItsRequesterBeforeItsDiskCopyIsWritten)
{
    // This is the file the disk cache would use for this address, keyed by the fully encoded URL
    // string. It is computed before loading so the callback can test whether the file exists.
    const QString copy = platform::ImageDiskCache(m_loader->diskCacheFolder())
                             .filePath(url(QStringLiteral("/red.png")).toString(QUrl::FullyEncoded));
    bool delivered = false;
    bool writtenAtDelivery = true;
    m_loader->load(url(QStringLiteral("/red.png")), [&](const Image &, ImageSource, const QUrl &) {
        delivered = true;
        // Sampled inside the callback, at the moment of delivery.
        writtenAtDelivery = QFile::exists(copy);
    });
    ASSERT_TRUE(pumpUntil([&] { return delivered; }));
    EXPECT_FALSE(writtenAtDelivery);
    EXPECT_TRUE(pumpUntil([&] { return QFile::exists(copy); }));
}

// A picture is decoded for the pixels it is shown in: a JPEG is read at that size, and the memory
// cache keeps it per size. Its size in points stays the picture's own.
TEST_F(ImageLoaderTest, APictureIsDecodedForTheSizeItIsShownAt)
{
    m_store.route(QStringLiteral("/photo.jpg"),
                  TestReply::raw(200, "image/jpeg", pictureBytes(Qt::red, {480, 480}, "JPEG")));
    // Designated initialiser: only shownSize is set, and the other options keep their defaults.
    const ImageLoader::Options card{.shownSize = {375, 250}};
    const auto shown = load(QStringLiteral("/photo.jpg"), card);
    ASSERT_TRUE(wait(shown));
    // A 480×480 JPEG shown at 375×250 comes back with 375×250 pixels, so the aspect ratio is not
    // kept here.
    EXPECT_EQ(shown->image.pixels().size(), QSize(375, 250));
    EXPECT_EQ(shown->image.size(), QSizeF(480, 480));
    // The same address and shown size as before, so memory answers at once.
    EXPECT_EQ(load(QStringLiteral("/photo.jpg"), card)->source, ImageSource::MemoryCache);

    platform::dispatch::drain();
    // A different shown size misses memory, so the disk copy is decoded anew at 60×60 and there is
    // still only one download.
    const auto thumbnail = load(QStringLiteral("/photo.jpg"), {.shownSize = {60, 60}});
    ASSERT_TRUE(wait(thumbnail));
    EXPECT_EQ(thumbnail->source, ImageSource::DiskCache);
    EXPECT_EQ(thumbnail->image.pixels().size(), QSize(60, 60));
    EXPECT_EQ(requestsTo(QStringLiteral("/photo.jpg")), 1);
}

TEST_F(ImageLoaderTest, AFailedAddressIsNotAskedAgainUnlessTheRequestSaysRetry)
{
    // Three kinds of failure: /absent.png has no route (the store answers 404), /page.png answers
    // 200 with HTML, and /error.png answers 500.
    m_store.route(QStringLiteral("/page.png"), TestReply::raw(200, "text/html", "<html>moved</html>"));
    m_store.route(QStringLiteral("/error.png"), TestReply::raw(500, "text/plain", "boom"));
    for (const QString &path :
         {QStringLiteral("/absent.png"), QStringLiteral("/page.png"), QStringLiteral("/error.png")}) {
        SCOPED_TRACE(path.toStdString());
        const auto failed = load(path);
        ASSERT_TRUE(wait(failed));
        EXPECT_TRUE(failed->image.isNull());
        EXPECT_EQ(failed->source, ImageSource::None);

        const auto again = load(path);
        EXPECT_FALSE(again->done);  // still answered in a later turn
        ASSERT_TRUE(wait(again));
        EXPECT_TRUE(again->image.isNull());
        // The remembered failure answered the repeat without a second request.
        EXPECT_EQ(requestsTo(path), 1);

        // The path is routed again to a real picture, which only a retry will reach.
        m_store.route(path, TestReply::raw(200, "image/png", pictureBytes(Qt::blue)));
        const auto retried = load(path, {.retryFailed = true});
        ASSERT_TRUE(wait(retried));
        EXPECT_EQ(retried->source, ImageSource::Network);
        EXPECT_EQ(requestsTo(path), 2);
        // After a successful retry, a plain load is answered from memory.
        EXPECT_EQ(load(path)->source, ImageSource::MemoryCache);
    }
}

TEST_F(ImageLoaderTest, ATimeOutFailsTheRequestButTheAddressMayBeTriedAgain)
{
    // never() holds the request open without an answer, so only the time-out ends it.
    m_store.route(QStringLiteral("/slow.png"), TestReply::never());
    const auto stalled = load(QStringLiteral("/slow.png"));
    // Waits until the request has reached the store, so the clock moves only after the fetch has
    // started.
    ASSERT_TRUE(m_store.waitForRequests(QStringLiteral("/slow.png")));
    // Half a second short of ImageFetch::timeoutSeconds, the request must still be pending.
    Clock::shared().advance(platform::ImageFetch::timeoutSeconds - 0.5);
    EXPECT_FALSE(stalled->done);
    Clock::shared().advance(0.5);
    ASSERT_TRUE(wait(stalled));
    EXPECT_TRUE(stalled->image.isNull());
    EXPECT_EQ(stalled->source, ImageSource::None);

    // Unlike the failures above, a time-out is not remembered: a plain load without retry goes to
    // the network again.
    m_store.route(QStringLiteral("/slow.png"), TestReply::raw(200, "image/png", pictureBytes(Qt::green)));
    const auto later = load(QStringLiteral("/slow.png"));
    ASSERT_TRUE(wait(later));
    EXPECT_EQ(later->source, ImageSource::Network);
}

TEST_F(ImageLoaderTest, ACancelledRequestIsNeverCompletedWhileOthersForTheSameAddressAre)
{
    // The reply is delayed so the cancel below lands while the shared download is still in flight.
    m_store.route(QStringLiteral("/red.png"),
                  TestReply::raw(200, "image/png", pictureBytes(Qt::red)).delayed(50));
    const auto cancelled = load(QStringLiteral("/red.png"));
    const ImageLoader::Ticket cancelledTicket = m_lastTicket;
    const auto kept = load(QStringLiteral("/red.png"));
    // Cancelling one of two requests for an address leaves the shared download running for the
    // other.
    m_loader->cancel(cancelledTicket);
    ASSERT_TRUE(wait(kept));
    EXPECT_EQ(kept->source, ImageSource::Network);
    EXPECT_EQ(requestsTo(QStringLiteral("/red.png")), 1);

    // An empty URL fails, but only in a later turn, so cancelling at once still stops its
    // callback.
    const auto failedAtOnce = loadUrl(QUrl());
    m_loader->cancel(m_lastTicket);
    // /other.png has no route; its only requester is cancelled before the 404 comes back.
    const auto alone = load(QStringLiteral("/other.png"));
    m_loader->cancel(m_lastTicket);
    // The query makes this a different address from /red.png, so no cache answers it and cancelAll
    // catches it pending.
    const auto dropped = load(QStringLiteral("/red.png?v=2"));
    m_loader->cancelAll();
    // A new load of that address after cancelAll still succeeds, so the loader stays usable.
    const auto afterwards = load(QStringLiteral("/red.png?v=2"));
    ASSERT_TRUE(wait(afterwards));
    EXPECT_FALSE(afterwards->image.isNull());

    // The waits above pumped the event loop long enough for any stray callback to have run.
    for (const auto &never : {cancelled, failedAtOnce, alone, dropped}) {
        EXPECT_FALSE(never->done);
    }
}

TEST_F(ImageLoaderTest, AddressesThatAreNotWebAddressesFailWithoutARequest)
{
    // A real picture sits on disk, so the failures below come from the address's scheme and not
    // from missing data.
    const QString file = m_data.filePath(QStringLiteral("local.png"));
    QFile local(file);
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.write(pictureBytes(Qt::red));
    local.close();

    // An empty URL, an unparsable string, a file: URL and an ftp: URL; none of them is http.
    for (const QUrl &address : {QUrl(), QUrl(QStringLiteral("not an address")), QUrl::fromLocalFile(file),
                                QUrl(QStringLiteral("ftp://127.0.0.1/red.png"))}) {
        SCOPED_TRACE(address.toString().toStdString());
        const auto delivery = loadUrl(address);
        // Even these fail in a later turn, never inside load().
        EXPECT_FALSE(delivery->done);
        ASSERT_TRUE(wait(delivery));
        EXPECT_TRUE(delivery->image.isNull());
        EXPECT_EQ(delivery->source, ImageSource::None);
    }
}

// A picture's address comes from a reply, and so does where it redirects: on to another web address
// only, and with nothing of the client's along, not even a cookie a picture set.
TEST_F(ImageLoaderTest, RedirectsLeadOnlyToWebAddressesAndCarryNothing)
{
    // A second store, so the redirect leads to an address the first store never serves.
    TestStore elsewhere;
    elsewhere.route(QStringLiteral("/blue.png"), TestReply::raw(200, "image/png", pictureBytes(Qt::blue)));
    // /red.png now also sets a cookie, and loading it first gives the loader a cookie it could
    // send on.
    m_store.route(QStringLiteral("/red.png"), TestReply::raw(200, "image/png", pictureBytes(Qt::red))
                                                  .withHeader("Set-Cookie", "session=abc; Path=/"));
    m_store.route(QStringLiteral("/moved.png"),
                  TestReply::redirect(302, elsewhere.url(QStringLiteral("/blue.png"))));
    const QString local = m_data.filePath(QStringLiteral("local.png"));
    QFile file(local);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(pictureBytes(Qt::green));
    file.close();
    // A redirect to a file: URL whose file holds a valid green picture; the test expects no
    // picture from it.
    m_store.route(QStringLiteral("/to-file.png"),
                  TestReply::redirect(302, QUrl::fromLocalFile(local).toString()));

    ASSERT_TRUE(wait(load(QStringLiteral("/red.png"))));
    const auto moved = load(QStringLiteral("/moved.png"));
    const auto toFile = load(QStringLiteral("/to-file.png"));
    ASSERT_TRUE(wait(moved));
    ASSERT_TRUE(wait(toFile));

    EXPECT_EQ(moved->image.pixels().pixelColor(0, 0), QColor(Qt::blue));
    // Neither the redirect's target nor the later request to the first store carried the cookie
    // that /red.png set.
    EXPECT_TRUE(elsewhere.lastRequest(QStringLiteral("/blue.png")).header("cookie").isEmpty());
    EXPECT_TRUE(m_store.lastRequest(QStringLiteral("/moved.png")).header("cookie").isEmpty());
    EXPECT_TRUE(toFile->image.isNull());
}

TEST_F(ImageLoaderTest, ADamagedDiskEntryIsDownloadedAgain)
{
    ASSERT_TRUE(wait(load(QStringLiteral("/red.png"))));
    platform::dispatch::drain();
    m_loader->clearMemory();
    const platform::ImageDiskCache disk(m_loader->diskCacheFolder());
    // Overwrites the disk entry with bytes that are not a picture.
    ASSERT_TRUE(disk.write(url(QStringLiteral("/red.png")).toString(QUrl::FullyEncoded), "garbage"));

    const auto again = load(QStringLiteral("/red.png"));
    ASSERT_TRUE(wait(again));
    // The damaged entry is not delivered; the loader falls back to the network, making a second
    // request.
    EXPECT_EQ(again->source, ImageSource::Network);
    EXPECT_EQ(requestsTo(QStringLiteral("/red.png")), 2);
}

TEST_F(ImageLoaderTest, AReplyLargerThanTheCapIsRefused)
{
    // The body is one byte over ImageFetch::maxBytes.
    m_store.route(QStringLiteral("/huge.png"),
                  TestReply::raw(200, "image/png", QByteArray(platform::ImageFetch::maxBytes + 1, 'x')));
    const auto huge = load(QStringLiteral("/huge.png"));
    ASSERT_TRUE(wait(huge));
    EXPECT_TRUE(huge->image.isNull());
}

TEST_F(ImageLoaderTest, FetchBytesHandsBackTheBodyOrAFailure)
{
    struct Fetched {
        bool done = false;
        QByteArray bytes;
        bool ok = false;
    };
    // Wraps fetchBytes the way loadUrl wraps load: a shared result, then a pump until it is done.
    auto fetch = [this](const QUrl &address) {
        auto fetched = std::make_shared<Fetched>();
        m_loader->fetchBytes(address, [fetched](const QByteArray &bytes, bool ok) {
            *fetched = {true, bytes, ok};
        });
        // EXPECT rather than ASSERT, because the lambda returns a value.
        EXPECT_TRUE(pumpUntil([&] { return fetched->done; }));
        return *fetched;
    };
    const Fetched picture = fetch(url(QStringLiteral("/red.png")));
    EXPECT_TRUE(picture.ok);
    // The bytes come back exactly as the store served them.
    EXPECT_EQ(picture.bytes, pictureBytes(Qt::red));
    EXPECT_FALSE(fetch(url(QStringLiteral("/absent.png"))).ok);
    // A file: address fails like the other addresses that are not web addresses.
    EXPECT_FALSE(fetch(QUrl(QStringLiteral("file:///etc/hostname"))).ok);
}

}  // namespace

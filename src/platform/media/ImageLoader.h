#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/media/Image.h"
#include "platform/media/ImageDiskCache.h"
#include "platform/media/ImageMemoryCache.h"

class QNetworkAccessManager;

namespace platform {

class ImageFetch;

// Where a delivered picture came from; screens fade pictures in differently per source.
enum class ImageSource { None, Network, DiskCache, MemoryCache };

struct ImageLoadOptions {
    bool retryFailed = false;  // ask again for an address that failed earlier in this session
    // The pixels the picture is shown in and how it fits them: it is decoded with no more pixels than
    // that takes. Empty: every pixel it has (a photo that can be zoomed).
    QSize shownSize = {};
    Qt::AspectRatioMode fit = Qt::IgnoreAspectRatio;
};

// Pictures by address: a memory cache of pictures decoded at the size they are shown at, a disk cache
// of downloaded bytes, and the network. Requests for one address at one size share one download. An
// address that failed is not asked for again in this session unless a request says so (a time-out does
// not count as a failure). Decoding and disk work run off the main thread, and a downloaded picture
// reaches its requesters before its bytes are written to the disk cache; everything public is called,
// and completes, on the main thread.
class ImageLoader {
public:
    // `image` is null when there is none (then `source` is None).
    using Completion = std::function<void(const Image &image, ImageSource source, const QUrl &url)>;
    using BytesCompletion = std::function<void(const QByteArray &bytes, bool ok)>;
    using Ticket = quint64;

    using Options = ImageLoadOptions;

    static constexpr qint64 defaultMemoryCapacity = 64 * 1024 * 1024;

    // The loader the views use. Made on first use, which must be on the main thread.
    static ImageLoader &shared();

    ImageLoader();
    ~ImageLoader();
    ImageLoader(const ImageLoader &) = delete;
    ImageLoader &operator=(const ImageLoader &) = delete;

    // The app's data folder; the disk cache lives in <dataFolder>/Caches/images. Empty (the default):
    // no disk cache.
    void setDataFolder(const QString &dataFolder);
    QString diskCacheFolder() const;
    void setMemoryCapacity(qint64 bytes);

    // A memory-cache hit completes before load() returns, as the phone does, so a reused row shows its
    // picture at once; every other outcome completes in a later turn of the event loop.
    Ticket load(const QUrl &url, Completion completion, Options options = {});
    // The request's completion will not be called. A download nobody waits for any more stops.
    void cancel(Ticket ticket);
    // Stops every picture download; no pending completion is called.
    void cancelAll();

    // The raw bytes at an address, from the network (for sharing a picture); completes in a later turn.
    void fetchBytes(const QUrl &url, BytesCompletion completion);

    void clearMemory();
    void clearDisk();

private:
    struct Waiter {
        Ticket ticket;
        Completion completion;
    };
    // The pictures of one address at one size; its key is the memory cache's.
    struct Job {
        quint64 id;
        QUrl url;
        QString address;  // the disk cache's key
        QSize shownSize;
        Qt::AspectRatioMode fit;
        std::vector<Waiter> waiters;
        std::unique_ptr<ImageFetch> fetch;
    };

    void completeLater(Ticket ticket, Completion completion, const QUrl &url);
    void start(const QString &key);
    void lookOnDisk(const QString &key, quint64 jobId);
    void download(const QString &key);
    void decode(const QString &key, quint64 jobId, const QByteArray &bytes);
    // Hands the job's picture to its waiters; then the bytes it came from, when there are any, go to
    // the disk cache.
    void deliver(const QString &key, const Image &image, ImageSource source, const QByteArray &bytes = {});
    Job *job(const QString &key, quint64 jobId);
    // Ends every download and the network with it, for good: later downloads fail at once.
    void stopNetwork();

    std::unique_ptr<QNetworkAccessManager> m_network;
    ImageMemoryCache m_memory{defaultMemoryCapacity};
    ImageDiskCache m_disk;
    std::map<QString, Job> m_jobs;        // by address
    std::map<Ticket, Waiter> m_settling;  // outcomes known at once, delivered in a later turn
    QSet<Ticket> m_delivering;            // waiters of a finished job not called yet
    std::map<quint64, std::unique_ptr<ImageFetch>> m_byteFetches;
    QSet<QString> m_failed;
    quint64 m_lastId = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace platform

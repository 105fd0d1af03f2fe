/*
 * load() answers first from the memory cache, trying the sized key and then the whole picture.
 * Otherwise it groups requests by key into one Job whose waiters share the work. start() reads the
 * disk cache off the main thread and falls back to download() and then decode(); deliver() then
 * calls every waiter and queues the disk write. Each return to the main thread re-checks the job
 * by key and id through job(), so a cancelled or replaced job is dropped.
 */
#include "platform/media/ImageLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>

#include <algorithm>

#include "platform/foundation/Dispatch.h"
#include "platform/media/ImageFetch.h"

namespace platform {
namespace {

// The fully encoded form is the disk cache's key and the base of every memory-cache key.
QString addressOf(const QUrl &url) { return url.toString(QUrl::FullyEncoded); }

// An address with the size it is decoded for; a blank cannot be part of an encoded address.
QString keyOf(const QString &address, const ImageLoadOptions &options)
{
    if (options.shownSize.isEmpty()) return address;
    return QStringLiteral("%1 %2x%3 %4")
        .arg(address)
        .arg(options.shownSize.width())
        .arg(options.shownSize.height())
        .arg(int(options.fit));
}

// Background work reports back through this, so a loader destroyed meanwhile is never touched.
void toMainWhileAlive(const std::weak_ptr<int> &alive, std::function<void()> work)
{
    dispatch::toMain([alive, work = std::move(work)] {
        // Only the loader owns m_alive, so once the loader is destroyed the weak pointer has
        // expired and the work is skipped.
        if (!alive.expired()) {
            work();
        }
    });
}

}  // namespace

ImageLoader &ImageLoader::shared()
{
    // Never destroyed, so views that let go of their pictures late still find it; its network goes as
    // the application object starts to go (see stopNetwork()).
    static ImageLoader *const loader = [] {
        // Allocated and never deleted. The post routine runs while QCoreApplication is being
        // destroyed and stops the network there.
        auto *made = new ImageLoader;
        qAddPostRoutine([] { shared().stopNetwork(); });
        return made;
    }();
    return *loader;
}

ImageLoader::ImageLoader() : m_network(std::make_unique<QNetworkAccessManager>()) {}

ImageLoader::~ImageLoader()
{
    // Fetches abort their replies, which belong to the network manager: they go first.
    m_jobs.clear();
    m_byteFetches.clear();
}

void ImageLoader::setDataFolder(const QString &dataFolder)
{
    // This replaces the value only: background reads and writes that are already queued keep the
    // copy they captured.
    m_disk = ImageDiskCache(
        dataFolder.isEmpty() ? QString() : QDir(dataFolder).filePath(QStringLiteral("Caches/images")));
}

QString ImageLoader::diskCacheFolder() const { return m_disk.folder(); }

void ImageLoader::setMemoryCapacity(qint64 bytes) { m_memory.setCapacity(bytes); }

ImageLoader::Ticket ImageLoader::load(const QUrl &url, Completion completion, Options options)
{
    // Tickets, job ids and byte-fetch ids all come from this one counter, so no two of them are
    // equal.
    const Ticket ticket = ++m_lastId;
    if (!ImageFetch::isFetchable(url)) {
        // A non-http(s) address completes with a null image, and always in a later turn.
        completeLater(ticket, std::move(completion), url);
        return ticket;
    }
    const QString address = addressOf(url);
    const QString key = keyOf(address, options);
    // The whole picture serves any size.
    Image cached = m_memory.find(key);
    // An 80x80 request that misses its sized key still takes the full-size picture if one was
    // cached by an earlier request without a size.
    if (cached.isNull() && key != address) {
        cached = m_memory.find(address);
    }
    if (!cached.isNull()) {
        if (completion) {
            // This completes before returning. The ticket is registered nowhere, so cancelling it
            // later does nothing.
            completion(cached, ImageSource::MemoryCache, url);
        }
        return ticket;
    }
    // A retry takes the address out of m_failed only when the new bytes decode.
    if (m_failed.contains(address) && !options.retryFailed) {
        completeLater(ticket, std::move(completion), url);
        return ticket;
    }
    // A second request for the same key joins the running job. Only a new job gets an id and
    // starts work.
    const auto [entry, isNew] = m_jobs.try_emplace(key);
    entry->second.waiters.push_back({ticket, std::move(completion)});
    if (isNew) {
        Job &started = entry->second;
        started.id = ++m_lastId;
        started.url = url;
        started.address = address;
        started.shownSize = options.shownSize;
        started.fit = options.fit;
        start(key);
    }
    return ticket;
}

void ImageLoader::cancel(Ticket ticket)
{
    // These are tickets whose outcome is queued or whose job is mid-delivery; removing them is
    // enough to skip their call.
    if (m_settling.erase(ticket) > 0 || m_delivering.remove(ticket)) {
        return;
    }
    for (auto entry = m_jobs.begin(); entry != m_jobs.end(); ++entry) {
        std::vector<Waiter> &waiters = entry->second.waiters;
        const auto waiter = std::find_if(waiters.begin(), waiters.end(),
                                         [ticket](const Waiter &w) { return w.ticket == ticket; });
        if (waiter != waiters.end()) {
            waiters.erase(waiter);
            // Erasing the last waiter destroys the job and its ImageFetch, which aborts the
            // download. A pending disk or decode callback then fails job() and stops.
            if (waiters.empty()) {
                m_jobs.erase(entry);
            }
            return;
        }
    }
}

void ImageLoader::cancelAll()
{
    // Byte fetches are not touched here and keep running.
    m_jobs.clear();
    m_settling.clear();
    m_delivering.clear();
}

void ImageLoader::fetchBytes(const QUrl &url, BytesCompletion completion)
{
    if (!ImageFetch::isFetchable(url) || !m_network) {
        // A refusal still arrives in a later turn, after stopNetwork() too.
        toMainWhileAlive(m_alive, [completion = std::move(completion)] { completion({}, false); });
        return;
    }
    const quint64 id = ++m_lastId;
    m_byteFetches[id] = std::make_unique<ImageFetch>(
        *m_network, url,
        [this, id, completion = std::move(completion)](ImageFetch::Outcome outcome, const QByteArray &bytes) {
            // This destroys the fetch from inside its own callback. ImageFetch moved this lambda
            // out before calling it, so `completion` is still alive.
            m_byteFetches.erase(id);
            completion(bytes, outcome == ImageFetch::Outcome::Ok);
        });
}

void ImageLoader::stopNetwork()
{
    // The network thread must stop while the application object is whole: once its destructor has
    // begun, an event that thread delivers finds no application and crashes.
    cancelAll();
    m_byteFetches.clear();
    // From here on, download() and fetchBytes() find no network and fail at once.
    m_network.reset();
}

void ImageLoader::clearMemory() { m_memory.clear(); }

void ImageLoader::clearDisk() { m_disk.clear(); }

void ImageLoader::completeLater(Ticket ticket, Completion completion, const QUrl &url)
{
    m_settling.emplace(ticket, Waiter{ticket, std::move(completion)});
    toMainWhileAlive(m_alive, [this, ticket, url] {
        // If cancel() removed the ticket first, `settled` is empty and nothing is called.
        auto settled = m_settling.extract(ticket);
        if (!settled.empty() && settled.mapped().completion) {
            settled.mapped().completion(Image(), ImageSource::None, url);
        }
    });
}

void ImageLoader::start(const QString &key)
{
    if (m_disk.isEnabled()) {
        lookOnDisk(key, m_jobs.at(key).id);
    } else {
        download(key);
    }
}

void ImageLoader::lookOnDisk(const QString &key, quint64 jobId)
{
    const Job &pending = m_jobs.at(key);
    dispatch::toBackground([this, alive = std::weak_ptr<int>(m_alive), disk = m_disk,
                            address = pending.address, shown = pending.shownSize, fit = pending.fit, key,
                            jobId] {
        // Disk entries are keyed by address, so every shown size of one picture shares one file
        // and decodes it at its own size.
        const QByteArray bytes = disk.read(address);
        const Image image = Image::fromData(bytes, shown, fit);
        // Bytes that are present but cannot be decoded mean the file is damaged; it is removed,
        // and the download that follows can write it again.
        if (!bytes.isEmpty() && image.isNull()) {
            disk.remove(address);  // a damaged entry: fetched again below
        }
        toMainWhileAlive(alive, [this, key, jobId, image] {
            // The job was cancelled, or replaced under the same key, while the read ran.
            if (job(key, jobId) == nullptr) {
                return;
            }
            if (image.isNull()) {
                download(key);
                return;
            }
            m_memory.insert(key, image);
            // No bytes are passed, so a disk hit is not written back.
            deliver(key, image, ImageSource::DiskCache);
        });
    });
}

void ImageLoader::download(const QString &key)
{
    if (!m_network) {
        // After stopNetwork() a job ends at once with no picture.
        deliver(key, Image(), ImageSource::None);
        return;
    }
    Job &pending = m_jobs.at(key);
    // The job owns the fetch, so this callback runs only while the job exists and needs no job()
    // check.
    pending.fetch = std::make_unique<ImageFetch>(*m_network, pending.url,
                                                 [this, key, jobId = pending.id, address = pending.address](
                                                     ImageFetch::Outcome outcome, const QByteArray &bytes) {
                                                     if (outcome == ImageFetch::Outcome::Ok) {
                                                         decode(key, jobId, bytes);
                                                         return;
                                                     }
                                                     // A time-out may be the moment's network, not the
                                                     // address: it may be tried again.
                                                     if (outcome == ImageFetch::Outcome::Failed) {
                                                         m_failed.insert(address);
                                                     }
                                                     // deliver() destroys the job, and so this fetch,
                                                     // from inside its callback; ImageFetch allows this.
                                                     deliver(key, Image(), ImageSource::None);
                                                 });
}

void ImageLoader::decode(const QString &key, quint64 jobId, const QByteArray &bytes)
{
    const Job &pending = m_jobs.at(key);
    dispatch::toBackground([this, alive = std::weak_ptr<int>(m_alive), shown = pending.shownSize,
                            fit = pending.fit, key, jobId, bytes] {
        const Image image = Image::fromData(bytes, shown, fit);
        toMainWhileAlive(alive, [this, key, jobId, image, bytes] {
            const Job *decoded = job(key, jobId);
            if (decoded == nullptr) {
                return;
            }
            if (image.isNull()) {
                // Bytes that arrive but do not decode count as a failure, just like a network
                // error.
                m_failed.insert(decoded->address);
            } else {
                m_failed.remove(decoded->address);
                m_memory.insert(key, image);
            }
            // Only bytes that decoded are written to the disk cache.
            deliver(key, image, image.isNull() ? ImageSource::None : ImageSource::Network,
                    image.isNull() ? QByteArray() : bytes);
        });
    });
}

void ImageLoader::deliver(const QString &key, const Image &image, ImageSource source, const QByteArray &bytes)
{
    // Extracting first means a completion that loads the same key again starts a fresh job and
    // never touches this one.
    auto finished = m_jobs.extract(key);
    if (finished.empty()) {
        return;
    }
    const Job &done = finished.mapped();
    const ImageDiskCache disk = m_disk;  // a completion may destroy the loader
    // A completion may cancel a request that is waiting for this same picture; it then is skipped.
    for (const Waiter &waiter : done.waiters) {
        // Every waiter is marked before any is called, so cancel() on a sibling ticket unmarks it,
        // and the loop below then skips it.
        m_delivering.insert(waiter.ticket);
    }
    for (const Waiter &waiter : done.waiters) {
        if (m_delivering.remove(waiter.ticket) && waiter.completion) {
            waiter.completion(image, source, done.url);
        }
    }
    if (!bytes.isEmpty()) {
        // The write runs on a copy of the cache, so it still happens if a completion destroyed the
        // loader.
        dispatch::toBackground([disk, address = done.address, bytes] { disk.write(address, bytes); });
    }
}

ImageLoader::Job *ImageLoader::job(const QString &key, quint64 jobId)
{
    const auto found = m_jobs.find(key);
    // Both key and id must match. A later job under the same key has a new id, so an old callback
    // never acts on it.
    return found != m_jobs.end() && found->second.id == jobId ? &found->second : nullptr;
}

}  // namespace platform

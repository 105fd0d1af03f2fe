#pragma once

#include <QByteArray>
#include <QUrl>

#include <functional>

#include "platform/foundation/Clock.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

// One GET of a picture's bytes: a time-out on the Clock and a cap on what it buffers, so a stalled or
// endless reply cannot hang or swamp the client. It carries no cookie or credentials and follows a
// redirect only to another http(s) address. Calls `done` exactly once, on the main thread, unless
// it is destroyed first, which abandons the request silently. `done` may destroy the fetch.
class ImageFetch {
public:
    enum class Outcome { Ok, TimedOut, Failed };
    using Done = std::function<void(Outcome outcome, const QByteArray &bytes)>;

    static constexpr double timeoutSeconds = 15.0;
    static constexpr qint64 maxBytes = 16 * 1024 * 1024;

    ImageFetch(QNetworkAccessManager &network, const QUrl &url, Done done);
    ~ImageFetch();

    ImageFetch(const ImageFetch &) = delete;
    ImageFetch &operator=(const ImageFetch &) = delete;

    // Whether an address is one this client fetches pictures from: http or https only, so an address in
    // a reply can never make it read a local file.
    static bool isFetchable(const QUrl &url);

private:
    void onProgress(qint64 received, qint64 total);
    void onFinished();
    void release();

    QNetworkReply *m_reply = nullptr;
    Clock::TaskId m_timeout = 0;
    bool m_timedOut = false;
    Done m_done;
};

}  // namespace platform

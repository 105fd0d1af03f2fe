#include "platform/media/ImageFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <utility>

namespace platform {
namespace {

// A picture's address comes from a reply, and so may every address it redirects to: the request
// carries no cookie and no credentials, and a redirect is followed only to another http(s) address.
QNetworkRequest pictureRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
    return request;
}

}  // namespace

ImageFetch::ImageFetch(QNetworkAccessManager &network, const QUrl &url, Done done) : m_done(std::move(done))
{
    m_reply = network.get(pictureRequest(url));
    QObject::connect(m_reply, &QNetworkReply::redirected, m_reply, [this](const QUrl &target) {
        if (isFetchable(target)) {
            Q_EMIT m_reply->redirectAllowed();
        } else {
            m_reply->abort();  // finishes at once, as a failure
        }
    });
    QObject::connect(m_reply, &QNetworkReply::downloadProgress, m_reply,
                     [this](qint64 received, qint64 total) { onProgress(received, total); });
    QObject::connect(m_reply, &QNetworkReply::finished, m_reply, [this] { onFinished(); });
    m_timeout = Clock::shared().schedule(timeoutSeconds, [this] {
        m_timeout = 0;
        m_timedOut = true;
        m_reply->abort();  // finishes at once, as a time-out
    });
}

ImageFetch::~ImageFetch() { release(); }

bool ImageFetch::isFetchable(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void ImageFetch::onProgress(qint64 received, qint64 total)
{
    if (received > maxBytes || total > maxBytes) {
        m_reply->abort();  // finishes at once, as a failure
    }
}

void ImageFetch::onFinished()
{
    const bool ok = m_reply->error() == QNetworkReply::NoError && m_reply->bytesAvailable() <= maxBytes;
    const Outcome outcome = ok ? Outcome::Ok : (m_timedOut ? Outcome::TimedOut : Outcome::Failed);
    const QByteArray bytes = ok ? m_reply->readAll() : QByteArray();
    Done done = std::move(m_done);
    release();
    // Last: the owner may destroy this fetch from inside `done`.
    done(outcome, bytes);
}

void ImageFetch::release()
{
    if (m_timeout != 0) {
        Clock::shared().cancel(m_timeout);
        m_timeout = 0;
    }
    if (m_reply != nullptr) {
        QNetworkReply *reply = std::exchange(m_reply, nullptr);
        QObject::disconnect(reply, nullptr, nullptr, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

}  // namespace platform

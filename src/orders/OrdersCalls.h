#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ResponseEnvelope;

// The order screens' calls to the store. Each calls `done` once with the store's answer or its
// refusal. The session's `token` and `userId` go as text, as Session has them.
class OrdersCalls {
public:
    using Done = std::function<void(const ResponseEnvelope &)>;

    // The order lists, each on its own path.
    enum class List { All, Unpaid, Unreceived, Unreviewed, Reviewed, Lost };

    // What a shopper sends with a rated review: a text of the line that is null leaves its key out.
    struct Review {
        QString orderId;
        QString productId;
        QString skuHash;
        QString content;
        qint64 level = 0;
    };

    OrdersCalls() = delete;

    // One page of `list`: `currentPage` as text, `number` as text (as a JSON number for the unreceived
    // orders); the orders under `result`.
    static void listPage(List list, qint64 page, qint64 number, Done done);
    // The parcel's trace (/order/wuliu): its steps under `result.data`.
    static void trace(const QString &orderId, Done done);
    // The same question with the token and the order only: asked to learn whether there is a parcel.
    static void traceWithTokenOnly(const QString &orderId, Done done);
    // Whether /order/wuliu answered that the order has no parcel yet; its message says so to the shopper.
    static bool hasNoParcel(const ResponseEnvelope &envelope);

    static void cancelOrder(const QString &orderId, Done done);
    static void deleteOrder(const QString &orderId, Done done);
    // The goods arrived (/order/receive); without a `payType` the key is left out.
    static void confirmReceipt(const QString &orderId, const std::optional<QString> &payType, Done done);

    // A review of one line as text (/product/comment/add).
    static void addReview(const QString &orderId, const QString &productId, const QString &skuHash,
                          const QString &content, Done done);
    // A rated review with its photos as JPEG parts under "imageUrl" (/product/comment/add/v3); without
    // photos one empty file part goes, as the store expects.
    static void addRatedReview(const Review &review, const QList<QByteArray> &photos, Done done);
};

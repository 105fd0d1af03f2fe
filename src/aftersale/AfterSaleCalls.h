#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

#include "platform/foundation/Money.h"
#include "platform/foundation/Value.h"

class ResponseEnvelope;

// The after-sale screens' calls to the store. Each calls `done` once with the store's answer or its
// refusal. Every case call starts from `userId`, `tokenContent` (the device identifier) and `token`,
// the session's values as text (empty when missing).
class AfterSaleCalls {
public:
    using Done = std::function<void(const ResponseEnvelope &)>;

    // Descriptions, messages and the store's answer to them are limited to this many UTF-16 code units.
    static constexpr int kMaxTextLength = 200;

    // An application for one order line, from the application forms: every key goes, an absent text
    // as an empty one.
    struct Application {
        QString orderId;
        QString productId;
        QString skuHash;
        QString count;
        platform::Money allPrice;  // sent with two decimals
        QString reason;
        QString mobilephone;
        int applyStatus = 0;  // 0 the goods arrived, 1 they did not
        int applyType = 0;
        QString description;
    };
    // A refund request with photos, from the refund forms: goods received, a refund only, the reason
    // also as its description. A text that is null leaves its key out (the session's too).
    struct RefundRequest {
        QString orderId;
        QString productId;
        QString skuHash;
        QString count;
        platform::Money allPrice;  // sent with two decimals
        QString reason;
        QString mobilephone;
        bool photosChanged = false;  // sends `picUpdateFlag` "1"
    };

    AfterSaleCalls() = delete;

    // Why `text` cannot be sent as a description or a message: `emptyMessage` for an empty text,
    // "字符要小于200" for one longer than kMaxTextLength; empty when it can. Blanks count as text.
    static QString textProblem(const QString &text, const QString &emptyMessage);

    // One page of the shopper's cases (/payback/list): `currentPage` as text, `number` as a number.
    static void casePage(qint64 page, qint64 number, Done done);
    // The reasons to choose from (/payback/reasonList); `applyType` goes as the form has it, a number
    // or a text.
    static void reasons(int applyStatus, const platform::Value &applyType, Done done);
    // A case's steps (/payback/stepList) and a finished case's result (/payback/detail), by the case's
    // `id` as the list gave it.
    static void caseSteps(const platform::Value &caseId, Done done);
    static void caseDetail(const platform::Value &caseId, Done done);
    // Withdraws a case (/payback/cancel).
    static void cancelCase(const platform::Value &caseId, const platform::Value &orderId, Done done);
    // A message of the shopper to the case (/payback/sendMsg), under `payUserId`.
    static void sendMessage(const platform::Value &caseId, const QString &text, Done done);
    // /payback/apply: the fields as form fields, the photos as JPEG parts under "files".
    static void apply(const Application &application, const QList<QByteArray> &photos, Done done);
    static void requestRefund(const RefundRequest &request, const QList<QByteArray> &photos, Done done);
};

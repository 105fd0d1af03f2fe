#pragma once

#include <QString>
#include <QtGlobal>

#include "net/RPRequest.h"

// The report screens' calls to the store: each owns its path, host and body; `done` gets the reply or
// the refusal. A shopper who is not logged in (no stored token) is sent as user "0"; the store decides
// what such a shopper may do.
class ReportsCalls {
public:
    using Done = RPRequest::CallBack;

    // How a page number travels: the first comments page of the comments screen goes as a number,
    // every other as text.
    enum class PageForm { Number, Text };

    // A comment on a report, or (with `parentUserId`) a reply to another shopper's comment.
    struct Comment {
        QString dailyId;
        QString content;
        QString parentUserId = {};
        QString parentContent = {};
    };

    ReportsCalls() = delete;

    // Page `page` (from 1) of the reports, 50 a page, for the shopper and the device.
    static void reports(qint64 page, Done done);
    // The report `dailyId`, for the shopper and the device.
    static void reportDetail(const QString &dailyId, Done done);
    // Praises the report, or withdraws the praise (`cancel`), for the shopper or the device.
    static void praise(const QString &dailyId, bool cancel, Done done);
    // Page `page` (from 1) of the report's comments, 20 a page.
    static void comments(const QString &dailyId, qint64 page, PageForm form, Done done);
    // Sends the logged-in shopper's comment.
    static void sendComment(const Comment &comment, Done done);
};

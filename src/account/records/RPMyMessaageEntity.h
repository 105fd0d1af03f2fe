#pragma once

#include <QString>

#include <memory>

#include "platform/foundation/Value.h"

// One message of the shopper's message list, from an item of /listNotice. A null value reads
// "返回是NULL"; every field but `type` keeps its text form as sent. `type` says what the message opens:
// 1 the comments of a report (a reply to the shopper's comment), 22 an order's parcel tracking, 33 a
// web page (its address in `content`); any other value, a null or missing one included, nothing.
class RPMyMessaageEntity {
public:
    enum Type : qint64 { CommentReply = 1, Parcel = 22, WebPage = 33 };

    static std::shared_ptr<RPMyMessaageEntity> rpMyMessaageEntityWith(const platform::Value &dic);

    QString uid;
    QString userID;
    QString parentUserId;
    QString soruceId;
    QString commentId;
    QString content;
    QString profileImageUrl;
    QString screenName;
    QString notince_sn;
    QString createTime;
    QString updateTime;
    QString isDeleted;
    QString noticeSn;
    qint64 type = 0;
};

/*
 * Answers POST /listNotice for a live session. It resolves the user, reads the paging fields,
 * takes that page from NoticeBoard::read() (which also welcomes a first-time user and marks the
 * page read) and turns each message into a JSON object. Several keys carry the same values: the
 * message id fills id, notince_sn and noticeSn, and the user's id fills both user keys.
 */
#include "person-centre/NoticeRoutes.h"

#include <QJsonArray>
#include <QJsonObject>

#include "accounts/Sessions.h"
#include "media/MediaRoutes.h"
#include "person-centre/NoticeBoard.h"
#include "server/PageRequest.h"
#include "server/RouteTable.h"

NoticeRoutes::NoticeRoutes(NoticeBoard &notices, const Sessions &sessions)
    : m_notices(notices), m_sessions(sessions)
{
}

void NoticeRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("POST"), QStringLiteral("/listNotice"),
               [this](const StoreRequest &request) { return list(request); });
}

StoreReply NoticeRoutes::list(const StoreRequest &request)
{
    const Sessions::User user = m_sessions.resolve(request);
    // Without a live session the Sessions refusal is returned unchanged, and no message is read or
    // marked.
    if (!user) return user.refusal;
    StoreReply refusal;
    const std::optional<PageRequest> page = PageRequest::read(request, &refusal);
    // PageRequest::read() writes its own refusal for bad paging fields. The board is not touched
    // in that case, so nothing is marked read.
    if (!page) return refusal;
    QJsonArray result;
    for (const NoticeBoard::Posted &posted : m_notices.read(*user.id, page->offset, page->size)) {
        const NoticeBoard::Notice &notice = posted.notice;
        const QString id = QString::number(posted.id);
        // commentId is the message id only for a CommentReply and empty otherwise. profileImageUrl
        // is built from the request's origin only when a sender picture is stored. Both times are
        // the posting time in ms since 1970, and isDeleted is always 0.
        result.append(QJsonObject{
            {QStringLiteral("id"), id},
            {QStringLiteral("userID"), QString::number(*user.id)},
            {QStringLiteral("parentUserId"), QString::number(*user.id)},
            {QStringLiteral("soruceId"), notice.sourceId},
            {QStringLiteral("commentId"), notice.type == NoticeBoard::CommentReply ? id : QString()},
            {QStringLiteral("content"), notice.content},
            {QStringLiteral("profileImageUrl"),
             notice.senderPicture.isEmpty()
                 ? QString()
                 : MediaRoutes::pictureAddress(request.origin, notice.senderPicture)},
            {QStringLiteral("screenName"), notice.senderName},
            {QStringLiteral("notince_sn"), id},
            {QStringLiteral("noticeSn"), id},
            {QStringLiteral("createTime"), posted.postedAt},
            {QStringLiteral("updateTime"), posted.postedAt},
            {QStringLiteral("isDeleted"), 0},
            {QStringLiteral("type"), notice.type},
        });
    }
    return StoreReply::success({{QStringLiteral("result"), result}});
}

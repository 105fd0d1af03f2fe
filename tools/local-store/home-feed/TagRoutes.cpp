/*
 * Answers the tag calls from the catalogue and keeps each shopper's saved tags in the saved_tags
 * table of the state database. createTables must have run before saveTag touches the table; the
 * other calls read only the catalogue.
 */
#include "home-feed/TagRoutes.h"

#include <QJsonArray>

#include "accounts/Sessions.h"
#include "catalog/Catalog.h"
#include "catalog/Paging.h"
#include "server/RouteTable.h"
#include "state/StateDatabase.h"

TagRoutes::TagRoutes(const Catalog &catalog, StateDatabase &database, const Sessions &sessions)
    : m_catalog(catalog), m_database(database), m_sessions(sessions)
{
}

void TagRoutes::createTables()
{
    // The primary key allows each tag once per user, which the delete-or-insert toggle in saveTag
    // relies on.
    m_database.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS saved_tags ("
                       " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
                       " tag_id TEXT NOT NULL,"
                       " PRIMARY KEY (user_id, tag_id))"));
}

void TagRoutes::addTo(RouteTable &routes)
{
    routes.add(QStringLiteral("GET"), QStringLiteral("/tag/list"),
               [this](const StoreRequest &request) { return tagList(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/tag/product/tagid"),
               [this](const StoreRequest &request) { return tagProducts(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/index/product/p"),
               [this](const StoreRequest &request) { return chosenTagsProducts(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/tag/save"),
               [this](const StoreRequest &request) { return saveTag(request); });
}

StoreReply TagRoutes::tagList(const StoreRequest &request) const
{
    // Deleted tags are sent too, marked: the choosers leave them out.
    QJsonArray tags;
    for (const Catalog::Tag &tag : m_catalog.tags()) tags.append(m_catalog.tagItem(tag, request.origin));
    return StoreReply::success({{QStringLiteral("result"), tags}});
}

StoreReply TagRoutes::tagProducts(const StoreRequest &request) const
{
    const QString tagId = request.textParameter(QStringLiteral("tagId"));
    // An unknown tag is refused before productsOf is dereferenced; a deleted tag still gets its
    // products here.
    if (!m_catalog.tag(tagId)) return StoreReply::refusal(1, QStringLiteral("没有这个标签"));
    return Paging::productPage(request, *m_catalog.productsOf(tagId));
}

StoreReply TagRoutes::chosenTagsProducts(const StoreRequest &request) const
{
    const QJsonValue list = request.parameter(QStringLiteral("tagIdList"));
    // A missing tagIdList counts as an empty list; any other value that is not an array is
    // refused.
    if (!list.isArray() && !list.isUndefined()) return StoreReply::refusal(1, QStringLiteral("标签列表无效"));
    QStringList tagIds;
    for (const QJsonValue &tagId : list.toArray()) tagIds.append(StoreRequest::textOf(tagId));
    return Paging::productPage(request, m_catalog.productsWithAnyTag(tagIds));
}

// Saving a tag that is saved already takes it away again. The answer lists the shopper's saved tags in
// the catalogue's order.
StoreReply TagRoutes::saveTag(const StoreRequest &request)
{
    // The session is read from the request; without a logged-in user the reply is the refusal
    // Sessions gives.
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    const QString tagId = request.textParameter(QStringLiteral("tagId"));
    const Catalog::Tag *tag = m_catalog.tag(tagId);
    // Deleted tags cannot be saved, although tagList still lists them.
    if (!tag || tag->isDeleted) return StoreReply::refusal(1, QStringLiteral("没有这个标签"));
    m_database.execute(QStringLiteral("DELETE FROM saved_tags WHERE user_id = ? AND tag_id = ?"),
                       {*user.id, tagId});
    // changes() counts the rows the DELETE removed, so zero means the tag was not saved yet.
    if (m_database.changes() == 0)
        m_database.execute(QStringLiteral("INSERT INTO saved_tags (user_id, tag_id) VALUES (?, ?)"),
                           {*user.id, tagId});
    QStringList saved;
    for (const StateDatabase::Row &row :
         m_database.query(QStringLiteral("SELECT tag_id FROM saved_tags WHERE user_id = ?"), {*user.id}))
        saved.append(row[0].toString());
    QJsonArray result;
    // Saved ids the catalogue no longer knows stay in the table but are left out of the answer.
    for (const Catalog::Tag &known : m_catalog.tags())
        if (saved.contains(known.tagId)) result.append(known.tagId);
    return StoreReply::success({{QStringLiteral("result"), result}});
}

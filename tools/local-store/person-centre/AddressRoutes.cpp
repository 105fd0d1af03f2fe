/*
 * Binds the four address calls to AddressBook, each resolving the session first so the book only
 * ever gets the caller's own user id.
 */
#include "person-centre/AddressRoutes.h"

#include <QJsonObject>

#include <optional>

#include "accounts/Sessions.h"
#include "person-centre/AddressBook.h"
#include "server/RouteTable.h"

AddressRoutes::AddressRoutes(AddressBook &book, const Sessions &sessions) : m_book(book), m_sessions(sessions)
{
}

void AddressRoutes::addTo(RouteTable &routes)
{
    // All four calls are POST; delete and adddefault share change() and differ only in the book
    // member they pass.
    routes.add(QStringLiteral("POST"), QStringLiteral("/order/address/list"),
               [this](const StoreRequest &request) { return list(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/order/address/add"),
               [this](const StoreRequest &request) { return add(request); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/order/address/delete"),
               [this](const StoreRequest &request) { return change(request, &AddressBook::remove); });
    routes.add(QStringLiteral("POST"), QStringLiteral("/order/address/adddefault"),
               [this](const StoreRequest &request) { return change(request, &AddressBook::makeDefault); });
}

StoreReply AddressRoutes::list(const StoreRequest &request) const
{
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    return StoreReply::success({{QStringLiteral("result"), m_book.list(*user.id)}});
}

StoreReply AddressRoutes::add(const StoreRequest &request)
{
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    QJsonObject fields;
    // Each field is read as text and trimmed, so whitespace-only input reaches addressProblem as
    // empty and is refused there.
    for (const char *key : {"userName", "telephone", "province", "city", "district", "addresss"}) {
        fields.insert(QLatin1String(key), request.text(QLatin1String(key)).trimmed());
    }
    // Only the text "1" asks for the default, though the book still makes a first address the
    // default whatever this says.
    const bool asDefault = request.text(QStringLiteral("isDefault")) == QLatin1String("1");
    QString problem;
    const std::optional<qint64> id = m_book.add(*user.id, fields, asDefault, &problem);
    // The book's problem text goes back as the refusal message, with code 1.
    if (!id) return StoreReply::refusal(1, problem);
    return StoreReply::success({{QStringLiteral("addressId"), *id}});
}

// Runs the given AddressBook member on (userId, addressId); both members return false for an
// address the user does not have.
StoreReply AddressRoutes::change(const StoreRequest &request, bool (AddressBook::*change)(qint64, qint64))
{
    const Sessions::User user = m_sessions.resolve(request);
    if (!user) return user.refusal;
    const std::optional<qint64> id = request.integerParameter(QStringLiteral("addressId"));
    // A missing or non-integer addressId and an address that is not the user's get the same
    // refusal, so a caller cannot tell another user's id from an unknown one.
    if (!id || !(m_book.*change)(*user.id, *id)) return StoreReply::refusal(1, QStringLiteral("地址不存在"));
    return StoreReply::success();
}

/*
 * Writes the session into the standard user defaults for each of three login kinds. Each stores
 * the token and the user id. The form and outside logins also build the nine-entry `userDic`
 * record from the reply's `user` object, with the device's UDID as `tokenContent`. The token is
 * read from `result` for the form and automatic logins and from `token` for the outside login.
 */
#include "account/LoginSession.h"

#include "platform/foundation/UserDefaults.h"

#include "net/MyTool.h"
#include "net/ResponseEnvelope.h"

using platform::Value;

namespace {

platform::UserDefaults &defaults() { return platform::UserDefaults::standard(); }

// A value for the record as the reply sent it; a missing one becomes the empty text, so the record
// always has its nine entries.
Value asSent(const Value &value) { return value.isMissing() ? Value(QString()) : value; }

void storeSession(const Value &token, const ResponseEnvelope &reply)
{
    defaults().set(QStringLiteral("token"), token);
    // The user id is stored as text, whatever type the reply used.
    defaults().set(QStringLiteral("userId"), reply[QStringLiteral("userId")].text());
}

void storeUserDic(const Value &token, const ResponseEnvelope &reply, const Value &openId,
                  const QString &phoneKey)
{
    const Value &user = reply[QStringLiteral("user")];
    defaults().set(QStringLiteral("userDic"),
                   Value::Object{
                       {QStringLiteral("token"), asSent(token)},
                       {QStringLiteral("tokenContent"), MyTool::UDID()},
                       {QStringLiteral("deviceId"), asSent(user[QStringLiteral("deviceId")])},
                       {QStringLiteral("platformId"), asSent(user[QStringLiteral("platformId")])},
                       {QStringLiteral("openId"), openId},
                       {QStringLiteral("userId"), asSent(user[QStringLiteral("userId")])},
                       {QStringLiteral("userName"), asSent(user[QStringLiteral("userName")])},
                       {QStringLiteral("mobilephone"), asSent(user[phoneKey])},
                       {QStringLiteral("profileImageUrl"), asSent(user[QStringLiteral("profileImageUrl")])},
                   });
}

}  // namespace

void LoginSession::storeFormLogin(const ResponseEnvelope &reply)
{
    const Value &token = reply[QStringLiteral("result")];
    storeSession(token, reply);
    // These two are stored as sent, without asSent, unlike the entries of `userDic`.
    defaults().set(QStringLiteral("mobilephone"), reply[QStringLiteral("mobilephone")]);
    defaults().set(QStringLiteral("productCounts"), reply[QStringLiteral("productCounts")]);
    // The form login has no outside service, so `openId` is "0" and the number comes from
    // `user`.`mobilephone`.
    storeUserDic(token, reply, QStringLiteral("0"), QStringLiteral("mobilephone"));
}

void LoginSession::storeOutsideLogin(const ResponseEnvelope &reply, const QString &openId)
{
    const Value &token = reply[QStringLiteral("token")];
    storeSession(token, reply);
    // The outside login reads the number from `user`.`telephone` instead.
    storeUserDic(token, reply, openId, QStringLiteral("telephone"));
}

void LoginSession::storeAutomaticLogin(const ResponseEnvelope &reply)
{
    // No `userDic` is written here, so any record already stored stays as it was.
    storeSession(reply[QStringLiteral("result")], reply);
    defaults().set(QStringLiteral("mobilephone"), reply[QStringLiteral("mobilephone")]);
}

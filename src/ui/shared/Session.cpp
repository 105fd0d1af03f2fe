/*
 * Keeps the login in the standard user defaults under the keys token, userId and userDic, and
 * reads it back for screens and requests. Each of the three log-in paths writes token and userId
 * through storeSession. Two of them also write mobilephone, and the form and outside logins build
 * the nine-entry userDic record. logOut blanks the login and related keys, removes userDic and
 * posts kLoggedOut, then synchronizes. endOnExpiredReplies installs a handler on RPRequest that
 * logs out only when the refused request's parameters held the current token.
 */
#include "ui/shared/Session.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"

#include "net/RPRequest.h"
#include "net/ResponseEnvelope.h"

#include "ui/base/MyTool.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/scenes/LoginScene.h"

using platform::UserDefaults;
using platform::Value;

namespace {

// These key names are shared by every reader and writer; logOut's key list spells "token" and
// "userId" out itself, so a rename here must be repeated there.
const QString tokenKey = QStringLiteral("token");
const QString userIdKey = QStringLiteral("userId");
const QString userDicKey = QStringLiteral("userDic");

UserDefaults &defaults() { return UserDefaults::standard(); }

// A value for the record as the reply sent it; a missing one becomes the empty text, so the record
// always has its nine entries.
Value asSent(const Value &value) { return value.isMissing() ? Value(QString()) : value; }

// The token is stored as the reply's Value, but userId goes through text(), so readers always find
// it as text.
void storeSession(const Value &token, const ResponseEnvelope &reply)
{
    defaults().set(tokenKey, token);
    defaults().set(userIdKey, reply[userIdKey].text());
}

void storeUserDic(const Value &token, const ResponseEnvelope &reply, const Value &openId,
                  const QString &phoneKey)
{
    // Every entry read from `user` passes through asSent, so a missing one is stored as empty
    // text; tokenContent (the device's UDID) and openId are stored as given.
    const Value &user = reply[QStringLiteral("user")];
    defaults().set(userDicKey,
                   Value::Object{
                       {tokenKey, asSent(token)},
                       {QStringLiteral("tokenContent"), MyTool::UDID()},
                       {QStringLiteral("deviceId"), asSent(user[QStringLiteral("deviceId")])},
                       {QStringLiteral("platformId"), asSent(user[QStringLiteral("platformId")])},
                       {QStringLiteral("openId"), openId},
                       {userIdKey, asSent(user[userIdKey])},
                       {QStringLiteral("userName"), asSent(user[QStringLiteral("userName")])},
                       {QStringLiteral("mobilephone"), asSent(user[phoneKey])},
                       {QStringLiteral("profileImageUrl"), asSent(user[QStringLiteral("profileImageUrl")])},
                   });
}

// Writes only when the key is absent, so a value left by an earlier launch, even an empty one, is
// kept.
void setIfAbsent(const QString &key, const Value &value)
{
    if (!defaults().contains(key)) {
        defaults().set(key, value);
    }
}

}  // namespace

const QString Session::kLoggedOut = QStringLiteral("sessionLoggedOut");

// Only the token decides; a stored userId without a token counts as logged out.
bool Session::isLoggedIn() { return !token().isEmpty(); }

bool Session::requireLogin(platform::ViewController &screen)
{
    if (isLoggedIn()) {
        return true;
    }
    // Returning false tells the caller to stop; the pushed login pops itself after success, and
    // the screen then reads the new session.
    SceneOpener::push(screen, LoginScene{});
    return false;
}

QString Session::token() { return defaults().string(tokenKey); }

QString Session::userId() { return defaults().string(userIdKey); }

Value Session::storedToken() { return defaults().value(tokenKey); }

Value Session::storedUserId() { return defaults().value(userIdKey); }

Value Session::userDic() { return defaults().value(userDicKey); }

// The guest test is the token, not the userId: an empty token gives "0" even when a userId is
// stored.
QString Session::userIdOrGuest() { return isLoggedIn() ? userId() : QStringLiteral("0"); }

// No login check: without a login both values are empty text.
Value Session::parameters() { return Value::Object{{tokenKey, token()}, {userIdKey, userId()}}; }

Value Session::parametersOrGuest()
{
    // With no token stored this gives {token: "", userId: "0"}; with one, the same as
    // parameters().
    return Value::Object{{tokenKey, isLoggedIn() ? token() : QString()}, {userIdKey, userIdOrGuest()}};
}

void Session::logInFromForm(const ResponseEnvelope &reply)
{
    // The form's reply carries the token under "result", while the outside login's reply carries
    // it under "token".
    const Value &token = reply[QStringLiteral("result")];
    storeSession(token, reply);
    // The phone number is read from the top level of the reply and stored as sent.
    defaults().set(QStringLiteral("mobilephone"), reply[QStringLiteral("mobilephone")]);
    // A form login has no outside service, so openId is "0", and the phone comes from the user's
    // mobilephone entry.
    storeUserDic(token, reply, QStringLiteral("0"), QStringLiteral("mobilephone"));
}

void Session::logInFromOutside(const ResponseEnvelope &reply, const QString &openId)
{
    const Value &token = reply[tokenKey];
    storeSession(token, reply);
    // Here the record's phone comes from the user's telephone entry.
    storeUserDic(token, reply, openId, QStringLiteral("telephone"));
}

void Session::logInAutomatically(const ResponseEnvelope &reply)
{
    // Only token, userId and mobilephone are written; userDic is not touched here.
    storeSession(reply[QStringLiteral("result")], reply);
    defaults().set(QStringLiteral("mobilephone"), reply[QStringLiteral("mobilephone")]);
}

void Session::logOut()
{
    // token and userId become empty text rather than being removed, so seedKeys at the next launch
    // finds them present and leaves userId empty instead of "0".
    for (const char *key : {"token", "userId", "imageUrl", "screenName", "location"}) {
        defaults().set(QLatin1String(key), QString());
    }
    for (const char *key : {"waitPay", "waitConsignee", "waitJudge"}) {
        defaults().set(QLatin1String(key), QStringLiteral("0"));
    }
    defaults().remove(userDicKey);
    // Posted before synchronize so that writes made by observers reach the disk in the same flush.
    platform::NotificationCenter::defaultCenter().post(kLoggedOut);
    defaults().synchronize();
}

void Session::seedKeys()
{
    setIfAbsent(userIdKey, QStringLiteral("0"));
    setIfAbsent(tokenKey, QString());
}

bool Session::carriesTheLogin(const Value &parameters)
{
    const QString stored = token();
    // With no stored login there is nothing to end, so a refusal sent while logged out never logs
    // out.
    if (stored.isEmpty()) return false;
    // Matches any string value at the top level of an object, whatever its key, for example {"tk":
    // "abc"} when the stored token is "abc".
    const auto holdsToken = [&stored](const Value &fields) {
        for (const auto &[key, field] : fields.object()) {
            if (field.isString() && field.text() == stored) return true;
        }
        return false;
    };
    if (holdsToken(parameters)) return true;
    // Parameters that are a list are checked one object at a time, so [{token: "abc"}] also
    // matches.
    for (const Value &element : parameters.array()) {
        if (holdsToken(element)) return true;
    }
    return false;
}

void Session::endOnExpiredReplies()
{
    RPRequest::setSessionExpiredHandler([](const Value &parameters) {
        if (carriesTheLogin(parameters)) logOut();
    });
}

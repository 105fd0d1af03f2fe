#pragma once

#include <QString>

#include "platform/foundation/Value.h"

class ResponseEnvelope;

namespace platform {
class ViewController;
}

// The one reader and writer of the login the user defaults keep. A user is logged in while the stored
// `token` is present and not empty. A login also writes `userDic` (nine entries, values as the reply
// sent them), which is what web pages are told about the user. A screen that needs a user asks
// requireLogin(*this) first; without a login it opens the login (LoginScene) on its own navigation stack,
// which pops itself after a login, so the screen shows again and reads the new session.
class Session {
public:
    // Posted by the log-out once the login is cleared, before the user defaults are written to disk:
    // what follows it (the cart badge) writes with it.
    static const QString kLoggedOut;

    static bool isLoggedIn();
    // True when logged in; otherwise the login is pushed on `screen`'s navigation controller.
    static bool requireLogin(platform::ViewController &screen);
    // The stored `token` and `userId` as text: empty when missing.
    static QString token();
    static QString userId();
    // The stored values as they are, a missing key null: for the calls that leave a missing key out or
    // send a number as a number.
    static platform::Value storedToken();
    static platform::Value storedUserId();
    // The stored `userDic` as the login wrote it, null when there is none: what web pages are told
    // about the user.
    static platform::Value userDic();
    // The stored `userId`, or "0" for a shopper who is not logged in.
    static QString userIdOrGuest();
    // `token` and `userId` as text: what a user's call to the store starts from.
    static platform::Value parameters();
    // The same for a list a shopper who is not logged in may see too: an empty token and the userId
    // "0" while no login is stored.
    static platform::Value parametersOrGuest();

    // The login form's /login answer: `token`, `userId` (as text), `mobilephone` and `userDic` (its
    // cart count is the cart badge's).
    static void logInFromForm(const ResponseEnvelope &reply);
    // /login4platform's answer: `token`, `userId` and `userDic`, whose `openId` is the outside
    // service's open id ("0" when it gave none) and whose number is the reply's `user`.`telephone`.
    static void logInFromOutside(const ResponseEnvelope &reply, const QString &openId);
    // The automatic login after a password was set: `token`, `userId` and `mobilephone` only.
    static void logInAutomatically(const ResponseEnvelope &reply);
    // Clears the login, the user's profile texts and order counts, announces it (kLoggedOut) and writes
    // the store to disk.
    static void logOut();
    // At launch: an empty `token` and the `userId` "0" where no earlier launch left one.
    static void seedKeys();
    // Whether a request's parameters (an object, or a list of objects) carry the stored login's token,
    // under whatever key: only a refusal of that request can tell that this login has ended.
    static bool carriesTheLogin(const platform::Value &parameters);
    // From now on a reply that says the session expired logs out before its callback runs, when its
    // request carried the stored login: a refusal to a shopper who is not logged in (or to a login
    // since replaced) ends nothing.
    static void endOnExpiredReplies();
};

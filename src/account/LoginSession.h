#pragma once

#include <QString>

class ResponseEnvelope;

// The login as user defaults keep it, written in one place for the three ways a session is won
// (Session tells whether there is one). The record `userDic` (nine entries, values as the reply
// sent them) is what web pages are told about the user.
class LoginSession {
public:
    // The login form's /login answer: `token`, `userId` (as text), `mobilephone`, `productCounts`
    // and `userDic`.
    static void storeFormLogin(const ResponseEnvelope &reply);
    // /login4platform's answer: `token`, `userId` and `userDic`, whose `openId` is the outside
    // service's open id ("0" when it gave none) and whose number is the reply's `user`.`telephone`.
    static void storeOutsideLogin(const ResponseEnvelope &reply, const QString &openId);
    // The automatic login after a password was set: `token`, `userId` and `mobilephone` only.
    static void storeAutomaticLogin(const ResponseEnvelope &reply);
};

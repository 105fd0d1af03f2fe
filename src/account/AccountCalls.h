#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

#include "platform/foundation/Value.h"

class ResponseEnvelope;

// The account screens' calls to the store, each with the path, the body's keys and their forms (text
// or number, left out or empty) in one place. Every call hands its callback the ResponseEnvelope: the
// reply, or the refusal with its message. The session's keys come from Session at the moment of the
// call; the device's (`tokenContent`, `deviceId`) from MyTool.
class AccountCalls {
public:
    using Done = std::function<void(const ResponseEnvelope &envelope)>;

    AccountCalls() = delete;

    // Logging in and out ------------------------------------------------------------------------------

    // /login from the login form: number, password, the device and the car `level` as decimal text.
    static void logIn(const QString &mobilephone, const QString &password, Done done);
    // /login right after a password was set: the same without `level`.
    static void logInWithNewPassword(const QString &mobilephone, const QString &password, Done done);

    // What an outside service told about its account. A null text is left out of the body; an empty one
    // is sent empty.
    struct OutsideAccount {
        QString platformId;
        QString mobilephone;
        QString openId;
        QString screenName;  // sent as its first eight characters
        QString profileImageUrl;
        QString accessToken;
    };
    // /login4platform.
    static void logInWithOutsideAccount(const OutsideAccount &account, Done done);
    // /logout with the stored token (empty when none).
    static void logOut(Done done);

    // SMS codes and passwords -------------------------------------------------------------------------

    // What a code is sent for: signing up or binding a number (/sendToPhoneWithToken), or finding a
    // password (/sendToPhone4Psword).
    enum class SmsPurpose { SignUp, BindPhone, FindPassword };
    // GET /sms/generateSMSToken, no parameters: the reply's `token` is the SMS token.
    static void fetchSmsToken(Done done);
    // GET of the purpose's send path with the SMS token and the number in the query.
    static void sendSmsCode(SmsPurpose purpose, const QString &smsToken, const QString &phone, Done done);

    // A new password with the SMS token and the code the user typed.
    struct NewPassword {
        QString mobilephone;
        QString smsToken;
        QString password;
        QString code;
    };
    // /setPsword (sign-up): with the device's `deviceId` and `tokenContent`.
    static void setPassword(const NewPassword &password, Done done);
    // /resetPsword (a forgotten password).
    static void resetPassword(const NewPassword &password, Done done);
    // /bangdingPhone: binds `mobilephone` to the logged-in user. `token` is the SMS token here, so the
    // session's travels as `sessionToken`; `userId` goes as it is stored (null when none is).
    static void bindPhone(const QString &smsToken, const QString &mobilephone, const QString &code,
                          Done done);

    // Profile -----------------------------------------------------------------------------------------

    // /listProfile/v3: the profile with the order counts, for the personal centre.
    static void fetchProfileSummary(Done done);
    // /listProfile: the profile to edit.
    static void fetchProfile(Done done);
    // /uploadImg: the avatar as the multipart part `mFile` ("aaa.jpg", image/jpeg) after the session's
    // fields; no part when there is no picture. The reply's `result` is the picture's address.
    static void uploadAvatar(const std::optional<QByteArray> &jpeg, Done done);

    struct ProfileUpdate {
        QString screenName;
        QString province;
        QString city;
        qint64 birthYear = 0;
        qint64 birthMonth = 0;
        qint64 birthDay = 0;
        QString mobilephone;
        QString gender;
        QString profileImageUrl;  // left out when empty
    };
    // /updateProfile: every field as text.
    static void updateProfile(const ProfileUpdate &profile, Done done);
    // /isNewInfo: `result` 1 when a notice is unread.
    static void checkNewNotices(Done done);
    // /listNotice: one page of the user's notices.
    static void fetchNotices(qint64 page, qint64 number, Done done);

    // A suggestion and the contact the user left: more than ten characters go as `mobilephone`, else as
    // `qq`; the other key is a blank.
    struct Suggestion {
        QString content;
        QString contact;
    };
    // /insertSuggest, with the system's and the app's version.
    static void sendSuggestion(const Suggestion &suggestion, Done done);

    // The favourites' two lists; a shopper who is not logged in asks as a guest.
    enum class LikedList { Products, Reports };
    // /praiseProducts/v3 or /praiseNews: one page, page and size as text.
    static void fetchLiked(LikedList list, qint64 page, qint64 number, Done done);

    // Addresses (the list itself is PurchaseCalls::addressList, which checkout asks too) ---------------

    struct NewAddress {
        QString userName;
        QString mobilephone;  // the landline
        QString telephone;    // the mobile number
        QString province;
        QString city;
        QString district;
        QString addresss;
        QString isDefault;  // "1" or "0"
    };
    // /order/address/add.
    static void addAddress(const NewAddress &address, Done done);
    // /order/address/delete and /order/address/adddefault, with the address's id as text.
    static void deleteAddress(const QString &addressId, Done done);
    static void makeDefaultAddress(const QString &addressId, Done done);

private:
    // The session's `token` and `userId` as text, then `fields`.
    static platform::Value withSession(const platform::Value::Object &fields);
};

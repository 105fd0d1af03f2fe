/*
 * Builds the account screens' store calls: each public method assembles a body from its arguments,
 * the session's keys from Session and the device's keys from MyTool, then hands it to RPRequest
 * with a path under serviceaddress::mainApi. Most go through post as POSTs; the SMS token and code
 * calls are GETs. The session and the cart level are read when the call is made, not cached, so a
 * call made right after login or logout carries the current values. Every reply reaches the
 * caller's Done unchanged.
 */
#include "account/AccountCalls.h"

#include "platform/foundation/UserDefaults.h"
#include "platform/services/Settings.h"

#include "net/RPRequest.h"
#include "net/ServiceAddress.h"

#include "ui/base/MyTool.h"

#include "ui/shared/CartBadge.h"
#include "ui/shared/Session.h"

using platform::Value;

namespace {

// Every POST in this file passes through here, so the path is always resolved against the main API
// address before the request goes out.
void post(const QString &path, const Value &body, AccountCalls::Done done)
{
    RPRequest::requestPostWithPath(serviceaddress::mainApi(path), body, std::move(done));
}

// The login fields both login calls share; the `level` key is added by logIn only, so the body
// after a new password has exactly these three keys.
Value loginBody(const QString &mobilephone, const QString &password)
{
    return Value::Object{
        {QStringLiteral("mobilephone"), mobilephone},
        {QStringLiteral("passwd"), password},
        {QStringLiteral("tokenContent"), MyTool::UDID()},
    };
}

// The cart's level as the decimal text of its integer value, read at the moment of a request.
QString carLevel() { return QString::number(CartBadge::level()); }

}  // namespace

// The session's keys go in first and `fields` are inserted after them, so each body built here
// carries `token` and `userId` plus the call's own keys.
Value AccountCalls::withSession(const Value::Object &fields)
{
    Value body = Session::parameters();
    for (const auto &[key, value] : fields) body.insert(key, value);
    return body;
}

// Logging in and out ----------------------------------------------------------------------------------

void AccountCalls::logIn(const QString &mobilephone, const QString &password, Done done)
{
    // The level is read per call, so a cart that changed since the last login sends its new value.
    Value body = loginBody(mobilephone, password);
    body.insert(QStringLiteral("level"), carLevel());
    post(QStringLiteral("/login"), body, std::move(done));
}

// Same path and body as logIn minus `level`, for the login that directly follows setting a
// password.
void AccountCalls::logInWithNewPassword(const QString &mobilephone, const QString &password, Done done)
{
    post(QStringLiteral("/login"), loginBody(mobilephone, password), std::move(done));
}

// The five fixed keys are always sent; the four optional ones are added below only when the
// account gave them.
void AccountCalls::logInWithOutsideAccount(const OutsideAccount &account, Done done)
{
    Value body = Value::Object{
        {QStringLiteral("deviceId"), MyTool::deviceVersion()},
        {QStringLiteral("platformId"), account.platformId},
        {QStringLiteral("mobilephone"), account.mobilephone},
        {QStringLiteral("tokenContent"), MyTool::UDID()},
        {QStringLiteral("level"), carLevel()},
    };
    // Captures `body` by reference so each call adds to the body posted below; a null text is
    // skipped while an empty one is still sent.
    const auto given = [&body](const QString &key, const QString &text) {
        if (!text.isNull()) body.insert(key, text);
    };
    given(QStringLiteral("openId"), account.openId);
    // A null name stays null and is left out; any other is cut to its first eight characters, so
    // "abcdefghij" goes as "abcdefgh".
    given(QStringLiteral("screenName"), account.screenName.isNull() ? QString() : account.screenName.left(8));
    given(QStringLiteral("profileImageUrl"), account.profileImageUrl);
    given(QStringLiteral("accessToken"), account.accessToken);
    post(QStringLiteral("/login4platform"), body, std::move(done));
}

// Only the token is sent, not the full session parameters.
void AccountCalls::logOut(Done done)
{
    post(QStringLiteral("/logout"), Value::Object{{QStringLiteral("token"), Session::token()}},
         std::move(done));
}

// SMS codes and passwords -----------------------------------------------------------------------------

void AccountCalls::fetchSmsToken(Done done)
{
    // An empty Value as the query, so the GET goes out with no parameters.
    RPRequest::requestGetWithPath(serviceaddress::mainApi(QStringLiteral("/sms/generateSMSToken")), Value(),
                                  std::move(done));
}

// SignUp and BindPhone both take the token path; only FindPassword picks the password path.
void AccountCalls::sendSmsCode(SmsPurpose purpose, const QString &smsToken, const QString &phone, Done done)
{
    const QString path = purpose == SmsPurpose::FindPassword ? QStringLiteral("/sendToPhone4Psword")
                                                             : QStringLiteral("/sendToPhoneWithToken");
    RPRequest::requestGetWithPath(
        serviceaddress::mainApi(path),
        Value::Object{{QStringLiteral("token"), smsToken}, {QStringLiteral("phone"), phone}},
        std::move(done));
}

// Sign-up sends the device's `deviceId` and `tokenContent` alongside the number, SMS token,
// password and code.
void AccountCalls::setPassword(const NewPassword &password, Done done)
{
    post(QStringLiteral("/setPsword"),
         Value::Object{
             {QStringLiteral("deviceId"), MyTool::deviceVersion()},
             {QStringLiteral("mobilephone"), password.mobilephone},
             {QStringLiteral("token"), password.smsToken},
             {QStringLiteral("tokenContent"), MyTool::UDID()},
             {QStringLiteral("passwd"), password.password},
             {QStringLiteral("code"), password.code},
         },
         std::move(done));
}

// The same fields as setPassword without the device keys.
void AccountCalls::resetPassword(const NewPassword &password, Done done)
{
    post(QStringLiteral("/resetPsword"),
         Value::Object{
             {QStringLiteral("mobilephone"), password.mobilephone},
             {QStringLiteral("token"), password.smsToken},
             {QStringLiteral("passwd"), password.password},
             {QStringLiteral("code"), password.code},
         },
         std::move(done));
}

// Two tokens travel here: `token` is the SMS token, so the session's goes as `sessionToken`.
void AccountCalls::bindPhone(const QString &smsToken, const QString &mobilephone, const QString &code,
                             Done done)
{
    post(QStringLiteral("/bangdingPhone"),
         Value::Object{
             {QStringLiteral("token"), smsToken},
             {QStringLiteral("mobilephone"), mobilephone},
             {QStringLiteral("userId"), Session::storedUserId()},
             {QStringLiteral("code"), code},
             {QStringLiteral("sessionToken"), Session::token()},
         },
         std::move(done));
}

// Profile ---------------------------------------------------------------------------------------------

void AccountCalls::fetchProfileSummary(Done done)
{
    // Same session body as fetchProfile; only the path differs.
    post(QStringLiteral("/listProfile/v3"), Session::parameters(), std::move(done));
}

void AccountCalls::fetchProfile(Done done)
{
    post(QStringLiteral("/listProfile"), Session::parameters(), std::move(done));
}

// The picture is passed on as given, so an empty optional reaches RPRequest as one and no file
// part is made.
void AccountCalls::uploadAvatar(const std::optional<QByteArray> &jpeg, Done done)
{
    // The session goes with the picture (`userId` too), as with every call made for the shopper.
    RPRequest::upLoadSingleImgPostWithPath(
        serviceaddress::mainApi(QStringLiteral("/uploadImg")), Session::parameters(), jpeg,
        QStringLiteral("mFile"), QStringLiteral("aaa.jpg"), std::move(done), QStringLiteral("image/jpeg"));
}

// Numbers become decimal text before sending, e.g. birthMonth 7 goes as "7", and an unset 0 goes
// as "0".
void AccountCalls::updateProfile(const ProfileUpdate &profile, Done done)
{
    Value body = withSession({
        {QStringLiteral("screenName"), profile.screenName},
        {QStringLiteral("province"), profile.province},
        {QStringLiteral("city"), profile.city},
        {QStringLiteral("birthYear"), QString::number(profile.birthYear)},
        {QStringLiteral("birthMonth"), QString::number(profile.birthMonth)},
        {QStringLiteral("birthDay"), QString::number(profile.birthDay)},
        {QStringLiteral("mobilephone"), profile.mobilephone},
        {QStringLiteral("gender"), profile.gender},
    });
    // An empty address is not sent at all, rather than sent as an empty text.
    if (!profile.profileImageUrl.isEmpty())
        body.insert(QStringLiteral("profileImageUrl"), profile.profileImageUrl);
    post(QStringLiteral("/updateProfile"), body, std::move(done));
}

void AccountCalls::checkNewNotices(Done done)
{
    post(QStringLiteral("/isNewInfo"), Session::parameters(), std::move(done));
}

// Page and size go as decimal text, e.g. page 3 of 20 sends "3" and "20".
void AccountCalls::fetchNotices(qint64 page, qint64 number, Done done)
{
    post(QStringLiteral("/listNotice"),
         withSession({{QStringLiteral("currentPage"), QString::number(page)},
                      {QStringLiteral("number"), QString::number(number)}}),
         std::move(done));
}

void AccountCalls::sendSuggestion(const Suggestion &suggestion, Done done)
{
    // Length in UTF-16 units decides the key: an 11-digit number such as "13800000000" goes as
    // `mobilephone`, while a 10-character contact goes as `qq`.
    const bool isPhone = suggestion.contact.size() > 10;
    // The key not chosen is sent as a single space rather than left out.
    const QString blank = QStringLiteral(" ");
    post(QStringLiteral("/insertSuggest"),
         Value::Object{
             {QStringLiteral("token"), Session::token()},
             {QStringLiteral("userId"), Session::userId()},
             {QStringLiteral("version"), platform::Settings::current().device.systemVersion},
             {QStringLiteral("versionName"), QStringLiteral("iOS正式版")},
             {QStringLiteral("content"), suggestion.content},
             {QStringLiteral("appVersion"),
              platform::UserDefaults::standard().string(QStringLiteral("Version"))},
             {QStringLiteral("mobilephone"), isPhone ? suggestion.contact : blank},
             {QStringLiteral("qq"), isPhone ? blank : suggestion.contact},
         },
         std::move(done));
}

// Uses the guest form of the session keys, so a shopper who is not logged in can still fetch the
// lists.
void AccountCalls::fetchLiked(LikedList list, qint64 page, qint64 number, Done done)
{
    Value body = Session::parametersOrGuest();
    body.insert(QStringLiteral("tokenContent"), MyTool::UDID());
    body.insert(QStringLiteral("currentPage"), QString::number(page));
    body.insert(QStringLiteral("number"), QString::number(number));
    // The list selects the path; the body is the same for both.
    post(list == LikedList::Products ? QStringLiteral("/praiseProducts/v3") : QStringLiteral("/praiseNews"),
         body, std::move(done));
}

// Addresses -------------------------------------------------------------------------------------------

void AccountCalls::addAddress(const NewAddress &address, Done done)
{
    // Keys match the struct's fields one for one, including `addresss` and `isDefault` as text.
    post(QStringLiteral("/order/address/add"),
         withSession({
             {QStringLiteral("userName"), address.userName},
             {QStringLiteral("mobilephone"), address.mobilephone},
             {QStringLiteral("telephone"), address.telephone},
             {QStringLiteral("province"), address.province},
             {QStringLiteral("city"), address.city},
             {QStringLiteral("district"), address.district},
             {QStringLiteral("addresss"), address.addresss},
             {QStringLiteral("isDefault"), address.isDefault},
         }),
         std::move(done));
}

// Delete and make-default send the same body, the session plus `addressId`; only the path differs.
void AccountCalls::deleteAddress(const QString &addressId, Done done)
{
    post(QStringLiteral("/order/address/delete"), withSession({{QStringLiteral("addressId"), addressId}}),
         std::move(done));
}

void AccountCalls::makeDefaultAddress(const QString &addressId, Done done)
{
    post(QStringLiteral("/order/address/adddefault"), withSession({{QStringLiteral("addressId"), addressId}}),
         std::move(done));
}

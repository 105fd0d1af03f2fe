/*
 * Checks the requests that AccountCalls builds and how it reads replies, through CallsFixture's
 * send, which runs a call and gives back the recorded request and a ResponseEnvelope. Each case
 * first writes a login state into the standard user defaults with storeLogin, then any extra
 * settings, and only then makes the call. The parameterised suite compares whole JSON bodies,
 * built from withSession and the helper bodies below. The plain tests cover the SMS GETs, the
 * multipart avatar upload and the reading of refusals, successes and failed transfers.
 */
#include "account/AccountCalls.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/UserDefaults.h"
#include "platform/foundation/Value.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/MyTool.h"

#include "support/CallsFixture.h"
#include "support/CaseNames.h"

namespace {

using platform::Value;
using Done = AccountCalls::Done;

// What the user defaults hold when the call is made.
enum class Stored {
    Nothing,       // no login
    TextUserId,    // the session's token and userId as texts
    NumberUserId,  // the session's userId as a number (as a login reply's number is kept)
};

// The calls under test read the login and settings from this shared store, so each case writes to
// it before calling.
platform::UserDefaults &defaults() { return platform::UserDefaults::standard(); }

// Nothing writes neither key; the cases that use it expect an empty token, an empty or "0" userId,
// or a null userId in the body.
void storeLogin(Stored stored)
{
    if (stored == Stored::Nothing) return;
    defaults().set(QStringLiteral("token"), CallsFixture::kToken);
    // NumberUserId stores kUserId run through toInt, so the same id is held as a number; the cases
    // show which calls send it back as text and which keep the number.
    defaults().set(QStringLiteral("userId"), stored == Stored::TextUserId
                                                 ? Value(CallsFixture::kUserId)
                                                 : Value(CallsFixture::kUserId.toInt()));
}

// Wraps a member list into an object Value; every expected body is built with it.
Value object(Value::Object members) { return Value(std::move(members)); }

// The session's two keys as every user's call starts from them, then `more`.
Value withSession(const QString &token, const QString &userId, const Value::Object &more = {})
{
    // Starts each expected body from the two session keys: the token and userId the call should
    // read from the store, or empty texts for a guest.
    Value body = object({{QStringLiteral("token"), token}, {QStringLiteral("userId"), userId}});
    // The extra members are inserted one by one after the two session keys.
    for (const auto &[key, value] : more) body.insert(key, value);
    return body;
}

using AccountCallsTest = CallsFixture;

// POST calls with a JSON body --------------------------------------------------------------------------

struct BodyCase {
    std::string name;
    // The login state, written before arrange runs and before the call is made.
    Stored stored;
    // The path the call must reach; send is given this path together with the call.
    QString path;
    // Runs the AccountCalls method under test with the callback the fixture hands in.
    std::function<void(Done)> call;
    // Read when the call is made: the device's identifiers belong to the test's data folder.
    std::function<Value()> body;
    // Optional extra settings such as CarLevel or Version, written after the login and before the
    // call.
    std::function<void()> arrange = {};
};

// Runs once for each BodyCase listed in the INSTANTIATE_TEST_SUITE_P below.
class AccountCallsBodyTest : public AccountCallsTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(AccountCallsBodyTest, PostsTheBodyWithItsKeysInTheirForms)
{
    const BodyCase &c = GetParam();
    // The login goes in first and arrange second, so a case can add settings on top of the stored
    // session.
    storeLogin(c.stored);
    if (c.arrange) c.arrange();
    // send makes the call on the case's path and hands back the request it recorded.
    const RecordedRequest request = send(c.path, c.call).request;
    EXPECT_EQ(request.method, "POST");
    // ASSERT stops the case when the request had no JSON body, so the dereference below only runs
    // when a body is there.
    ASSERT_TRUE(request.json.has_value());
    // The whole body is compared, so a missing key, an extra key or a key of another type (text
    // against number) fails the case.
    EXPECT_EQ(*request.json, c.body());
}

// Holds the phone, SMS token, new password and code, in that order. Set and reset both send these
// four fields, and set also adds the device's ids.
const AccountCalls::NewPassword kPassword{QStringLiteral("13812345678"), QStringLiteral("T1"),
                                          QStringLiteral("abcdef"), QStringLiteral("1234")};

// Holds the name, province and city, then birth year, month and day as numbers, then phone, gender
// and picture. The expected body turns 1990, 3 and 7 into the texts "1990", "3" and "7".
const AccountCalls::ProfileUpdate kProfile{
    QStringLiteral("小明"),        QStringLiteral("广东"), QStringLiteral("深圳"),          1990, 3, 7,
    QStringLiteral("13812345678"), QStringLiteral("男"),   QStringLiteral("http://x/a.jpg")};

// Eight texts in the order the expected add-address body takes them: userName, mobilephone,
// telephone, province, city, an empty district, addresss and isDefault.
const AccountCalls::NewAddress kAddress{QStringLiteral("甲"),          QStringLiteral("0755-1234"),
                                        QStringLiteral("13912345678"), QStringLiteral("广东"),
                                        QStringLiteral("深圳"),        QString(),
                                        QStringLiteral("一路1号"),     QStringLiteral("1")};

// The body of a password login. The password is sent with its spaces, not trimmed, and
// tokenContent is the device's UDID.
Value passwordLogin(const QString &level)
{
    Value body = object({{QStringLiteral("mobilephone"), QStringLiteral("13812345678")},
                         {QStringLiteral("passwd"), QStringLiteral(" pass word ")},
                         {QStringLiteral("tokenContent"), MyTool::UDID()}});
    // The check is isNull, not isEmpty: only QString() drops the level key, as in the login after
    // a new password.
    if (!level.isNull()) body.insert(QStringLiteral("level"), level);
    return body;
}

// A liked-list page: page 2 with 20 items, sent as the texts "2" and "20", together with the
// device's UDID.
Value likedPage(const QString &token, const QString &userId)
{
    return withSession(token, userId,
                       {{QStringLiteral("tokenContent"), MyTool::UDID()},
                        {QStringLiteral("currentPage"), QStringLiteral("2")},
                        {QStringLiteral("number"), QStringLiteral("20")}});
}

Value suggestion(const QString &phone, const QString &qq, const QString &content)
{
    // version and versionName are fixed texts. appVersion "2.3.0" is what each suggestion case's
    // arrange stores under Version. The contact goes to mobilephone or to qq, and the other key
    // gets a single space.
    return withSession(CallsFixture::kToken, CallsFixture::kUserId,
                       {{QStringLiteral("version"), QStringLiteral("9.0")},
                        {QStringLiteral("versionName"), QStringLiteral("iOS正式版")},
                        {QStringLiteral("content"), content},
                        {QStringLiteral("appVersion"), QStringLiteral("2.3.0")},
                        {QStringLiteral("mobilephone"), phone},
                        {QStringLiteral("qq"), qq}});
}

Value profile(const QString &picture)
{
    // Every number of the profile is sent as text.
    Value body = withSession(CallsFixture::kToken, CallsFixture::kUserId,
                             {{QStringLiteral("screenName"), QStringLiteral("小明")},
                              {QStringLiteral("province"), QStringLiteral("广东")},
                              {QStringLiteral("city"), QStringLiteral("深圳")},
                              {QStringLiteral("birthYear"), QStringLiteral("1990")},
                              {QStringLiteral("birthMonth"), QStringLiteral("3")},
                              {QStringLiteral("birthDay"), QStringLiteral("7")},
                              {QStringLiteral("mobilephone"), QStringLiteral("13812345678")},
                              {QStringLiteral("gender"), QStringLiteral("男")}});
    // An empty picture leaves profileImageUrl out instead of sending an empty text.
    if (!picture.isEmpty()) body.insert(QStringLiteral("profileImageUrl"), picture);
    return body;
}

void bindPhone(Done done)
{
    // Shared by both bind-phone cases: SMS token T1, the phone and the code.
    AccountCalls::bindPhone(QStringLiteral("T1"), QStringLiteral("13812345678"), QStringLiteral("1234"),
                            done);
}

// The SMS token travels as `token`, the session's as `sessionToken`.
Value boundPhone(const Value &userId, const QString &sessionToken)
{
    // Built by hand, not with withSession, because the SMS token and the session token sit under
    // different keys. userId is a Value so a case can expect a number or null.
    return object({{QStringLiteral("token"), QStringLiteral("T1")},
                   {QStringLiteral("mobilephone"), QStringLiteral("13812345678")},
                   {QStringLiteral("code"), QStringLiteral("1234")},
                   {QStringLiteral("sessionToken"), sessionToken},
                   {QStringLiteral("userId"), userId}});
}

INSTANTIATE_TEST_SUITE_P(
    AllCalls, AccountCallsBodyTest,
    ::testing::Values(
        BodyCase{"login_form_sends_the_car_level_as_text", Stored::Nothing, QStringLiteral("/login"),
                 [](Done d) {
                     // arrange has stored CarLevel 2, so the body's level is the text "2".
                     AccountCalls::logIn(QStringLiteral("13812345678"), QStringLiteral(" pass word "), d);
                 },
                 [] { return passwordLogin(QStringLiteral("2")); },
                 [] { defaults().set(QStringLiteral("CarLevel"), Value(2)); }},
        BodyCase{"login_form_without_a_car_level_sends_0", Stored::Nothing, QStringLiteral("/login"),
                 [](Done d) {
                     // No CarLevel is stored, so level falls back to the text "0".
                     AccountCalls::logIn(QStringLiteral("13812345678"), QStringLiteral(" pass word "), d);
                 },
                 [] { return passwordLogin(QStringLiteral("0")); }},
        BodyCase{"login_after_a_new_password_has_no_level", Stored::Nothing, QStringLiteral("/login"),
                 [](Done d) {
                     // Same phone and password, but the expected body has no level key at all.
                     AccountCalls::logInWithNewPassword(QStringLiteral("13812345678"),
                                                        QStringLiteral(" pass word "), d);
                 },
                 [] { return passwordLogin(QString()); }},
        BodyCase{"outside_login_with_every_value", Stored::Nothing, QStringLiteral("/login4platform"),
                 [](Done d) {
                     // Platform "3", no phone, then openId, screen name, picture and access token,
                     // in that order.
                     AccountCalls::logInWithOutsideAccount(
                         {QStringLiteral("3"), QString(), QStringLiteral("u-1"),
                          QStringLiteral("微博用户_12345678"), QStringLiteral("http://x/i.png"),
                          QStringLiteral("at-1")},
                         d);
                 },
                 [] {
                     // The thirteen-character screen name arrives as its first eight characters,
                     // "微博用户_123". deviceId comes from deviceVersion, tokenContent from UDID, and
                     // level is "0" because no CarLevel is stored.
                     return object({{QStringLiteral("deviceId"), MyTool::deviceVersion()},
                                    {QStringLiteral("platformId"), QStringLiteral("3")},
                                    {QStringLiteral("mobilephone"), QString()},
                                    {QStringLiteral("tokenContent"), MyTool::UDID()},
                                    {QStringLiteral("level"), QStringLiteral("0")},
                                    {QStringLiteral("openId"), QStringLiteral("u-1")},
                                    {QStringLiteral("screenName"), QStringLiteral("微博用户_123")},
                                    {QStringLiteral("profileImageUrl"), QStringLiteral("http://x/i.png")},
                                    {QStringLiteral("accessToken"), QStringLiteral("at-1")}});
                 }},
        BodyCase{"outside_login_leaves_out_what_the_service_did_not_give", Stored::Nothing,
                 QStringLiteral("/login4platform"),
                 [](Done d) {
                     // The phone and the access token are given as empty texts; the openId, screen
                     // name and picture as null texts.
                     AccountCalls::logInWithOutsideAccount(
                         {QStringLiteral("2"), QStringLiteral(""), QString(), QString(), QString(),
                          QStringLiteral("")},
                         d);
                 },
                 [] {
                     // openId, screenName and profileImageUrl are absent here, while mobilephone
                     // and accessToken are still sent, empty.
                     return object({{QStringLiteral("deviceId"), MyTool::deviceVersion()},
                                    {QStringLiteral("platformId"), QStringLiteral("2")},
                                    {QStringLiteral("mobilephone"), QString()},
                                    {QStringLiteral("tokenContent"), MyTool::UDID()},
                                    {QStringLiteral("level"), QStringLiteral("0")},
                                    {QStringLiteral("accessToken"), QString()}});
                 }},
        BodyCase{"logout_sends_the_token", Stored::TextUserId, QStringLiteral("/logout"),
                 [](Done d) { AccountCalls::logOut(d); },
                 [] {
                     // Logout sends only the token, never the userId.
                     return object({{QStringLiteral("token"), CallsFixture::kToken}});
                 }},
        BodyCase{"logout_without_a_login_sends_an_empty_token", Stored::Nothing, QStringLiteral("/logout"),
                 [](Done d) { AccountCalls::logOut(d); },
                 [] {
                     // With no login the token key is still sent, as an empty text.
                     return object({{QStringLiteral("token"), QString()}});
                 }},
        BodyCase{"set_password_with_the_device", Stored::Nothing, QStringLiteral("/setPsword"),
                 [](Done d) { AccountCalls::setPassword(kPassword, d); },
                 [] {
                     // Set sends deviceId and tokenContent besides the four password fields; reset
                     // below sends only the four.
                     return object({{QStringLiteral("deviceId"), MyTool::deviceVersion()},
                                    {QStringLiteral("mobilephone"), QStringLiteral("13812345678")},
                                    {QStringLiteral("token"), QStringLiteral("T1")},
                                    {QStringLiteral("tokenContent"), MyTool::UDID()},
                                    {QStringLiteral("passwd"), QStringLiteral("abcdef")},
                                    {QStringLiteral("code"), QStringLiteral("1234")}});
                 }},
        BodyCase{"reset_password", Stored::Nothing, QStringLiteral("/resetPsword"),
                 [](Done d) { AccountCalls::resetPassword(kPassword, d); },
                 [] {
                     return object({{QStringLiteral("mobilephone"), QStringLiteral("13812345678")},
                                    {QStringLiteral("token"), QStringLiteral("T1")},
                                    {QStringLiteral("passwd"), QStringLiteral("abcdef")},
                                    {QStringLiteral("code"), QStringLiteral("1234")}});
                 }},
        BodyCase{"bind_phone_sends_a_number_user_id_as_a_number", Stored::NumberUserId,
                 QStringLiteral("/bangdingPhone"), bindPhone,
                 [] { return boundPhone(Value(CallsFixture::kUserId.toInt()), CallsFixture::kToken); }},
        BodyCase{"bind_phone_without_a_login_sends_a_null_user_id", Stored::Nothing,
                 QStringLiteral("/bangdingPhone"), bindPhone,
                 [] { return boundPhone(Value::null(), QString()); }},
        BodyCase{"profile_summary_sends_a_number_user_id_as_text", Stored::NumberUserId,
                 QStringLiteral("/listProfile/v3"), [](Done d) { AccountCalls::fetchProfileSummary(d); },
                 [] { return withSession(CallsFixture::kToken, CallsFixture::kUserId); }},
        BodyCase{"profile_without_a_login_sends_empty_texts", Stored::Nothing, QStringLiteral("/listProfile"),
                 [](Done d) { AccountCalls::fetchProfile(d); },
                 [] { return withSession(QString(), QString()); }},
        BodyCase{"new_notices", Stored::TextUserId, QStringLiteral("/isNewInfo"),
                 [](Done d) { AccountCalls::checkNewNotices(d); },
                 [] { return withSession(CallsFixture::kToken, CallsFixture::kUserId); }},
        BodyCase{"notices_page_and_size_as_text", Stored::TextUserId, QStringLiteral("/listNotice"),
                 [](Done d) { AccountCalls::fetchNotices(2, 20, d); },
                 [] {
                     // Page 2 and size 20, passed as integers, arrive as texts.
                     return withSession(CallsFixture::kToken, CallsFixture::kUserId,
                                        {{QStringLiteral("currentPage"), QStringLiteral("2")},
                                         {QStringLiteral("number"), QStringLiteral("20")}});
                 }},
        BodyCase{"profile_update_every_field_as_text", Stored::TextUserId, QStringLiteral("/updateProfile"),
                 [](Done d) { AccountCalls::updateProfile(kProfile, d); },
                 [] { return profile(QStringLiteral("http://x/a.jpg")); }},
        BodyCase{"profile_update_without_a_picture_leaves_it_out", Stored::TextUserId,
                 QStringLiteral("/updateProfile"),
                 [](Done d) {
                     // A copy of kProfile with the picture cleared, so only profileImageUrl
                     // differs from the full case.
                     AccountCalls::ProfileUpdate update = kProfile;
                     update.profileImageUrl = QString();
                     AccountCalls::updateProfile(update, d);
                 },
                 [] { return profile(QString()); }},
        BodyCase{
            "suggestion_with_a_phone_number", Stored::NumberUserId, QStringLiteral("/insertSuggest"),
            [](Done d) {
                // An eleven-character contact goes to mobilephone, and qq gets a single space.
                AccountCalls::sendSuggestion({QStringLiteral("太慢了"), QStringLiteral("13812345678")}, d);
            },
            [] {
                return suggestion(QStringLiteral("13812345678"), QStringLiteral(" "),
                                  QStringLiteral("太慢了"));
            },
            [] { defaults().set(QStringLiteral("Version"), QStringLiteral("2.3.0")); }},
        BodyCase{"suggestion_with_ten_characters_is_a_qq_number", Stored::TextUserId,
                 QStringLiteral("/insertSuggest"),
                 [](Done d) {
                     // By these two cases, a ten-character contact is taken as a QQ number: qq
                     // gets it and mobilephone gets a single space.
                     AccountCalls::sendSuggestion({QStringLiteral("好"), QStringLiteral("1234567890")}, d);
                 },
                 [] {
                     return suggestion(QStringLiteral(" "), QStringLiteral("1234567890"),
                                       QStringLiteral("好"));
                 },
                 [] { defaults().set(QStringLiteral("Version"), QStringLiteral("2.3.0")); }},
        BodyCase{"liked_products_as_a_guest", Stored::Nothing, QStringLiteral("/praiseProducts/v3"),
                 [](Done d) { AccountCalls::fetchLiked(AccountCalls::LikedList::Products, 2, 20, d); },
                 [] { return likedPage(QString(), QStringLiteral("0")); }},
        BodyCase{"liked_reports_logged_in", Stored::NumberUserId, QStringLiteral("/praiseNews"),
                 [](Done d) { AccountCalls::fetchLiked(AccountCalls::LikedList::Reports, 2, 20, d); },
                 [] { return likedPage(CallsFixture::kToken, CallsFixture::kUserId); }},
        BodyCase{"add_address_every_field_as_text", Stored::TextUserId, QStringLiteral("/order/address/add"),
                 [](Done d) { AccountCalls::addAddress(kAddress, d); },
                 [] {
                     // The address fields are sent in struct order, and the district is sent even
                     // though it is empty.
                     return withSession(CallsFixture::kToken, CallsFixture::kUserId,
                                        {{QStringLiteral("userName"), QStringLiteral("甲")},
                                         {QStringLiteral("mobilephone"), QStringLiteral("0755-1234")},
                                         {QStringLiteral("telephone"), QStringLiteral("13912345678")},
                                         {QStringLiteral("province"), QStringLiteral("广东")},
                                         {QStringLiteral("city"), QStringLiteral("深圳")},
                                         {QStringLiteral("district"), QString()},
                                         {QStringLiteral("addresss"), QStringLiteral("一路1号")},
                                         {QStringLiteral("isDefault"), QStringLiteral("1")}});
                 }},
        BodyCase{"delete_address", Stored::NumberUserId, QStringLiteral("/order/address/delete"),
                 [](Done d) { AccountCalls::deleteAddress(QStringLiteral("31"), d); },
                 [] {
                     // Deleting an address and making it the default send the same body; only the
                     // path differs.
                     return withSession(CallsFixture::kToken, CallsFixture::kUserId,
                                        {{QStringLiteral("addressId"), QStringLiteral("31")}});
                 }},
        BodyCase{"default_address", Stored::TextUserId, QStringLiteral("/order/address/adddefault"),
                 [](Done d) { AccountCalls::makeDefaultAddress(QStringLiteral("31"), d); },
                 [] {
                     return withSession(CallsFixture::kToken, CallsFixture::kUserId,
                                        {{QStringLiteral("addressId"), QStringLiteral("31")}});
                 }}),
    NameFromField());

// The other forms --------------------------------------------------------------------------------------

TEST_F(AccountCallsTest, SmsCallsAreGetsWithTheTokenAndTheNumberInTheQuery)
{
    // The SMS token request is a bare GET, with no query items and no body.
    const RecordedRequest token =
        send(QStringLiteral("/sms/generateSMSToken"), AccountCalls::fetchSmsToken).request;
    EXPECT_EQ(token.method, "GET");
    EXPECT_TRUE(token.queryItems.isEmpty());
    EXPECT_TRUE(token.body.isEmpty());

    struct Case {
        AccountCalls::SmsPurpose purpose;
        QString path;
    };
    // Sign-up and phone binding share one path, while finding a password has its own; each sends
    // the same two query items.
    for (const Case &c :
         {Case{AccountCalls::SmsPurpose::SignUp, QStringLiteral("/sendToPhoneWithToken")},
          Case{AccountCalls::SmsPurpose::BindPhone, QStringLiteral("/sendToPhoneWithToken")},
          Case{AccountCalls::SmsPurpose::FindPassword, QStringLiteral("/sendToPhone4Psword")}}) {
        SCOPED_TRACE(c.path.toStdString());
        // The recorded query must give back "T 1+" with its space and plus as they were, and no
        // third item.
        const RecordedRequest code = send(c.path, [&c](Done d) {
                                         AccountCalls::sendSmsCode(c.purpose, QStringLiteral("T 1+"),
                                                                   QStringLiteral("13812345678"), d);
                                     }).request;
        EXPECT_EQ(code.method, "GET");
        EXPECT_EQ(code.queryItems.size(), 2);
        EXPECT_EQ(code.query(QStringLiteral("token")), "T 1+");
        EXPECT_EQ(code.query(QStringLiteral("phone")), "13812345678");
    }
}

TEST_F(AccountCallsTest, TheAvatarGoesAsAJpegPartAfterTheSessionFields)
{
    // The stored number userId must come out as the form field "7".
    storeLogin(Stored::NumberUserId);
    const QByteArray jpeg("\xff\xd8\xff\xe0 picture", 14);
    const RecordedRequest upload =
        send(QStringLiteral("/uploadImg"), [&jpeg](Done d) { AccountCalls::uploadAvatar(jpeg, d); }).request;
    EXPECT_EQ(upload.method, "POST");
    // Three parts: the two session fields first, the picture last.
    ASSERT_EQ(upload.parts.size(), 3u);
    EXPECT_EQ(upload.field(QStringLiteral("token")), "tk-31");
    EXPECT_EQ(upload.field(QStringLiteral("userId")), "7");
    const RecordedRequest::Part &picture = upload.parts.back();
    // The picture goes under the part name mFile with the fixed file name aaa.jpg, whatever bytes
    // it holds.
    EXPECT_EQ(picture.name, "mFile");
    EXPECT_EQ(picture.fileName, "aaa.jpg");
    EXPECT_EQ(picture.contentType, "image/jpeg");
    EXPECT_EQ(picture.data, jpeg);

    // Without a picture, only the two session fields are sent.
    const RecordedRequest bare = send(QStringLiteral("/uploadImg"), [](Done d) {
                                     AccountCalls::uploadAvatar(std::nullopt, d);
                                 }).request;
    EXPECT_EQ(bare.parts.size(), 2u) << "no picture, no file part";
}

// Reading the replies ----------------------------------------------------------------------------------

TEST_F(AccountCallsTest, TheCallbackGetsTheReplyOrTheRefusalWithItsMessage)
{
    // A refusal reply carrying status -10 and an errorInfo message.
    const ResponseEnvelope refusal =
        send(
            QStringLiteral("/login"),
            [](Done d) { AccountCalls::logIn(QStringLiteral("13812345678"), QStringLiteral("x"), d); },
            object(
                {{QStringLiteral("status"), -10}, {QStringLiteral("errorInfo"), QStringLiteral("密码错误")}}))
            .envelope;
    EXPECT_FALSE(refusal.isSuccess());
    // The number status is read as the text "-10", and a refusal's result is its errorInfo
    // message.
    EXPECT_EQ(refusal.status(), "-10");
    EXPECT_EQ(refusal.result(), Value("密码错误"));

    // A one-item list stands for a page of notices; the result of a success is that list
    // unchanged.
    const Value notices = Value::Array{object({{QStringLiteral("noticeId"), 4}})};
    storeLogin(Stored::TextUserId);
    const ResponseEnvelope page =
        send(
            QStringLiteral("/listNotice"), [](Done d) { AccountCalls::fetchNotices(1, 20, d); },
            object({{QStringLiteral("status"), 0}, {QStringLiteral("result"), notices}}))
            .envelope;
    EXPECT_TRUE(page.isSuccess());
    EXPECT_EQ(page.result(), notices);

    // A 500 plain-text reply with no JSON envelope, standing for a failed transfer.
    const ResponseEnvelope failure =
        send(QStringLiteral("/logout"), AccountCalls::logOut, TestReply::raw(500, "text/plain", "down"))
            .envelope;
    EXPECT_FALSE(failure.isSuccess()) << "a failed transfer is a refusal too";
    // Even this failure carries a non-empty text result for the callback to show.
    EXPECT_FALSE(failure.result().text().isEmpty());
}

}  // namespace

/*
 * Drives the store's account routes over real HTTP through a StoreClient: SMS tokens and code
 * sends, sign-up, password reset, binding a number, password and outside login, sessions and
 * feedback. The AccountStoreTest fixture wraps each route in a helper, and reads each sent code
 * through the staff-only /_store/sms path, so a test never needs the code in a public reply. Tests
 * cross time windows by moving the store's clock through /_store/clock/advance, and restart the
 * store with start(), which keeps the state, or start(true), after which the seeded demo account
 * is back and earlier accounts are gone. The concurrency tests post many calls at once through
 * Crowd and AddressCrowd, some from distinct loopback addresses, and some learn through the
 * watched clock when the store begins serving a call.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QJsonObject>

#include <atomic>

#include "LocalStore.h"
#include "accounts/Accounts.h"
#include "accounts/SmsCodes.h"
#include "local-store/AddressCrowd.h"
#include "local-store/Crowd.h"
#include "local-store/ShippedStoreTest.h"
#include "local-store/StoreClient.h"
#include "state/StateDatabase.h"

namespace {

// A number with no account in the seeded state: the tests expect a login to it to fail until a
// sign-up makes it.
const QString kNewNumber = QStringLiteral("13912345678");
// Codes from this path finish a sign-up or a binding (/bangdingPhone); codes from kPasswordSend
// finish only /resetPsword.
const QString kSignUpSend = QStringLiteral("/sendToPhoneWithToken");
const QString kPasswordSend = QStringLiteral("/sendToPhone4Psword");
// The seeded demo account; Accounts holds its number and password as Latin-1 bytes.
const QString kDemoPhone = QString::fromLatin1(Accounts::kDemoPhone);
const QString kDemoPassword = QString::fromLatin1(Accounts::kDemoPassword);

// The account side of the store over real HTTP, its state in a temporary folder that outlives a
// restart of the store.
class AccountStoreTest : public KeptStoreTest {
protected:
    // The pair a final step needs: the token the send answered with and the code read through the
    // staff-only path.
    struct Sms {
        QString token;
        QString code;
    };

    // Each call takes a fresh token, and each counts toward the caller's hourly token allowance.
    QString smsToken() { return client->get(QStringLiteral("/sms/generateSMSToken"))["token"].toString(); }

    // On success the store answers with status 0 and the same token; the code itself stays out of
    // the reply.
    QJsonObject send(const QString &path, const QString &phone, const QString &token)
    {
        return client->get(path,
                           QUrlQuery{{QStringLiteral("token"), token}, {QStringLiteral("phone"), phone}});
    }

    // What the SMS said, as the store-only path tells it.
    QString sentCode(const QString &phone)
    {
        // The /_store/ prefix makes StoreClient attach the staff key; the text is empty when
        // nothing was sent to the number.
        return client->get(QStringLiteral("/_store/sms"), QUrlQuery{{QStringLiteral("phone"), phone}})["code"]
            .toString();
    }

    // Sends to `phone` through `path` and returns the echoed token with the code the store
    // recorded for that number.
    Sms sms(const QString &phone, const QString &path = kSignUpSend)
    {
        const QString token = smsToken();
        const QJsonObject sent = send(path, phone, token);
        EXPECT_EQ(sent["status"].toInt(), 0) << QJsonDocument(sent).toJson().toStdString();
        return {sent["token"].toString(), sentCode(phone)};
    }

    // The final step shared by /setPsword and /resetPsword; post expects HTTP 200, so refusals are
    // read from the body's "status" and "errorInfo".
    QJsonObject finish(const QString &path, const QString &phone, const Sms &code, const QString &password)
    {
        return client->post(path, {{"mobilephone", phone},
                                   {"token", code.token},
                                   {"code", code.code},
                                   {"passwd", password},
                                   {"deviceId", "111"},
                                   {"tokenContent", "device"}});
    }

    // The answer's "result" is the session token that profile and other session calls take; a
    // wrong password and an unknown number both give -10.
    QJsonObject login(const QString &phone, const QString &password)
    {
        return client->post(
            QStringLiteral("/login"),
            {{"mobilephone", phone}, {"passwd", password}, {"tokenContent", "device"}, {"level", "1"}});
    }

    // A session check: -6 when the token is empty, unknown, ended, idle too long or paired with
    // another userId.
    QJsonObject profile(const QJsonValue &token, const QJsonValue &userId)
    {
        return client->post(QStringLiteral("/listProfile/v3"), {{"token", token}, {"userId", userId}});
    }

    // Moves only the store's own clock, so windows of minutes, hours or days pass at once.
    void advanceStoreClock(qint64 seconds)
    {
        EXPECT_EQ(
            client->post(QStringLiteral("/_store/clock/advance"), {{"seconds", seconds}})["status"].toInt(),
            0);
    }

    // A new store hashing at the cost a store people use, whose clock tells when it begins to serve a
    // call sent once `armed`: the call reads the clock at once, then waits for its password's hash.
    void startWatchingTheClock()
    {
        // true starts from fresh state; the Standard hash cost makes each password hash take long
        // enough for other calls to arrive meanwhile.
        start(true, LocalStore::shippedDataFolder(), secrets::HashCost::Standard);
        // Any clock read after armed is set flips served; tests set armed just before posting the
        // one call they watch.
        store->setNow([this] {
            if (armed) served = true;
            return QDateTime::currentMSecsSinceEpoch();
        });
    }

    // Before the flags the store's clock reads go.
    void TearDown() override
    {
        // store and client come from the base fixture, which outlives armed and served; resetting
        // store here ends the clock lambda, which captures this, while the flags still exist.
        client.reset();
        store.reset();
    }

    // Set by the test and read in the store's clock; served is polled by pumpUntil, so both are
    // atomic.
    std::atomic<bool> armed = false;
    std::atomic<bool> served = false;
};

TEST_F(AccountStoreTest, SignUpTakesTheCodeTheStoreSentAndNeverHandsItToTheClient)
{
    const QString token = smsToken();
    // An SMS token is 64 characters long.
    ASSERT_EQ(token.size(), 64);
    const QJsonObject sent = send(kSignUpSend, kNewNumber, token);
    // Whole-object equality: any extra key, such as the code, fails the test.
    EXPECT_EQ(sent, (QJsonObject{{"status", 0}, {"token", token}})) << "no code in the reply";
    const QString code = sentCode(kNewNumber);
    // Codes are four characters.
    ASSERT_EQ(code.size(), 4);

    const QJsonObject made = finish(QStringLiteral("/setPsword"), kNewNumber, {token, code}, "secret1");
    ASSERT_EQ(made["status"].toInt(), 0) << made["errorInfo"].toString().toStdString();

    const QJsonObject loggedIn = login(kNewNumber, "secret1");
    ASSERT_EQ(loggedIn["status"].toInt(), 0);
    // The userId from login matches the one the sign-up reported.
    EXPECT_EQ(loggedIn["userId"], made["userId"]);
    EXPECT_EQ(loggedIn["mobilephone"].toString(), kNewNumber);
    const QJsonObject user = loggedIn["user"].toObject();
    EXPECT_EQ(user["userId"], made["userId"]);
    EXPECT_EQ(user["mobilephone"].toString(), kNewNumber);
    // A phone account has platformId "0"; an outside Weibo login gives "3".
    EXPECT_EQ(user["platformId"].toString(), "0");
    EXPECT_TRUE(user["profileImageUrl"].toString().startsWith(store->origin() + "/images/"));

    // profile takes the session from login's "result" field.
    const QJsonObject summary = profile(loggedIn["result"], loggedIn["userId"]);
    EXPECT_EQ(summary["status"].toInt(), 0);
    EXPECT_EQ(summary["result"].toObject()["mobilephone"].toString(), kNewNumber);
    EXPECT_EQ(summary["wpayOrderCounts"].toInt(), 0);

    // A wrong password to a known number gives -10, the same as an unknown number below.
    EXPECT_EQ(login(kNewNumber, "secret2")["status"].toInt(), -10);
    EXPECT_EQ(login("13900000000", "secret1")["status"].toInt(), -10)
        << "an unknown number reads as a wrong login";
}

// Each case builds a code that must be refused with -11 and the same text, and must leave no
// account behind.
TEST_F(AccountStoreTest, FinalCallsRefuseAnyCodeButTheLiveOneOfThatNumber)
{
    struct Case {
        const char *name;
        std::function<Sms()> code;
    };
    const Case cases[] = {
        {"wrong code",
         [this] {
             Sms sent = sms(kNewNumber);
             // Flipping between "0000" and "1111" always differs from the real code.
             sent.code = sent.code == "0000" ? "1111" : "0000";
             return sent;
         }},
        {"stale code",
         [this] {
             const Sms sent = sms(kNewNumber);
             // 301 seconds: one second past five minutes after the send.
             advanceStoreClock(5 * 60 + 1);
             return sent;
         }},
        {"code of another number", [this] { return sms("13811112222"); }},
        {"code replaced by a resend",
         [this] {
             const Sms first = sms(kNewNumber);
             // 60 s clears the 30-second pace between sends to one number.
             advanceStoreClock(60);
             const Sms second = sms(kNewNumber);
             // If the resend happened to draw the same code, an empty code keeps the case wrong.
             return Sms{second.token, first.code == second.code ? QString() : first.code};
         }},
        {"code without its token",
         [this] {
             // A fresh token that sent nothing, paired with a code sent under another token.
             return Sms{smsToken(), sms(kNewNumber).code};
         }},
        {"no code at all",
         [this] {
             // The live token with an empty code.
             return Sms{sms(kNewNumber).token, QString()};
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh state per case, so one case's sends and tries don't count against the next.
        start(true);
        const Sms code = c.code();
        const QJsonObject refused = finish(QStringLiteral("/setPsword"), kNewNumber, code, "secret1");
        EXPECT_EQ(refused["status"].toInt(), -11);
        EXPECT_EQ(refused["errorInfo"].toString(), "验证码输入错误");
        // A refused sign-up made no account.
        EXPECT_EQ(login(kNewNumber, "secret1")["status"].toInt(), -10) << "no account was made";
    }

    // A right code counts once.
    start(true);
    const Sms code = sms(kNewNumber);
    EXPECT_EQ(finish(QStringLiteral("/setPsword"), kNewNumber, code, "secret1")["status"].toInt(), 0);
    // A spent code is refused even by the reset flow, with -11.
    EXPECT_EQ(finish(QStringLiteral("/resetPsword"), kNewNumber, code, "secret2")["status"].toInt(), -11);
}

TEST_F(AccountStoreTest, ACodeIsVoidAfterFiveWrongTries)
{
    const Sms code = sms(kNewNumber);
    // Any code other than the real one; the ternary keeps it wrong.
    const QString wrong = code.code == "0000" ? "1111" : "0000";
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(finish(QStringLiteral("/setPsword"), kNewNumber, {code.token, wrong}, "secret1")["status"]
                      .toInt(),
                  -11);
    // The sixth try, with the right code, is still refused.
    const QJsonObject refused = finish(QStringLiteral("/setPsword"), kNewNumber, code, "secret1");
    EXPECT_EQ(refused["status"].toInt(), -11) << "the right code comes too late";
    EXPECT_EQ(refused["errorInfo"].toString(), "验证码输入错误");

    // Thirty seconds keep the new send clear of the per-number pace.
    advanceStoreClock(30);
    EXPECT_EQ(finish(QStringLiteral("/setPsword"), kNewNumber, sms(kNewNumber), "secret1")["status"].toInt(),
              0)
        << "a new code";
}

TEST_F(AccountStoreTest, CodeChecksAreBoundedPerNumberAndPerCallerAnHour)
{
    // Every check here is a sign-up to `phone`, counting against both the number's and the
    // caller's hourly checks.
    const auto check = [&](const QString &phone, const Sms &code) {
        return finish(QStringLiteral("/setPsword"), phone, code, "secret1");
    };
    // Ten checks of a number in an hour, whatever codes they try.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(check(kNewNumber, {smsToken(), "0000"})["status"].toInt(), -11);
    // The eleventh check of the number within the hour carries the right code and is still
    // refused.
    const QJsonObject refused = check(kNewNumber, sms(kNewNumber));
    EXPECT_EQ(refused["status"].toInt(), -11) << "not even the right code is checked";
    EXPECT_EQ(refused["errorInfo"].toString(), "验证码尝试次数过多，请一小时后再试");
    advanceStoreClock(3600);
    // After the hour the number's earlier checks no longer count; this check is the caller's first
    // in the new hour.
    EXPECT_EQ(check(kNewNumber, sms(kNewNumber))["status"].toInt(), 0) << "an hour later";

    // Thirty checks from one address in an hour, whatever numbers they name: 1 above and 29 here.
    for (int i = 0; i < 29; ++i)
        EXPECT_EQ(check(QStringLiteral("1391234%1").arg(5000 + i), {smsToken(), "0000"})["status"].toInt(),
                  -11);
    // The caller's 31st check in the hour: 1 after the clock moved plus 29 to 13912345000 through
    // 13912345028. It names a number with no checks of its own and is still refused.
    EXPECT_EQ(
        check(QStringLiteral("13700001111"), sms(QStringLiteral("13700001111")))["errorInfo"].toString(),
        "验证码尝试次数过多，请一小时后再试");
}

// Nobody learns from a send whether a number is registered: the SMS goes to either, with the same
// answer, and only the holder of the number, who reads the code, hears it at the final step.
TEST_F(AccountStoreTest, SendsAnswerARegisteredAndANewNumberAlike)
{
    // Both send paths and both numbers must give the same answer and send a four-character code.
    for (const QString &path : {kSignUpSend, kPasswordSend}) {
        SCOPED_TRACE(path.toStdString());
        // Both paths send to the same two numbers, so thirty seconds between them keep the
        // per-number pace from refusing the second round.
        advanceStoreClock(30);
        for (const QString &phone : {kDemoPhone, kNewNumber}) {
            const QString token = smsToken();
            EXPECT_EQ(send(path, phone, token), (QJsonObject{{"status", 0}, {"token", token}}))
                << phone.toStdString();
            EXPECT_EQ(sentCode(phone).size(), 4) << phone.toStdString();
        }
    }
}

// Whether the number of a flow is registered is told once the code sent to it is right: a wrong code
// is only wrong, whatever the number.
TEST_F(AccountStoreTest, TheFinalStepTellsARegisteredOrNewNumberOnlyWithTheRightCode)
{
    const QJsonObject demo = login(kDemoPhone, kDemoPassword);
    const QString other = QStringLiteral("13811112222");
    // `other` becomes a registered account of its own, so binding it to the demo account meets a
    // taken number.
    const Sms made = sms(other);
    ASSERT_EQ(finish(QStringLiteral("/setPsword"), other, made, "secret1")["status"].toInt(), 0);

    // Binds `other` to the demo account under the demo account's session.
    const auto bind = [&](const Sms &code) {
        return client->post(QStringLiteral("/bangdingPhone"), {{"token", code.token},
                                                               {"code", code.code},
                                                               {"mobilephone", other},
                                                               {"userId", demo["userId"]},
                                                               {"sessionToken", demo["result"]}});
    };
    // For each flow: its final call, the number the code goes to, the send path, and the status
    // and text expected once the code is right.
    const struct {
        const char *name;
        std::function<QJsonObject(const Sms &)> finish;
        QString phone;
        QString send;
        int status;
        QString errorInfo;
    } flows[] = {
        {"sign-up on a registered number",
         [&](const Sms &code) { return finish(QStringLiteral("/setPsword"), kDemoPhone, code, "secret2"); },
         kDemoPhone, kSignUpSend, -12, "该号码已经注册过"},
        {"reset on a new number",
         [&](const Sms &code) { return finish(QStringLiteral("/resetPsword"), kNewNumber, code, "secret2"); },
         kNewNumber, kPasswordSend, -122, "您还未注册"},
        {"binding another account's number", bind, other, kSignUpSend, -12, "该号码已经注册过,无法绑定"},
    };
    for (const auto &flow : flows) {
        SCOPED_TRACE(flow.name);
        // Keeps each send clear of the 30-second pace; `other` already had a code sent at the
        // start.
        advanceStoreClock(30);
        const Sms code = sms(flow.phone, flow.send);
        // A wrong code uses one of the code's five tries, so the right code still finishes below.
        const QJsonObject wrong = flow.finish({code.token, code.code == "0000" ? "1111" : "0000"});
        EXPECT_EQ(wrong["status"].toInt(), -11);
        EXPECT_EQ(wrong["errorInfo"].toString(), "验证码输入错误");
        const QJsonObject told = flow.finish(code);
        // Only with the right code does the answer tell a registered number from a new one.
        EXPECT_EQ(told["status"].toInt(), flow.status);
        EXPECT_EQ(told["errorInfo"].toString(), flow.errorInfo);
    }
    EXPECT_EQ(login(kDemoPhone, kDemoPassword)["status"].toInt(), 0) << "the password stands";
    EXPECT_EQ(login(kNewNumber, "secret2")["status"].toInt(), -10) << "no account was made";
    // The refused binding left `other` with its own account.
    EXPECT_EQ(login(other, "secret1")["status"].toInt(), 0) << "the number stays its own account's";
}

// One address gets so many SMS tokens and sends an hour, as it gets so many code checks, whatever
// numbers it names.
TEST_F(AccountStoreTest, TokensAndSendsAreBoundedPerCallerAnHour)
{
    // Distinct numbers 13912345000 upward, so neither the per-number pace nor the daily cap of a
    // number applies.
    const auto number = [](int i) { return QStringLiteral("1391234%1").arg(5000 + i); };
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(send(kSignUpSend, number(i), smsToken())["status"].toInt(), 0) << i;
    // The 31st send of the hour is refused with -42; its token is the caller's 31st.
    const QJsonObject tooMany = send(kSignUpSend, number(30), smsToken());
    EXPECT_EQ(tooMany["status"].toInt(), -42);
    EXPECT_EQ(tooMany["errorInfo"].toString(), "发送验证码太频繁，请一小时后再试");
    // The refused send left no code for the number.
    EXPECT_TRUE(sentCode(number(30)).isEmpty()) << "nothing was sent";

    // Twenty-nine more tokens, sixty in all, are still granted.
    for (int i = 31; i < 60; ++i) EXPECT_FALSE(smsToken().isEmpty()) << i;
    // The 61st token is refused; read through call so no HTTP status is asserted.
    const HttpAnswer refused = client->call("GET", QStringLiteral("/sms/generateSMSToken"));
    EXPECT_EQ(refused.json()["status"].toInt(), -42);
    EXPECT_EQ(refused.json()["errorInfo"].toString(), "获取验证码太频繁，请一小时后再试");

    advanceStoreClock(3600);
    // The same number, refused before, goes through once the hour has passed.
    EXPECT_EQ(send(kSignUpSend, number(30), smsToken())["status"].toInt(), 0) << "an hour later";
}

TEST_F(AccountStoreTest, TheStateKeepsNoCodeAndForgetsUsedAndStaleTokens)
{
    QString error;
    // Opens the running store's state database directly to read its rows.
    const auto state = StateDatabase::open(stateDir.path(), false, &error);
    ASSERT_TRUE(state) << error.toStdString();
    const auto rows = [&state] {
        return state->value(QStringLiteral("SELECT COUNT(*) FROM sms_codes")).toInt();
    };

    // Fifty tokens that never send.
    for (int i = 0; i < 50; ++i) smsToken();
    const Sms code = sms(kNewNumber);
    // No column of any row holds the code as it was sent.
    for (const StateDatabase::Row &row : state->query(QStringLiteral("SELECT * FROM sms_codes")))
        for (const QVariant &value : row) EXPECT_NE(value.toString(), code.code);
    ASSERT_EQ(finish(QStringLiteral("/setPsword"), kNewNumber, code, "secret1")["status"].toInt(), 0);
    // Fifty-one rows before the sign-up, fifty after: the spent token's row is deleted.
    EXPECT_EQ(rows(), 50) << "the used code is gone";

    advanceStoreClock(10 * 60 + 1);
    // 601 seconds later, taking one token leaves only its own row: every older unused token was
    // dropped.
    smsToken();
    EXPECT_EQ(rows(), 1) << "the stale tokens are gone";
}

TEST_F(AccountStoreTest, SendsAreRefusedByNumberTokenAndPace)
{
    const auto status = [&](const QString &path, const QString &phone, const QString &token) {
        return send(path, phone, token)["status"].toInt();
    };
    // This number is refused with -40, before any token is weighed.
    EXPECT_EQ(status(kSignUpSend, "12012345678", smsToken()), -40);
    // An unknown or empty token gives -9.
    EXPECT_EQ(status(kSignUpSend, kNewNumber, "not-a-token"), -9);
    EXPECT_EQ(status(kPasswordSend, kDemoPhone, ""), -9);

    const QString token = smsToken();
    EXPECT_EQ(status(kSignUpSend, kNewNumber, token), 0);
    advanceStoreClock(60);
    // After 60 s the pace allows a send, so -9 can only come from the token already used.
    EXPECT_EQ(status(kSignUpSend, kNewNumber, token), -9) << "a token serves one send";
    // Second send to the number.
    EXPECT_EQ(status(kSignUpSend, kNewNumber, smsToken()), 0);
    advanceStoreClock(29);
    // 29 s after the last send: refused as too soon.
    EXPECT_EQ(status(kSignUpSend, kNewNumber, smsToken()), -42) << "within 30 s of the last send";
    advanceStoreClock(1);
    // At 30 s the third send goes through.
    EXPECT_EQ(status(kSignUpSend, kNewNumber, smsToken()), 0);
    // Seven more, each 30 s apart, make ten sends to the number.
    for (int i = 3; i < 10; ++i) {
        advanceStoreClock(30);
        EXPECT_EQ(status(kSignUpSend, kNewNumber, smsToken()), 0) << i;
    }
    advanceStoreClock(30);
    // The eleventh send gets -41 rather than the pace's -42.
    EXPECT_EQ(status(kSignUpSend, kNewNumber, smsToken()), -41) << "ten a day";

    const QString stale = smsToken();
    advanceStoreClock(10 * 60 + 1);
    // A token unused for 601 seconds is refused like an unknown one.
    EXPECT_EQ(status(kPasswordSend, kDemoPhone, stale), -9);
}

TEST_F(AccountStoreTest, PasswordResetReplacesThePasswordAndEndsEverySessionOfTheAccount)
{
    const QJsonObject here = login(kDemoPhone, kDemoPassword);
    // Two sessions of one account.
    const QJsonObject there = login(kDemoPhone, kDemoPassword);
    const Sms code = sms(kDemoPhone, kPasswordSend);
    // "short" has five characters: status 1, and the code stays usable.
    EXPECT_EQ(finish(QStringLiteral("/resetPsword"), kDemoPhone, code, "short")["status"].toInt(), 1);
    EXPECT_EQ(finish(QStringLiteral("/resetPsword"), kDemoPhone, code, "newpass1")["status"].toInt(), 0);
    // Every session opened before the reset ends.
    EXPECT_EQ(profile(here["result"], here["userId"])["status"].toInt(), -6);
    EXPECT_EQ(profile(there["result"], there["userId"])["status"].toInt(), -6);
    EXPECT_EQ(login(kDemoPhone, kDemoPassword)["status"].toInt(), -10);
    const QJsonObject after = login(kDemoPhone, "newpass1");
    EXPECT_EQ(after["status"].toInt(), 0);
    // A session opened after the reset works.
    EXPECT_EQ(profile(after["result"], after["userId"])["status"].toInt(), 0) << "a session opened after it";
    // The code of the reset was spent by it.
    EXPECT_EQ(finish(QStringLiteral("/setPsword"), kDemoPhone, code, "newpass2")["status"].toInt(), -11)
        << "the code was used";
}

// Six characters make a password, at sign-up and at a reset alike; five are refused with the reason.
TEST_F(AccountStoreTest, APasswordHasAtLeastSixCharacters)
{
    const struct {
        const char *name;
        QString path;
        QString phone;
        QString send;
    } flows[] = {{"sign-up", "/setPsword", kNewNumber, kSignUpSend},
                 {"reset", "/resetPsword", kDemoPhone, kPasswordSend}};
    for (const auto &flow : flows) {
        SCOPED_TRACE(flow.name);
        const Sms code = sms(flow.phone, flow.send);
        // "12345" has five characters.
        const QJsonObject refused = finish(flow.path, flow.phone, code, "12345");
        EXPECT_EQ(refused["status"].toInt(), 1);
        EXPECT_EQ(refused["errorInfo"].toString(), "密码不能小于六位数");
        // The same code still finishes the flow once the password is long enough.
        EXPECT_EQ(finish(flow.path, flow.phone, code, "123456")["status"].toInt(), 0);
        EXPECT_EQ(login(flow.phone, "123456")["status"].toInt(), 0);
    }
}

// A code finishes only the flow it was sent for: a reset's code no sign-up or binding, and the reverse.
TEST_F(AccountStoreTest, ACodeFinishesOnlyTheFlowItWasSentFor)
{
    const QJsonObject demo = login(kDemoPhone, kDemoPassword);
    const Sms reset = sms(kDemoPhone, kPasswordSend);
    // Any refusal will do: a reset's code does not finish a sign-up.
    EXPECT_NE(finish(QStringLiteral("/setPsword"), kDemoPhone, reset, "secret1")["status"].toInt(), 0);
    const QJsonObject bound =
        client->post(QStringLiteral("/bangdingPhone"), {{"token", reset.token},
                                                        {"code", reset.code},
                                                        {"mobilephone", kDemoPhone},
                                                        {"userId", demo["userId"]},
                                                        {"sessionToken", demo["result"]}});
    // Binding with a reset's code gets -11, though the code matches the number.
    EXPECT_EQ(bound["status"].toInt(), -11) << "the shopper's own number, with a reset's code";

    const Sms signUp = sms(kNewNumber);
    // A sign-up's code does not finish a reset.
    EXPECT_NE(finish(QStringLiteral("/resetPsword"), kNewNumber, signUp, "secret1")["status"].toInt(), 0);

    // Each code still finishes its own flow.
    EXPECT_EQ(finish(QStringLiteral("/resetPsword"), kDemoPhone, reset, "secret2")["status"].toInt(), 0);
    // Neither refusal spent either code.
    EXPECT_EQ(finish(QStringLiteral("/setPsword"), kNewNumber, signUp, "secret3")["status"].toInt(), 0);
    EXPECT_EQ(login(kDemoPhone, "secret2")["status"].toInt(), 0);
    EXPECT_EQ(login(kNewNumber, "secret3")["status"].toInt(), 0);
}

TEST_F(AccountStoreTest, ASessionEndsAfterThirtyDaysWithoutUse)
{
    const QJsonObject used = login(kDemoPhone, kDemoPassword);
    const QJsonObject idle = login(kDemoPhone, kDemoPassword);
    // Each profile call counts as use; three steps of 29 days come to 87.
    for (int month = 0; month < 3; ++month) {
        advanceStoreClock(29 * 24 * 3600);
        EXPECT_EQ(profile(used["result"], used["userId"])["status"].toInt(), 0) << "used every 29 days";
    }
    // The session left alone for 87 days has ended.
    EXPECT_EQ(profile(idle["result"], idle["userId"])["status"].toInt(), -6) << "87 days without use";
    advanceStoreClock(30 * 24 * 3600 + 1);
    // Thirty days and a second without use end even a session that was used often.
    EXPECT_EQ(profile(used["result"], used["userId"])["status"].toInt(), -6);
}

TEST_F(AccountStoreTest, SessionsOfAStateFromBeforeSessionsAgedStayOpen)
{
    const QJsonObject demo = login(kDemoPhone, kDemoPassword);
    // Stops the store so its database can be changed directly.
    client.reset();
    store.reset();
    {
        QString error;
        const auto state = StateDatabase::open(stateDir.path(), false, &error);
        ASSERT_TRUE(state) << error.toStdString();
        // Removes the column the store keeps for a session's last use, and marks the database as
        // at version 0.
        ASSERT_TRUE(state->execute(QStringLiteral("ALTER TABLE sessions DROP COLUMN used_at")));
        ASSERT_TRUE(state->execute(QStringLiteral("PRAGMA user_version = 0")));
    }
    // start() restarts on that altered state; the old session must still work.
    start();
    EXPECT_EQ(profile(demo["result"], demo["userId"])["status"].toInt(), 0);
}

// A store people use hashes at the least OWASP recommends for Argon2id (19 MiB, two passes, one lane);
// a hash made at another cost still opens its account, and is made again at the store's cost.
TEST_F(AccountStoreTest, AHashOfAnotherCostStillLogsInAndIsMadeAgainAtTheStoresCost)
{
    // The stored hash of a number's password, or an empty string when the database can't be
    // opened.
    const auto hashOf = [this](const QString &phone) {
        QString error;
        const auto state = StateDatabase::open(stateDir.path(), false, &error);
        EXPECT_TRUE(state) << error.toStdString();
        return state ? state
                           ->value(QStringLiteral("SELECT password_hash FROM users WHERE mobilephone = ?"),
                                   {phone})
                           .toString()
                     : QString();
    };
    // The prefix of an Argon2id hash made at m=19456, t=2, p=1.
    const QString standard = QStringLiteral("$argon2id$v=19$m=19456,t=2,p=1$");
    // The seeded hash was made at another cost.
    EXPECT_FALSE(hashOf(kDemoPhone).startsWith(standard)) << "made at the cheapest cost";

    // Restarts on the kept state at the Standard cost.
    start(false, LocalStore::shippedDataFolder(), secrets::HashCost::Standard);
    EXPECT_EQ(login(kDemoPhone, "wrong1")["status"].toInt(), -10);
    // A refused login leaves the old hash.
    EXPECT_FALSE(hashOf(kDemoPhone).startsWith(standard)) << "a wrong password changes nothing";
    EXPECT_EQ(login(kDemoPhone, kDemoPassword)["status"].toInt(), 0);
    // A right login rewrites the hash at the store's cost.
    EXPECT_TRUE(hashOf(kDemoPhone).startsWith(standard)) << hashOf(kDemoPhone).toStdString();
    // The rewritten hash still opens the account.
    EXPECT_EQ(login(kDemoPhone, kDemoPassword)["status"].toInt(), 0);
    const Sms code = sms(kNewNumber);
    ASSERT_EQ(finish(QStringLiteral("/setPsword"), kNewNumber, code, "secret1")["status"].toInt(), 0);
    // New accounts are hashed at the store's cost from the start.
    EXPECT_TRUE(hashOf(kNewNumber).startsWith(standard));
}

TEST_F(AccountStoreTest, WrongPasswordsAreThrottledPerNumberUntilTheWindowPassesOrAReset)
{
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(login(kDemoPhone, "guess" + QString::number(i))["status"].toInt(), -10);
    // The sixth try in the window is refused with the throttle text, though its password is right.
    const QJsonObject throttled = login(kDemoPhone, kDemoPassword);
    EXPECT_EQ(throttled["status"].toInt(), -10) << "even the right password, for now";
    EXPECT_EQ(throttled["errorInfo"].toString(), "密码错误次数太多，请15分钟后再试");

    const Sms code = sms(kNewNumber);
    ASSERT_EQ(finish(QStringLiteral("/setPsword"), kNewNumber, code, "secret1")["status"].toInt(), 0);
    // The throttle is kept per number.
    EXPECT_EQ(login(kNewNumber, "secret1")["status"].toInt(), 0) << "another number is not held up";

    advanceStoreClock(15 * 60);
    // Fifteen minutes after the wrong tries the right password works again.
    EXPECT_EQ(login(kDemoPhone, kDemoPassword)["status"].toInt(), 0) << "the window has passed";

    // Five more wrong tries throttle the number once more.
    for (int i = 0; i < 5; ++i) login(kDemoPhone, "guess");
    ASSERT_EQ(login(kDemoPhone, kDemoPassword)["status"].toInt(), -10);
    const Sms reset = sms(kDemoPhone, kPasswordSend);
    ASSERT_EQ(finish(QStringLiteral("/resetPsword"), kDemoPhone, reset, "newpass1")["status"].toInt(), 0);
    // A finished reset clears the throttle at once.
    EXPECT_EQ(login(kDemoPhone, "newpass1")["status"].toInt(), 0) << "who proved the number logs in at once";
}

// However many guesses of one number come at once, and from however many addresses, each takes its place
// among the five wrong passwords of the quarter hour as it comes, and holds it while its password is
// hashed: no more than five passwords are ever weighed.
TEST_F(AccountStoreTest, GuessesSentAtOnceFromManyAddressesWeighAtMostFivePasswords)
{
    // Standard cost makes each weighed password hold its place for long.
    start(true, LocalStore::shippedDataFolder(), secrets::HashCost::Standard);
    // Posts from chosen loopback addresses to the store's port.
    AddressCrowd crowd(store->port());
    for (int i = 0; i < 200; ++i) {
        const QString password = i == 100 ? kDemoPassword : QStringLiteral("guess%1").arg(i);
        crowd.post(QStringLiteral("127.0.7.%1").arg(i % 8 + 1), QStringLiteral("/login"),
                   QJsonDocument(QJsonObject{{"mobilephone", kDemoPhone},
                                             {"passwd", password},
                                             {"tokenContent", "device"},
                                             {"level", "1"}}));
    }
    int weighed = 0;
    for (const QJsonObject &answer : crowd.answers()) {
        const QString said = answer["errorInfo"].toString();
        // A try whose password was checked ends in success or the wrong-password text; every other
        // answer must be one of two refusal texts.
        if (answer["status"].toInt() == 0 || said == "账号或密码错误")
            ++weighed;
        else
            EXPECT_TRUE(said == "密码错误次数太多，请15分钟后再试" ||
                        said == "这个号码同时登录的太多，请稍后再试")
                << said.toStdString();
    }
    // At least one password was weighed; the right one at try 100 may itself be refused, so
    // success isn't required.
    EXPECT_GE(weighed, 1);
    EXPECT_LE(weighed, 5);
}

// So with code checks: a right code's check holds its place while its call hashes the new password, and
// the checks that come meanwhile, from whatever addresses, count it among the ten of the hour.
TEST_F(AccountStoreTest, CodeChecksSentAtOnceWhileARightCodeIsHashedWeighAtMostTenCodes)
{
    // Fresh state, Standard cost and the watched clock.
    startWatchingTheClock();
    // The right code for the sign-up under test.
    const Sms code = sms(kNewNumber);
    AddressCrowd guesses(store->port());
    for (int i = 0; i < 30; ++i) {
        guesses.post(QStringLiteral("127.0.8.%1").arg(i + 1), QStringLiteral("/setPsword"),
                     QJsonDocument(QJsonObject{{"mobilephone", kNewNumber},
                                               {"token", smsToken()},
                                               {"code", "0000"},
                                               {"passwd", "secret1"},
                                               {"deviceId", "111"},
                                               {"tokenContent", "device"}}));
    }

    Crowd signUp;
    // Armed just before the sign-up is posted, so served turns true once the store reads its clock
    // for it.
    armed = true;
    signUp.post(store->origin() + "/setPsword", QJsonDocument(QJsonObject{{"mobilephone", kNewNumber},
                                                                          {"token", code.token},
                                                                          {"code", code.code},
                                                                          {"passwd", "secret1"},
                                                                          {"deviceId", "111"},
                                                                          {"tokenContent", "device"}}));
    // Waits until the store has started serving the sign-up.
    ASSERT_TRUE(pumpUntil([&] { return served.load(); }));
    int weighed = 0;
    for (const QJsonObject &answer : guesses.answers()) {
        // A guess refused as wrong was weighed; any other guess must carry the too-many-checks
        // text.
        if (answer["errorInfo"].toString() == "验证码输入错误")
            ++weighed;
        else
            EXPECT_EQ(answer["errorInfo"].toString(), "验证码尝试次数过多，请一小时后再试");
    }
    ASSERT_TRUE(signUp.waitForAll(10'000));
    // The right code was accepted although the wrong guesses came while it was hashing.
    EXPECT_EQ(signUp.answers().front()["status"].toInt(), 0) << "the right code stands";
    // The right code's check plus every weighed guess fits within the number's hourly checks.
    EXPECT_LE(weighed + 1, SmsCodes::kChecksPerNumber.most);
}

// A code finishes one reset: of two resets with the same token and code sent at once, the second comes
// while the first waits for its password's hash (at the cost a store people use), and is refused.
TEST_F(AccountStoreTest, TwoResetsWithOneCodeSentAtOnceSetOnePassword)
{
    // At Standard cost the first reset is still hashing when the second arrives.
    start(true, LocalStore::shippedDataFolder(), secrets::HashCost::Standard);
    const Sms code = sms(kDemoPhone, kPasswordSend);
    const QStringList passwords{QStringLiteral("newpass1"), QStringLiteral("newpass2")};
    Crowd resets;
    // Both resets carry the same token and code; only the password differs.
    for (const QString &password : passwords) {
        resets.post(store->origin() + "/resetPsword", QJsonDocument(QJsonObject{{"mobilephone", kDemoPhone},
                                                                                {"token", code.token},
                                                                                {"code", code.code},
                                                                                {"passwd", password},
                                                                                {"deviceId", "111"},
                                                                                {"tokenContent", "device"}}));
    }
    ASSERT_TRUE(resets.waitForAll(10'000));
    const std::vector<QJsonObject> answers = resets.answers();
    // Whichever reset got status 0 is the winner; the index also picks its password.
    const qsizetype winner = answers[0]["status"].toInt() == 0 ? 0 : 1;
    EXPECT_EQ(answers[size_t(winner)]["status"].toInt(), 0);
    // The other reset is refused as a wrong code.
    EXPECT_EQ(answers[size_t(1 - winner)]["status"].toInt(), -11);
    EXPECT_EQ(answers[size_t(1 - winner)]["errorInfo"].toString().toStdString(), "验证码输入错误");
    EXPECT_EQ(login(kDemoPhone, passwords[winner])["status"].toInt(), 0);
    // Only the winner's password opens the account.
    EXPECT_EQ(login(kDemoPhone, passwords[1 - winner])["status"].toInt(), -10);
}

TEST_F(AccountStoreTest, SessionsAnswerOnlyTheirOwnUserUntilLogout)
{
    const QJsonObject demo = login(kDemoPhone, kDemoPassword);
    const QJsonValue token = demo["result"];
    const QJsonValue userId = demo["userId"];
    // The demo account's screen name.
    EXPECT_EQ(profile(token, userId)["result"].toObject()["screenName"].toString(), "如梵小铺");
    // A userId sent as text is taken like the number.
    EXPECT_EQ(profile(token, QString::number(userId.toInteger()))["status"].toInt(), 0) << "userId as text";

    // An empty token, a null token, an altered token and a session paired with another userId all
    // give -6.
    EXPECT_EQ(profile("", userId)["status"].toInt(), -6);
    EXPECT_EQ(profile(QJsonValue(), userId)["status"].toInt(), -6);
    EXPECT_EQ(profile(token.toString() + "0", userId)["status"].toInt(), -6);
    EXPECT_EQ(profile(token, userId.toInteger() + 1)["status"].toInt(), -6);
    // Other session-checked routes take the same token and userId.
    EXPECT_EQ(
        client->post(QStringLiteral("/isNewInfo"), {{"token", token}, {"userId", userId}})["status"].toInt(),
        0);

    // Logout needs only the token.
    EXPECT_EQ(client->post(QStringLiteral("/logout"), {{"token", token}})["status"].toInt(), 0);
    EXPECT_EQ(profile(token, userId)["status"].toInt(), -6);
    // After logout every route refuses the session.
    EXPECT_EQ(
        client->post(QStringLiteral("/isNewInfo"), {{"token", token}, {"userId", userId}})["status"].toInt(),
        -6);
}

TEST_F(AccountStoreTest, BindingGivesTheNumberToTheSessionsOwnUserOnly)
{
    const QJsonObject demo = login(kDemoPhone, kDemoPassword);
    // Binds `phone` to the account of `userId` under `session`; returns the status.
    const auto bind = [&](const Sms &code, const QString &phone, const QJsonValue &session,
                          const QJsonValue &userId) {
        return client
            ->post(QStringLiteral("/bangdingPhone"), {{"token", code.token},
                                                      {"code", code.code},
                                                      {"mobilephone", phone},
                                                      {"userId", userId},
                                                      {"sessionToken", session}})["status"]
            .toInt();
    };
    const Sms code = sms(kNewNumber);
    // No session, then another userId: both refused without spending the code, which succeeds on
    // the next line.
    EXPECT_EQ(bind(code, kNewNumber, QString(), demo["userId"]), -6);
    EXPECT_EQ(bind(code, kNewNumber, demo["result"], demo["userId"].toInteger() + 1), -6);
    EXPECT_EQ(bind(code, kNewNumber, demo["result"], demo["userId"]), 0);
    // The account's sessions end once its number changes.
    EXPECT_EQ(profile(demo["result"], demo["userId"])["status"].toInt(), -6)
        << "sessions opened under the old number end";
    const QJsonObject rebound = login(kNewNumber, kDemoPassword);
    // The old password opens the account under its new number.
    EXPECT_EQ(rebound["status"].toInt(), 0) << "the account logs in by its new number";
    EXPECT_EQ(profile(rebound["result"], rebound["userId"])["result"].toObject()["mobilephone"].toString(),
              kNewNumber);

    advanceStoreClock(60);
    // A code sent to another number.
    const Sms other = sms("13822223333");
    const QJsonObject second = login(kNewNumber, kDemoPassword);
    // The code must belong to the number being bound.
    EXPECT_EQ(bind(other, kNewNumber, second["result"], second["userId"]), -11)
        << "the code was sent to another number";
}

TEST_F(AccountStoreTest, OutsideLoginNeedsTheProvidersTokenForThatVeryUid)
{
    // Stands in for the outside provider: gives a uid and an access token for an account of a
    // platform.
    const auto authorize = [&](const QString &platform, const QString &account) {
        return client->post(QStringLiteral("/outside-login/authorize"),
                            {{"platform", platform}, {"account", account}});
    };
    const auto outsideLogin = [&](const QString &platformId, const QJsonValue &uid,
                                  const QJsonValue &accessToken) {
        return client->post(QStringLiteral("/login4platform"), {{"deviceId", "111"},
                                                                {"platformId", platformId},
                                                                {"openId", uid},
                                                                {"screenName", "微博用户_1"},
                                                                {"mobilephone", ""},
                                                                {"tokenContent", "device"},
                                                                {"level", "1"},
                                                                {"accessToken", accessToken}});
    };
    // A Weibo authorization for one device.
    const QJsonObject weibo = authorize("sina", "my-device");
    ASSERT_EQ(weibo["status"].toInt(), 0);
    EXPECT_FALSE(weibo.contains("openId")) << "Weibo gives no open id";
    EXPECT_TRUE(authorize("qq", "my-device").contains("openId"));
    const QJsonObject other = authorize("sina", "other-device");
    EXPECT_NE(other["uid"], weibo["uid"]);
    // Authorizing the same account again gives the same uid.
    EXPECT_EQ(authorize("sina", "my-device")["uid"], weibo["uid"]) << "one uid per outside account";
    // An unknown platform is refused with status 1.
    EXPECT_EQ(authorize("twitter", "my-device")["status"].toInt(), 1);

    const QJsonObject fresh = authorize("sina", "my-device");
    // A uid belonging to another account, paired with a fresh token.
    EXPECT_EQ(outsideLogin("3", other["uid"], fresh["accessToken"])["status"].toInt(), -13) << "forged uid";
    // Platform "1" with a token issued for sina.
    EXPECT_EQ(outsideLogin("1", fresh["uid"], fresh["accessToken"])["status"].toInt(), -13)
        << "other platform";
    // No token at all.
    EXPECT_EQ(outsideLogin("3", fresh["uid"], QJsonValue())["status"].toInt(), -13);

    const QJsonObject loggedIn = outsideLogin("3", fresh["uid"], fresh["accessToken"]);
    ASSERT_EQ(loggedIn["status"].toInt(), 0);
    // The account takes the screen name sent with the login.
    EXPECT_EQ(loggedIn["user"].toObject()["userName"].toString(), "微博用户_1");
    EXPECT_EQ(loggedIn["user"].toObject()["platformId"].toString(), "3");
    // Here the session token is in "token", not "result".
    EXPECT_EQ(profile(loggedIn["token"], loggedIn["userId"])["status"].toInt(), 0);
    // An access token serves one login.
    EXPECT_EQ(outsideLogin("3", fresh["uid"], fresh["accessToken"])["status"].toInt(), -13) << "used once";

    const QJsonObject again = authorize("sina", "my-device");
    // A new token for the same outside account logs into the same userId.
    EXPECT_EQ(outsideLogin("3", again["uid"], again["accessToken"])["userId"], loggedIn["userId"]);
    const QJsonObject toolate = authorize("sina", "my-device");
    advanceStoreClock(10 * 60 + 1);
    // A token older than ten minutes is refused.
    EXPECT_EQ(outsideLogin("3", toolate["uid"], toolate["accessToken"])["status"].toInt(), -13);
}

TEST_F(AccountStoreTest, FeedbackComesFromAnyoneButALiveSessionNamesItsSender)
{
    const auto suggest = [&](const QJsonObject &extra) {
        // An anonymous suggestion: empty token and userId, blank phone, a qq contact; `extra`
        // overrides keys.
        QJsonObject body{
            {"token", ""},   {"userId", ""},     {"content", "很好用"},        {"mobilephone", " "},
            {"qq", "12345"}, {"version", "9.0"}, {"versionName", "iOS正式版"}, {"appVersion", "2.3.0"}};
        for (auto it = extra.begin(); it != extra.end(); ++it) body.insert(it.key(), it.value());
        return client->post(QStringLiteral("/insertSuggest"), body)["status"].toInt();
    };
    EXPECT_EQ(suggest({}), 0);
    // Empty content is refused with status 1.
    EXPECT_EQ(suggest({{"content", ""}}), 1);
    EXPECT_EQ(suggest({{"content", QString(201, QChar(u'好'))}}), 1);
    // 201 characters are refused and 200 taken: content is limited to 200 characters.
    EXPECT_EQ(suggest({{"content", QString(200, QChar(u'好'))}}), 0);
    // With both qq and mobilephone blank there is no contact.
    EXPECT_EQ(suggest({{"qq", " "}}), 1) << "no contact";
    // A token that opens no session is refused with -6, though anonymous feedback is taken.
    EXPECT_EQ(suggest({{"token", "stale"}, {"userId", "1"}}), -6);
    const QJsonObject demo = login(kDemoPhone, kDemoPassword);
    // A live session's token and userId are accepted.
    EXPECT_EQ(suggest({{"token", demo["result"]}, {"userId", demo["userId"]}}), 0);
}

TEST_F(AccountStoreTest, StateOutlivesARestartKeepsNoSecretInTheClearAndResetStartsOver)
{
    const Sms code = sms(kNewNumber);
    ASSERT_EQ(finish(QStringLiteral("/setPsword"), kNewNumber, code, "plainsecret")["status"].toInt(), 0);
    // Kept to check that the state file holds no session token as sent.
    const QString token = login(kNewNumber, "plainsecret")["result"].toString();

    // start() restarts on the kept state.
    start();
    EXPECT_EQ(login(kNewNumber, "plainsecret")["status"].toInt(), 0);
    QFile file(stateDir.filePath(QStringLiteral("store.sqlite3")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray state = file.readAll();
    // The raw database bytes hold neither the password nor the session token as sent.
    EXPECT_FALSE(state.contains("plainsecret"));
    EXPECT_FALSE(state.contains(token.toLatin1()));
    // The file can be read and written by its owner alone.
    EXPECT_TRUE(file.permissions() ==
                (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser));
    file.close();

    // start(true) starts from fresh state.
    start(true);
    EXPECT_EQ(login(kNewNumber, "plainsecret")["status"].toInt(), -10);
    // The demo account is seeded again.
    EXPECT_EQ(login(kDemoPhone, kDemoPassword)["status"].toInt(), 0) << "seeded afresh";
}

// A sign-up whose code was right when it came stands, although the call waits for its password's hash
// (at the cost a store people use) while wrong tries of the same code come and void it.
TEST_F(AccountStoreTest, ARightCodeStandsThoughWrongTriesComeWhileThePasswordIsHashed)
{
    // The wrong tries go once the store serves the sign-up.
    startWatchingTheClock();
    // The code the sign-up will carry.
    const Sms code = sms(kNewNumber);
    const QJsonObject body{{"mobilephone", kNewNumber}, {"token", code.token}, {"code", code.code},
                           {"passwd", "secret1"},       {"deviceId", "111"},   {"tokenContent", "device"}};
    QJsonObject wrong = body;
    // The same sign-up with a wrong code.
    wrong["code"] = code.code == "0000" ? "1111" : "0000";

    Crowd crowd;
    armed = true;
    // The right sign-up goes first, posted once armed.
    crowd.post(store->origin() + "/setPsword", QJsonDocument(body));
    // The wrong tries go only after the store began serving the sign-up.
    ASSERT_TRUE(pumpUntil([&] { return served.load(); }));
    // Enough wrong tries to void the code.
    for (int i = 0; i < SmsCodes::kTriesPerCode; ++i)
        crowd.post(store->origin() + "/setPsword", QJsonDocument(wrong));
    ASSERT_TRUE(crowd.waitForAll(10'000));
    const std::vector<QJsonObject> answers = crowd.answers();
    // The sign-up's answer comes first and succeeded.
    EXPECT_EQ(answers.front()["status"].toInt(), 0) << answers.front()["errorInfo"].toString().toStdString();
    // The account was made with the password of that sign-up.
    EXPECT_EQ(login(kNewNumber, "secret1")["status"].toInt(), 0);
}

}  // namespace

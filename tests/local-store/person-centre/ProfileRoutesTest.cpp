/*
 * Exercises the shopper's own routes through real HTTP requests: picture uploads and the avatar
 * they become, profile saves, name lengths, the address book, and paged messages and likes.
 * `ShopperStoreTest` logs in as the demo account on each `start()` and keeps the token and user id
 * in `session`, which both `post` and `upload` merge into every request. Calling `start()` again
 * inside a test restarts the store on the same state folder, so a test can check what survives a
 * restart. Most tests walk a table of cases under `SCOPED_TRACE`, so a failure names the case that
 * broke.
 */
#include "person-centre/ProfileRoutes.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QHttpMultiPart>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <memory>

#include "LocalStore.h"
#include "accounts/Accounts.h"
#include "local-store/ShippedStoreTest.h"
#include "local-store/StoreClient.h"
#include "person-centre/AddressBook.h"
#include "support/PictureBytes.h"

namespace {

// Encodes a solid-filled image in the Qt format named by `format`. The default 40×30 stays far
// below the upload caps. If Qt cannot write the format, `save` fails and the returned bytes are
// empty.
QByteArray pictureBytes(const char *format, QSize size = QSize(40, 30))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // `QImage::save` writes through the device, so the buffer must be open for writing first.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The shopper's own records in the store (profile, pictures, addresses, messages, likes) over real
// HTTP, logged in as the demo account; the state lives in a folder that outlives a restart.
class ShopperStoreTest : public KeptStoreTest {
protected:
    // Every test begins with a running store and a logged-in session.
    void SetUp() override { start(); }

    void start()
    {
        // The base start runs the store on the kept state folder. The session is rebuilt after it,
        // so requests carry the token `logIn` returned for this run.
        KeptStoreTest::start();
        const Shopper demo = logIn();
        session = {{"token", demo.token}, {"userId", QString::number(demo.userId)}};
    }

    // `parameters` is taken by value, so merging the session never touches the caller's object.
    // `QJsonObject::insert` replaces existing keys, so the session's token and userId win over
    // same-named fields the caller passed.
    QJsonObject post(const QString &path, QJsonObject parameters = {})
    {
        for (auto it = session.begin(); it != session.end(); ++it) parameters.insert(it.key(), it.value());
        return client->post(path, parameters);
    }

    // A multipart upload as the client sends it: the session as fields, then the file part, if any.
    QJsonObject upload(const std::optional<QByteArray> &file)
    {
        // The multipart is declared before `reply` and is destroyed after it, so the body outlives
        // the request that streams it.
        auto form = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
        for (auto it = session.begin(); it != session.end(); ++it) {
            QHttpPart field;
            field.setHeader(QNetworkRequest::ContentDispositionHeader,
                            QStringLiteral("form-data; name=\"%1\"").arg(it.key()));
            // Every session value is sent as text; userId was stored as a string for this reason.
            field.setBody(it.value().toString().toUtf8());
            form->append(field);
        }
        if (file) {
            QHttpPart part;
            // The part always claims a JPEG named aaa.jpg, whatever the bytes are. The PNG, text
            // and GIF cases therefore check that the store judges the content, not the declared
            // name or type.
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QStringLiteral("form-data; name=\"mFile\"; filename=\"aaa.jpg\""));
            part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/jpeg"));
            part.setBody(*file);
            form->append(part);
        }
        QNetworkAccessManager network;
        std::unique_ptr<QNetworkReply> reply(
            network.post(QNetworkRequest(QUrl(store->origin() + QStringLiteral("/uploadImg"))), form.get()));
        // The reply finishes only while the event loop runs, so the test pumps it until the reply
        // is done or the limit passes.
        EXPECT_TRUE(pumpUntil([&reply] { return reply->isFinished(); }, 10'000));
        // A body that is not JSON gives an empty object. Its `status` then reads as 0 and `result`
        // is absent.
        return QJsonDocument::fromJson(reply->readAll()).object();
    }

    QJsonArray addresses() { return post(QStringLiteral("/order/address/list"))["result"].toArray(); }

    QJsonObject session;
};

// The upload's address is saved as the avatar, the store restarts, and the profile and picture are
// read back.
TEST_F(ShopperStoreTest, AnUploadedPictureIsServedAndBecomesTheAvatarAcrossARestart)
{
    const QJsonObject uploaded = upload(pictureBytes("JPG"));
    ASSERT_EQ(uploaded["status"].toInt(), 0) << uploaded["errorInfo"].toString().toStdString();
    const QString address = uploaded["result"].toString();
    ASSERT_TRUE(address.startsWith(store->origin() + QStringLiteral("/images/upload-")));

    const QJsonObject saved = post(QStringLiteral("/updateProfile"), {{"screenName", "小梵"},
                                                                      {"gender", "男"},
                                                                      {"birthYear", "1990"},
                                                                      {"birthMonth", "6"},
                                                                      {"birthDay", "1"},
                                                                      {"profileImageUrl", address},
                                                                      {"mobilephone", "13999999999"}});
    ASSERT_EQ(saved["status"].toInt(), 0) << saved["errorInfo"].toString().toStdString();

    // Restarts the store on the same state and logs in again.
    start();
    const QJsonObject profile = post(QStringLiteral("/listProfile"))["result"].toObject();
    EXPECT_EQ(profile["screenName"].toString(), "小梵");
    EXPECT_EQ(profile["gender"].toString(), "男");
    EXPECT_EQ(profile["birthYear"].toString(), "1990");
    // The phone sent in the save has no effect; the profile keeps the demo account's number.
    EXPECT_EQ(profile["mobilephone"].toString(), QLatin1String(Accounts::kDemoPhone)) << "bound by SMS only";
    const QString shown = profile["profileImageUrl"].toString();
    // Only the paths are compared, so the host and port of the served address play no part.
    EXPECT_EQ(QUrl(shown).path(), QUrl(address).path());
    const HttpAnswer picture = client->call("GET", QUrl(shown).path());
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.contentType, "image/jpeg");
    EXPECT_FALSE(QImage::fromData(picture.body).isNull());
}

// A refused upload answers status 1 with an `errorInfo` and no `result`. An accepted one answers
// status 0 with the picture's address.
TEST_F(ShopperStoreTest, UploadsThatAreNoPictureOrTooLargeAreRefused)
{
    struct Case {
        const char *name;
        std::optional<QByteArray> file;
        int status;
        bool hasResult;
        QString refusal;
    };
    const Case cases[] = {
        {"a PNG", pictureBytes("PNG"), 0, true, {}},
        {"text named .jpg", QByteArray("not a picture at all"), 1, false, "请上传JPG、PNG或GIF图片"},
        {"over the byte cap", QByteArray(ProfileRoutes::kMaxUploadBytes + 1, 'x'), 1, false,
         "图片不能超过2MB"},
        {"too many pixels", pictureBytes("PNG", QSize(ProfileRoutes::kMaxUploadSide + 1, 2)), 1, false,
         "图片不能超过4096×4096像素"},
        // Refused for what its header declares.
        {"too many pixels declared",
         pngHead(pictureBytes("PNG", QSize(2, ProfileRoutes::kMaxUploadSide + 1))), 1, false,
         "图片不能超过4096×4096像素"},
        {"no file part", std::nullopt, 0, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject answer = upload(c.file);
        EXPECT_EQ(answer["status"].toInt(), c.status);
        EXPECT_EQ(answer.contains("result"), c.hasResult);
        // Only the refused cases carry a message to check. The PNG succeeds, and the missing-file
        // case answers 0 without a result.
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(answer["errorInfo"].toString(), c.refusal);
        }
    }
    // With a token the store does not know, the upload is turned away with -6 before the file is
    // looked at.
    session["token"] = QStringLiteral("stale");
    EXPECT_EQ(upload(pictureBytes("PNG"))["status"].toInt(), -6);
}

TEST_F(ShopperStoreTest, AnUploadIsServedOnlyWhileTheStateKeepsIt)
{
    QStringList addresses;
    const auto uploadSome = [&](int count) {
        for (int i = 0; i < count; ++i) addresses.append(upload(pictureBytes("PNG"))["result"].toString());
    };
    // An `ASSERT` inside this lambda returns only from the lambda, so a failed save is reported
    // but the test goes on.
    const auto show = [&](qsizetype upload) {
        ASSERT_EQ(post(QStringLiteral("/updateProfile"),
                       {{"screenName", "小梵"}, {"profileImageUrl", addresses[upload]}})["status"]
                      .toInt(),
                  0);
    };
    // Entry i is the expected HTTP status of upload i; the list must not be longer than
    // `addresses`.
    const auto expectServed = [&](const std::vector<int> &statuses) {
        for (size_t i = 0; i < statuses.size(); ++i) {
            SCOPED_TRACE(i);
            const HttpAnswer answer = client->call("GET", QUrl(addresses[qsizetype(i)]).path());
            EXPECT_EQ(answer.status, statuses[i]);
            if (answer.status == 200) {
                EXPECT_FALSE(QImage::fromData(answer.body).isNull());
            }
        }
    };
    // The status tables below are written for exactly five kept uploads.
    ASSERT_EQ(ProfileRoutes::kKeptUploads, 5);
    // The newest five are kept for a save to name, and the one the profile shows.
    uploadSome(2);
    show(1);
    uploadSome(5);
    // Uploads 0–6 exist. The newest five are 2–6, and the profile shows 1, so only 0 is gone.
    expectServed({404, 200, 200, 200, 200, 200, 200});
    show(6);
    uploadSome(1);
    // Upload 7 makes the newest five 3–7, and the shown upload 6 is already among them, so 0, 1
    // and 2 are gone.
    expectServed({404, 404, 404, 200, 200, 200, 200, 200});
}

TEST_F(ShopperStoreTest, ASaveKeepsThePlacesItDoesNotNameAndRefusesForeignAvatars)
{
    // This first save sets the province and city that the next save leaves out.
    ASSERT_EQ(post(QStringLiteral("/updateProfile"),
                   {{"screenName", "a"}, {"province", "浙江省"}, {"city", "杭州市"}})["status"]
                  .toInt(),
              0);
    // Zero for every birth part clears the birth date, which then lists as an empty year.
    ASSERT_EQ(
        post(QStringLiteral("/updateProfile"),
             {{"screenName", "b"}, {"birthYear", "0"}, {"birthMonth", "0"}, {"birthDay", "0"}})["status"]
            .toInt(),
        0);
    const QJsonObject profile = post(QStringLiteral("/listProfile"))["result"].toObject();
    // The city survives a save that does not name it.
    EXPECT_EQ(profile["city"].toString(), "杭州市");
    EXPECT_EQ(profile["birthYear"].toString(), "");

    struct Case {
        const char *name;
        QJsonObject fields;
    };
    // Every one of these saves is refused with status 1.
    const Case refused[] = {
        {"empty nickname", {{"screenName", " "}}},
        {"a picture elsewhere", {{"screenName", "c"}, {"profileImageUrl", "http://example.com/a.jpg"}}},
        {"a picture of no name",
         {{"screenName", "c"}, {"profileImageUrl", store->origin() + "/images/none.png"}}},
        {"a date that is none",
         {{"screenName", "c"}, {"birthYear", "1990"}, {"birthMonth", "2"}, {"birthDay", "30"}}},
        {"another gender", {{"screenName", "c"}, {"gender", "2"}}},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(post(QStringLiteral("/updateProfile"), c.fields)["status"].toInt(), 1);
    }
}

// A name's length is what a shopper counts: characters, so a character outside the basic plane (an
// emoji, a rare Chinese character: two UTF-16 units) counts once.
TEST_F(ShopperStoreTest, ANamesLengthIsCountedInCharacters)
{
    // Builds `times` copies of `character`; the UTF-16 length grows faster than the character
    // count when `character` is a surrogate pair.
    const auto repeated = [](const QString &character, int times) {
        QString text;
        for (int i = 0; i < times; ++i) text += character;
        return text;
    };
    const QString emoji = QStringLiteral("\U0001F600");
    const QString rare = QStringLiteral("\U00020000");
    // The emoji is one character but two UTF-16 units, so 20 of them span 40 units yet count as
    // 20.
    ASSERT_EQ(emoji.size(), 2);
    const QJsonObject address{
        {"telephone", "13912345678"}, {"province", "北京市"},        {"city", "北京市"},
        {"district", "海淀区"},       {"addresss", "中关村大街1号"}, {"isDefault", "0"}};
    const struct {
        const char *name;
        QString text;
        int status;
    } cases[] = {
        {"20 of two units each", repeated(emoji, ProfileRoutes::kMaxNameLength), 0},
        {"20 of mixed width", repeated(rare + "梵", ProfileRoutes::kMaxNameLength / 2), 0},
        {"21", repeated(emoji, ProfileRoutes::kMaxNameLength + 1), 1},
    };
    // Both routes share one limit, so each case expects the same status from the profile save and
    // the address add.
    ASSERT_EQ(ProfileRoutes::kMaxNameLength, AddressBook::kMaxNameLength);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(post(QStringLiteral("/updateProfile"), {{"screenName", c.text}})["status"].toInt(),
                  c.status);
        QJsonObject fields = address;
        fields.insert("userName", c.text);
        EXPECT_EQ(post(QStringLiteral("/order/address/add"), fields)["status"].toInt(), c.status);
    }
    // The 21-character save was refused, so the mixed-width name from the case before it remains.
    EXPECT_EQ(post(QStringLiteral("/listProfile"))["result"].toObject()["screenName"].toString(),
              repeated(rare + "梵", ProfileRoutes::kMaxNameLength / 2));
}

TEST_F(ShopperStoreTest, AnAvatarIsTheShoppersOwnUploadOrTheOneShownAlready)
{
    // The demo session is saved aside while another shopper uploads, then restored.
    const QJsonObject mine = session;
    const Shopper other = signUp(QStringLiteral("13912345678"));
    session = {{"token", other.token}, {"userId", QString::number(other.userId)}};
    const QString theirs = upload(pictureBytes("PNG"))["result"].toString();
    session = mine;
    const QString own = upload(pictureBytes("JPG"))["result"].toString();
    const QString shown =
        post(QStringLiteral("/listProfile"))["result"].toObject()["profileImageUrl"].toString();

    const struct {
        const char *name;
        QString address;
        int status;
    } cases[] = {
        {"another shopper's upload", theirs, 1},
        {"a picture of the store that is not theirs", store->origin() + "/images/avatar-1.png", 1},
        {"the one shown already", shown, 0},
        {"their own upload", own, 0},
    };
    // This keeps the store-picture case distinct from the one already shown.
    ASSERT_NE(QUrl(shown).path(), "/images/avatar-1.png");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(post(QStringLiteral("/updateProfile"),
                       {{"screenName", "c"}, {"profileImageUrl", c.address}})["status"]
                      .toInt(),
                  c.status);
    }
    // The last accepted save named the shopper's own upload, so that is what the profile now
    // shows.
    EXPECT_EQ(
        QUrl(post(QStringLiteral("/listProfile"))["result"].toObject()["profileImageUrl"].toString()).path(),
        QUrl(own).path());
}

TEST_F(ShopperStoreTest, AnUploadIsKeptAsThePictureAloneNeverTheBytesSent)
{
    // 1×1 GIF, which the store keeps as a PNG.
    const QByteArray gif =
        QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");
    // Each upload is served as a re-encoded PNG. Trailing bytes such as an appended page are
    // dropped, and a GIF changes type.
    const struct {
        const char *name;
        QByteArray sent;
        QByteArray type;
    } cases[] = {
        {"a PNG that goes on as a page", pictureBytes("PNG") + "<html><script>alert(1)</script></html>",
         "image/png"},
        {"a GIF", gif, "image/png"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QJsonObject uploaded = upload(c.sent);
        ASSERT_EQ(uploaded["status"].toInt(), 0);
        const HttpAnswer served = client->call("GET", QUrl(uploaded["result"].toString()).path());
        EXPECT_EQ(served.contentType, c.type);
        EXPECT_FALSE(served.body.contains("<script>"));
        const QImage picture = QImage::fromData(served.body);
        // The size is compared with what Qt decodes from the bytes sent, so only the pixels must
        // survive the upload.
        EXPECT_EQ(picture.size(), QImage::fromData(c.sent).size());
    }
}

TEST_F(ShopperStoreTest, AddressesKeepOneDefaultThroughAddsAndDeletes)
{
    // The seeded book holds two addresses, with the default listed first.
    const QJsonArray seeded = addresses();
    ASSERT_EQ(seeded.size(), 2);
    EXPECT_EQ(seeded[0].toObject()["isDefault"].toInt(), 1);
    const qint64 firstDefault = seeded[0].toObject()["addressId"].toInteger();

    const QJsonObject fields{{"userName", "王五"},
                             {"telephone", "13912345678"},
                             {"mobilephone", "13912345678"},
                             {"province", "北京市"},
                             {"city", "北京市"},
                             {"district", "海淀区"},
                             {"addresss", "中关村大街1号"},
                             {"isDefault", "1"}};
    const QJsonObject added = post(QStringLiteral("/order/address/add"), fields);
    ASSERT_EQ(added["status"].toInt(), 0) << added["errorInfo"].toString().toStdString();
    QJsonArray list = addresses();
    ASSERT_EQ(list.size(), 3);
    // A new default goes to the top of the list.
    EXPECT_EQ(list[0].toObject()["addressId"].toInteger(), added["addressId"].toInteger());
    EXPECT_EQ(list[0].toObject()["userName"].toString(), "王五");
    int defaults = 0;
    for (const auto &item : list) defaults += item.toObject()["isDefault"].toInt();
    // Exactly one address is the default after an add that asks to be it.
    EXPECT_EQ(defaults, 1);

    // Deleting the default hands it to the newest left.
    ASSERT_EQ(
        post(QStringLiteral("/order/address/delete"), {{"addressId", added["addressId"]}})["status"].toInt(),
        0);
    // Removing the default leaves two, and the newest left is listed first as the default.
    list = addresses();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].toObject()["isDefault"].toInt(), 1);
    EXPECT_NE(list[0].toObject()["addressId"].toInteger(), firstDefault) << "the newer of the two";
    ASSERT_EQ(
        post(QStringLiteral("/order/address/adddefault"), {{"addressId", firstDefault}})["status"].toInt(),
        0);
    // Setting a default moves it to the head of the list; the v3 profile reports the same address
    // id.
    EXPECT_EQ(addresses()[0].toObject()["addressId"].toInteger(), firstDefault);
    EXPECT_EQ(post(QStringLiteral("/listProfile/v3"))["result"].toObject()["addressId"].toInteger(),
              firstDefault);

    struct Case {
        const char *name;
        const char *key;
        const char *value;
    };
    // Each case changes one field of an address that is otherwise valid, and every one is refused
    // with status 1.
    const Case refused[] = {
        {"no name", "userName", ""},
        {"ten digits", "telephone", "1391234567"},
        {"eleven characters that are not a number", "telephone", "1391234567x"},
        {"no street", "addresss", ""},
        {"no province", "province", ""},
        {"no city", "city", ""},
        {"a street of 51 characters", "addresss",
         "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九"
         "十一"},
    };
    for (const Case &c : refused) {
        SCOPED_TRACE(c.name);
        QJsonObject bad = fields;
        bad.insert(QLatin1String(c.key), QString::fromUtf8(c.value));
        EXPECT_EQ(post(QStringLiteral("/order/address/add"), bad)["status"].toInt(), 1);
    }
    // Deleting an id that is not in the book is refused.
    EXPECT_EQ(post(QStringLiteral("/order/address/delete"), {{"addressId", 999999}})["status"].toInt(), 1);

    QJsonObject noDistrict = fields;  // a city may have none to pick
    noDistrict["district"] = "";
    EXPECT_EQ(post(QStringLiteral("/order/address/add"), noDistrict)["status"].toInt(), 0);
}

TEST_F(ShopperStoreTest, MessagesAndLikesComePageByPage)
{
    // The welcome messages start unread, so the flag reads 1.
    EXPECT_EQ(post(QStringLiteral("/isNewInfo"))["result"].toInt(), 1) << "the welcome messages are unread";
    const QJsonArray first =
        post(QStringLiteral("/listNotice"), {{"currentPage", "1"}, {"number", "2"}})["result"].toArray();
    const QJsonArray second =
        post(QStringLiteral("/listNotice"), {{"currentPage", "2"}, {"number", "2"}})["result"].toArray();
    ASSERT_EQ(first.size(), 2);
    ASSERT_GT(second.size(), 0);
    // Messages come newest first, within a page and across pages.
    EXPECT_GE(first[0]["createTime"].toInteger(), first[1]["createTime"].toInteger());
    EXPECT_GE(first[1]["createTime"].toInteger(), second[0]["createTime"].toInteger());
    // A shopper who wrote no comment and bought nothing hears only the store's own news, in words.
    for (const QJsonArray &page : {first, second}) {
        for (const QJsonValue &item : page) {
            SCOPED_TRACE(item["content"].toString().toStdString());
            EXPECT_EQ(item["type"].toInt(), 0);
            EXPECT_FALSE(item["content"].toString().isEmpty());
            EXPECT_FALSE(item["content"].toString().contains(QLatin1String("://")));
        }
    }
    // Listing these two pages clears the unread flag.
    EXPECT_EQ(post(QStringLiteral("/isNewInfo"))["result"].toInt(), 0) << "both pages were read";

    const QJsonArray products =
        post(QStringLiteral("/praiseProducts/v3"), {{"currentPage", "1"}, {"number", "20"}})["result"]
            .toArray();
    // A full first page and a non-empty second page mean the account likes more than 20 products.
    EXPECT_EQ(products.size(), 20);
    EXPECT_FALSE(products[0].toObject()["marketPrice"].toString().isEmpty());
    EXPECT_GT(post(QStringLiteral("/praiseProducts/v3"), {{"currentPage", "2"}, {"number", "20"}})["result"]
                  .toArray()
                  .size(),
              0);
    // All liked news reports fit on page 1, so page 2 comes back empty.
    EXPECT_EQ(post(QStringLiteral("/praiseNews"), {{"currentPage", "2"}, {"number", "20"}})["result"]
                  .toArray()
                  .size(),
              0);
    const QJsonArray reports =
        post(QStringLiteral("/praiseNews"), {{"currentPage", "1"}, {"number", "20"}})["result"].toArray();
    ASSERT_GT(reports.size(), 0);
    // A report's background image must be served by the store itself.
    EXPECT_EQ(client->call("GET", QUrl(reports[0].toObject()["bgImg"].toString()).path()).status, 200);

    // Logged out: nothing liked, and no refusal.
    const QJsonObject loggedOut =
        client->post(QStringLiteral("/praiseProducts/v3"),
                     {{"token", ""}, {"userId", "0"}, {"currentPage", "1"}, {"number", "20"}});
    // Without a login, the liked list answers success with nothing in it, not a refusal.
    EXPECT_EQ(loggedOut["status"].toInt(), 0);
    EXPECT_TRUE(loggedOut["result"].toArray().isEmpty());
    // Page 0 is refused.
    EXPECT_EQ(post(QStringLiteral("/listNotice"), {{"currentPage", "0"}})["status"].toInt(), 1);
}

}  // namespace

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <vector>

#include "LocalStore.h"
#include "local-store/LocalStoreFixture.h"
#include "local-store/RawConnection.h"

namespace {

TEST_F(LocalStoreTest, PictureAndPageAddressesOfTheFeedAreServedByTheStore)
{
    const QJsonObject feed = post("/home/v4");
    const QJsonObject banner = feed.value("bannerList").toArray().first().toObject();
    const HttpAnswer png = call("GET", QUrl(banner.value("imageUrl").toString()).path());
    EXPECT_EQ(png.status, 200);
    EXPECT_EQ(png.contentType, "image/png");
    EXPECT_EQ(QImage::fromData(png.body, "PNG").size(), QSize(750, 281));

    const QString productPicture =
        feed.value("productList").toArray().first().toObject().value("imageUrl").toString();
    const HttpAnswer jpeg = call("GET", QUrl(productPicture).path());
    EXPECT_EQ(jpeg.contentType, "image/jpeg");
    EXPECT_FALSE(QImage::fromData(jpeg.body, "JPG").isNull());

    const HttpAnswer page = call("GET", QUrl(feed.value("actityUrl").toString()).path());
    EXPECT_EQ(page.status, 200);
    EXPECT_TRUE(page.contentType.startsWith("text/html"));
}

// An answer as it came off the wire: its status and body.
struct WireAnswer {
    int status = 0;
    QByteArray head;
    QByteArray body;
};

WireAnswer wireAnswer(const QByteArray &received)
{
    const qsizetype end = received.indexOf("\r\n\r\n");
    return {received.startsWith("HTTP/1.") ? received.mid(9, 3).toInt() : 0, received.left(end),
            end < 0 ? QByteArray() : received.mid(end + 4)};
}

// The store's pictures and pages, asked for with the exact bytes a client puts on the wire, so that
// nothing between (a client library tidying a path) hides what the store does with them.
class MediaStoreTest : public ShippedStoreTest {
protected:
    // GETs `target` as written, from `from`, on a connection of its own; the store's answer.
    WireAnswer fetch(const QByteArray &target, const QString &from = QStringLiteral("127.0.0.1"))
    {
        RawConnection connection(store->port(), QHostAddress(from));
        connection.send(requestHead("GET", target, store->port(), "Connection: close\r\n"));
        return wireAnswer(connection.readUntilClosed(10'000));
    }

    // The path of the picture of the first product of the home feed, as the client is given it.
    QByteArray productPicture()
    {
        const QJsonObject feed = client->post("/home/v4");
        return QUrl(feed["productList"].toArray().first().toObject()["imageUrl"].toString())
            .path(QUrl::FullyEncoded)
            .toLatin1();
    }
};

TEST_F(MediaStoreTest, AThumbnailStyleGetsThePictureItselfAndEveryRunDrawsTheSamePicture)
{
    const QByteArray path = productPicture();
    const WireAnswer picture = fetch(path);
    ASSERT_EQ(picture.status, 200);
    EXPECT_TRUE(picture.head.contains("Content-Type: image/jpeg"));
    for (const QByteArray &styled : {path + "!v1", path + "%21v1"}) {
        SCOPED_TRACE(styled.toStdString());
        const WireAnswer thumbnail = fetch(styled);
        EXPECT_EQ(thumbnail.status, 200);
        EXPECT_EQ(thumbnail.body, picture.body);
    }

    QString error;
    const auto another = LocalStore::create(LocalStore::shippedDataFolder(), &error);
    ASSERT_TRUE(another) << error.toStdString();
    ASSERT_NE(another->listen(0), 0);
    EXPECT_EQ(StoreClient(*another).call("GET", QString::fromLatin1(path)).body, picture.body)
        << "a picture looks the same on every run";
}

// Pictures are drawn on their first request: many clients asking at once for ones not drawn yet, each
// from an address of its own, all get the same picture.
TEST_F(MediaStoreTest, PicturesAskedForAtOnceFromManyAddressesAreTheSameForEveryone)
{
    const QJsonArray products = client->post("/home/v4")["productList"].toArray();
    ASSERT_GE(products.size(), 4);
    struct Ask {
        QByteArray picture;
        std::unique_ptr<RawConnection> connection;
    };
    std::vector<Ask> asks;
    for (int i = 0; i < 40; ++i) {
        const QString address = products.at(i % 4).toObject()["imageUrl"].toString();
        asks.push_back({QUrl(address).path(QUrl::FullyEncoded).toLatin1(),
                        std::make_unique<RawConnection>(
                            store->port(), QHostAddress(QStringLiteral("127.0.4.%1").arg(i + 1)))});
    }
    for (size_t i = 0; i < asks.size(); ++i) {
        const QByteArray target = asks[i].picture + (i % 2 ? "!v1" : "");
        asks[i].connection->send(requestHead("GET", target, store->port(), "Connection: close\r\n"));
    }

    for (const Ask &ask : asks) {
        SCOPED_TRACE(ask.picture.toStdString());
        const WireAnswer answer = wireAnswer(ask.connection->readUntilClosed(30'000));
        EXPECT_EQ(answer.status, 200);
        EXPECT_EQ(answer.body, fetch(ask.picture).body);
    }
}

TEST_F(MediaStoreTest, PagesAreServedAsTheDataFolderHoldsThem)
{
    const QDir pages(QDir(LocalStore::shippedDataFolder()).filePath("pages"));
    const QStringList names = pages.entryList({"*.html"}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(pages.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const HttpAnswer page = client->call("GET", "/pages/" + name);
        EXPECT_EQ(page.status, 200);
        EXPECT_EQ(page.contentType, "text/html; charset=utf-8");
        EXPECT_EQ(page.body, file.readAll());
    }

    // The help pages' host has the after-sale rules at an address of its own.
    QFile rules(pages.filePath("aftersale-rules.html"));
    ASSERT_TRUE(rules.open(QIODevice::ReadOnly));
    const HttpAnswer atHelp = client->call("GET", "/pro/BBWebLive/index.html");
    EXPECT_EQ(atHelp.status, 200);
    EXPECT_EQ(atHelp.body, rules.readAll());
}

// Only pictures the store draws and the data folder's pages are served: no name, however written,
// reaches another file, and a refusal is the store's JSON refusal.
TEST_F(MediaStoreTest, NamesTheStoreDoesNotServeAreRefusedAndNothingLeavesTheFolders)
{
    // A data folder with more beside its pages: a note among them, and the catalogue one folder up.
    QTemporaryDir data;
    const QDir shipped(LocalStore::shippedDataFolder());
    const QDir copy(data.path());
    ASSERT_TRUE(copy.mkpath("pages"));
    for (const QString &name : shipped.entryList({"*.json"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), copy.filePath(name)));
    for (const QString &name : QDir(shipped.filePath("pages")).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath("pages/" + name), copy.filePath("pages/" + name)));
    QFile note(copy.filePath("pages/notes.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("not for shoppers");
    note.close();
    client.reset();
    QString error;
    store = LocalStore::create(data.path(), &error);
    ASSERT_TRUE(store) << error.toStdString();
    ASSERT_NE(store->listen(0), 0);
    client = std::make_unique<StoreClient>(*store);

    const QByteArray picture = productPicture();
    const struct {
        const char *name;
        QByteArray target;
    } cases[] = {
        {"a picture the store does not have", "/images/product-99999.jpg"},
        {"a picture under another ending", picture.left(picture.lastIndexOf('.')) + ".png"},
        {"a picture without its ending", picture.left(picture.lastIndexOf('.'))},
        {"a picture inside a picture", picture + "/x.jpg"},
        {"no picture at all", "/images/"},
        {"a page the store does not have", "/pages/gone.html"},
        {"a page without its ending", "/pages/help"},
        {"a file of the pages' folder that is no page", "/pages/notes.txt"},
        {"a page in a folder of its own", "/pages/pages/help.html"},
        {"no page at all", "/pages/"},
        {"up from the pages", "/pages/../catalog.json"},
        {"up from the pages, encoded", "/pages/%2E%2E/catalog.json"},
        {"up from the pages, its slash encoded", "/pages/..%2Fcatalog.json"},
        {"up from the pictures", "/images/../catalog.json"},
        {"up from the pictures to a page", "/images/..%2Fpages%2Fhelp.html"},
        {"a path of the machine", "/pages//etc/passwd"},
        {"a path of the machine, encoded", "/pages/%2Fetc%2Fpasswd"},
        {"a name cut short by a zero", "/pages/help.html%00.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const WireAnswer answer = fetch(c.target);
        EXPECT_EQ(answer.status, 404) << c.target.toStdString();
        EXPECT_TRUE(answer.head.contains("Content-Type: application/json"));
        const QJsonObject refusal = QJsonDocument::fromJson(answer.body).object();
        EXPECT_EQ(refusal["status"].toInt(), 404);
        EXPECT_FALSE(refusal["errorInfo"].toString().isEmpty());
    }

    // A picture or a page is only read.
    for (const QByteArray &target : {picture, QByteArray("/pages/help.html")}) {
        SCOPED_TRACE(target.toStdString());
        EXPECT_EQ(client->call("POST", QString::fromLatin1(target), "{}").status, 405);
        EXPECT_EQ(client->call("DELETE", QString::fromLatin1(target)).status, 405);
    }
}

}  // namespace

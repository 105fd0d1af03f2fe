/*
 * Checks the test HTTP store on its own terms. checkRoutesAndRecords registers two routes on one
 * path and sends POST, PUT and GET through a bare QNetworkAccessManager by way of fetch. It then
 * compares both the answers and the requests the store recorded. The single test runs that check
 * once for each serving mode, so the results must match whether the store answers on the caller's
 * thread or on its own.
 */
#include "support/TestStore.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "support/Printers.h"
#include "support/Pump.h"

namespace {

// Holds what fetch reads back from a finished reply. status is 0 when the reply carries no HTTP
// status, since an empty QVariant converts to 0.
struct Answer {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// Talks to the store with plain Qt, so that the store is checked apart from the client it serves.
Answer fetch(QNetworkAccessManager &manager, const QString &url, const QByteArray &method)
{
    // Every request carries the body {"a":1}, and the check later reads that body back from the
    // store's record of the PUT.
    QNetworkReply *reply =
        manager.sendCustomRequest(QNetworkRequest(QUrl(url)), method, QByteArray("{\"a\":1}"));
    // Uses EXPECT rather than ASSERT because gtest allows ASSERT only in functions that return
    // void, and this one returns an Answer.
    EXPECT_TRUE(pumpUntil([reply] { return reply->isFinished(); }));
    Answer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                  reply->rawHeader("Content-Type"), reply->readAll()};
    // The reply is released through the event loop, which the next pump runs.
    reply->deleteLater();
    return answer;
}

void checkRoutesAndRecords(TestStore::Serving serving)
{
    TestStore store(serving);
    // The route naming "post" answers only POST, and the plain one answers every other method. So
    // the POST gets the JSON body and the PUT falls through to the 201 text.
    store.route("/cart", TestReply::raw(201, "text/plain", "any"));
    store.route("/cart", TestReply::raw(200, "application/json", "{\"post\":1}"), "post");
    QNetworkAccessManager manager;

    const Answer post = fetch(manager, store.url("/cart"), "POST");
    const Answer put = fetch(manager, store.url("/cart"), "PUT");
    // The path has no route, yet the store records the request; it is looked up below by its path
    // without the query.
    const Answer unknown = fetch(manager, store.url("/nowhere?x=1"), "GET");

    EXPECT_EQ(post.body, "{\"post\":1}");
    EXPECT_EQ(put.status, 201);
    EXPECT_EQ(put.body, "any");
    EXPECT_EQ(unknown.status, 404);
    EXPECT_EQ(unknown.contentType, "application/json");
    EXPECT_TRUE(platform::Value::fromJson(unknown.body).has_value());
    // Only the POST and the PUT went to /cart, so there are two records with the PUT last.
    ASSERT_EQ(store.requests("/cart").size(), 2u);
    EXPECT_EQ(store.lastRequest("/cart").method, "PUT");
    EXPECT_EQ(store.lastRequest("/cart").json.value_or(platform::Value())["a"].intValue(), 1);
    EXPECT_EQ(store.lastRequest("/nowhere").query("x"), "1");
}

// Benchmarks run the store on a thread of its own; it answers and records the same there.
TEST(TestStore, RoutesByMethodThenByPathAndAnswersUnknownPathsWith404Json)
{
    // SCOPED_TRACE labels each failure with the mode it happened in.
    for (const auto serving : {TestStore::Serving::OnCallersThread, TestStore::Serving::OnItsOwnThread}) {
        SCOPED_TRACE(serving == TestStore::Serving::OnItsOwnThread ? "on its own thread" : "on the caller's");
        checkRoutesAndRecords(serving);
    }
}

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/foundation/UserDefaults.h"
#include "platform/foundation/Value.h"

#include "net/RPRequest.h"

#include "ui/base/MyTool.h"

#include "support/CaseNames.h"
#include "support/ScreenTestBase.h"

// One call of a calls module as the store receives it: who is logged in, the call, and the request
// it must make (method, path, and its whole JSON body, or its query for a GET).
struct CallCase {
    std::string name;
    bool loggedIn;
    std::function<void(RPRequest::CallBack)> call;
    QString method;
    QString path;
    platform::Value body = {};                  // the exact JSON body; missing for a GET
    QList<QPair<QString, QString>> query = {};  // the query items of a GET, in order
};

inline void PrintTo(const CallCase &row, std::ostream *out) { *out << row.name; }

// Stands for the device's identifier in an expected body: the identifier exists only once a test runs.
inline const QString kThisDevice = QStringLiteral("(this device)");

// `body` with the device's identifier as `tokenContent`.
inline platform::Value withDevice(platform::Value body)
{
    body.insert(QStringLiteral("tokenContent"), kThisDevice);
    return body;
}

// A calls module against the test store: the session as the user defaults keep it, one call made and
// its request and reply taken.
class CallsFixture : public ScreenTestBase {
public:
    using Value = platform::Value;

    static inline const QString kToken = QStringLiteral("tk-31");
    static inline const QString kUserId = QStringLiteral("7");

    // The logged-in session as texts, then `more`.
    static Value sessionWith(std::initializer_list<std::pair<const char *, Value>> more = {})
    {
        Value body = Value::Object{{QStringLiteral("token"), kToken}, {QStringLiteral("userId"), kUserId}};
        for (const auto &[key, value] : more) body.insert(QLatin1String(key), value);
        return body;
    }

protected:
    static void logIn()
    {
        platform::UserDefaults &defaults = platform::UserDefaults::standard();
        defaults.set(QStringLiteral("token"), kToken);
        defaults.set(QStringLiteral("userId"), kUserId);
    }

    // The text fields of a multipart request, by name.
    static QMap<QString, QString> textFields(const RecordedRequest &request)
    {
        QMap<QString, QString> texts;
        for (const RecordedRequest::Part &part : request.parts)
            if (part.fileName.isEmpty()) texts.insert(part.name, QString::fromUtf8(part.data));
        return texts;
    }

    // The file parts of a multipart request, in the order sent.
    static std::vector<RecordedRequest::Part> fileParts(const RecordedRequest &request)
    {
        std::vector<RecordedRequest::Part> files;
        for (const RecordedRequest::Part &part : request.parts)
            if (!part.fileName.isEmpty()) files.push_back(part);
        return files;
    }

    struct Sent {
        RecordedRequest request;
        ResponseEnvelope envelope;
    };

    // Runs `call` with `path` answering `reply`, and hands back the request and what the callback got
    // (an empty envelope when it was not called exactly once).
    Sent send(const QString &path, const std::function<void(RPRequest::CallBack)> &call,
              const TestReply &reply = TestReply::json(Value::Object{{QStringLiteral("status"), 0}}))
    {
        store.route(path, reply);
        int calls = 0;
        ResponseEnvelope arrived;
        call([&calls, &arrived](const ResponseEnvelope &envelope) {
            ++calls;
            arrived = envelope;
        });
        EXPECT_TRUE(pumpUntil([&calls] { return calls > 0; })) << "the call answers: " << path.toStdString();
        EXPECT_TRUE(waitForReplies());
        EXPECT_EQ(calls, 1) << path.toStdString();
        return Sent{store.lastRequest(path), calls == 1 ? arrived : ResponseEnvelope()};
    }
    Sent send(const QString &path, const std::function<void(RPRequest::CallBack)> &call, const Value &reply)
    {
        return send(path, call, TestReply::json(reply));
    }

    // Checks the request of `row`'s call, exactly.
    void expectRequest(const CallCase &row)
    {
        if (row.loggedIn) logIn();
        const RecordedRequest sent = send(row.path, row.call).request;
        EXPECT_EQ(store.requests(row.path).size(), 1u) << "one request";
        EXPECT_EQ(sent.method, row.method);
        EXPECT_EQ(sent.path, row.path);
        if (row.method == QLatin1String("GET")) {
            EXPECT_EQ(sent.queryItems, row.query);
            EXPECT_TRUE(sent.body.isEmpty());
        } else {
            ASSERT_TRUE(sent.json.has_value()) << sent.body.toStdString();
            platform::Value expected = row.body;
            if (expected[QStringLiteral("tokenContent")] == platform::Value(kThisDevice))
                expected.insert(QStringLiteral("tokenContent"), MyTool::UDID());
            EXPECT_EQ(*sent.json, expected);
        }
    }
};

// A table of CallCase rows for one module.
class CallsTable : public CallsFixture, public ::testing::WithParamInterface<CallCase> {};

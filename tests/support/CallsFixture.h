#pragma once

#include <gtest/gtest.h>

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>
#include <string>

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
protected:
    using Value = platform::Value;

    static inline const QString kToken = QStringLiteral("tk-31");
    static inline const QString kUserId = QStringLiteral("7");

    static void logIn()
    {
        platform::UserDefaults &defaults = platform::UserDefaults::standard();
        defaults.set(QStringLiteral("token"), kToken);
        defaults.set(QStringLiteral("userId"), kUserId);
    }

    struct Sent {
        RecordedRequest request;
        ResponseEnvelope envelope;
    };

    // Runs `call` with `path` answering `reply`, and hands back the request and what the callback got.
    Sent send(const QString &path, const std::function<void(RPRequest::CallBack)> &call,
              const Value &reply = Value::Object{{QStringLiteral("status"), 0}})
    {
        store.route(path, reply);
        std::optional<ResponseEnvelope> arrived;
        call([&arrived](const ResponseEnvelope &envelope) { arrived = envelope; });
        EXPECT_TRUE(pumpUntil([&arrived] { return arrived.has_value(); })) << "the call answers";
        return Sent{store.lastRequest(path), arrived.value_or(ResponseEnvelope())};
    }

    // Checks the request of `row`'s call, exactly.
    void expectRequest(const CallCase &row)
    {
        if (row.loggedIn) logIn();
        const RecordedRequest sent = send(row.path, row.call).request;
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

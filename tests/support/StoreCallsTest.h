#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <initializer_list>
#include <string>

#include "platform/foundation/UserDefaults.h"
#include "platform/foundation/Value.h"

#include "net/ResponseEnvelope.h"

#include "support/CaseNames.h"
#include "support/ScreenTestBase.h"

// One call of a screen folder's calls module and the JSON request the store must receive for it.
struct StoreCall {
    using Done = std::function<void(const ResponseEnvelope &)>;

    std::string name;
    std::function<void(Done)> send;
    QString method;
    QString path;
    platform::Value body;  // exactly: keys, texts against numbers; missing for no body
    bool loggedIn = true;  // with token "tk" and userId "9" stored, else with neither

    // The logged-in session as text, with `more` keys.
    static platform::Value sessionWith(std::initializer_list<std::pair<const char *, platform::Value>> more)
    {
        platform::Value body = platform::Value::Object{{QStringLiteral("token"), QStringLiteral("tk")},
                                                       {QStringLiteral("userId"), QStringLiteral("9")}};
        for (const auto &[key, value] : more) body.insert(QLatin1String(key), value);
        return body;
    }
};

inline void PrintTo(const StoreCall &call, std::ostream *out) { *out << call.name; }

// The calls tests: each call against the test store, with no screen.
class StoreCallsTest : public ScreenTestBase, public ::testing::WithParamInterface<StoreCall> {
protected:
    static void logIn()
    {
        platform::UserDefaults::standard().set(QStringLiteral("token"), QStringLiteral("tk"));
        platform::UserDefaults::standard().set(QStringLiteral("userId"), QStringLiteral("9"));
    }

    // Makes `call` against a store that answers `reply` on its path and hands back the envelope the
    // call's callback received (an empty one when it was not called exactly once).
    ResponseEnvelope answer(const StoreCall &call, const platform::Value &reply = platform::Value::Object{
                                                       {QStringLiteral("status"), 0}})
    {
        if (call.loggedIn) logIn();
        store.route(call.path, reply);
        int calls = 0;
        ResponseEnvelope received;
        call.send([&calls, &received](const ResponseEnvelope &envelope) {
            ++calls;
            received = envelope;
        });
        EXPECT_TRUE(waitForReplies());
        EXPECT_EQ(calls, 1);
        return received;
    }

    // Makes `call` and checks the request the store received.
    void expectSent(const StoreCall &call)
    {
        answer(call);
        ASSERT_EQ(store.requests(call.path).size(), 1u);
        const RecordedRequest request = store.lastRequest(call.path);
        EXPECT_EQ(request.method, call.method);
        EXPECT_EQ(request.json.value_or(platform::Value()), call.body);
        if (call.method == QLatin1String("GET")) {
            EXPECT_TRUE(request.queryItems.isEmpty());
        }
    }
};

#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "platform/foundation/Value.h"

#include "net/ResponseEnvelope.h"

#include "support/ScreenTestBase.h"

// The base of a calls module's tests: no screen, the test store and the user defaults of
// ScreenTestBase, and one call at a time made and answered.
class CallsTestBase : public ScreenTestBase {
protected:
    using Done = std::function<void(const ResponseEnvelope &envelope)>;

    // Makes `call` against a store that answers `path` with `reply`, waits for the callback and returns
    // what the store received; the callback's envelope is kept in `answered`.
    RecordedRequest sent(const QString &path, const std::function<void(Done)> &call,
                         const TestReply &reply = TestReply::json(platform::Value::Object{
                             {QStringLiteral("status"), 0}}))
    {
        store.route(path, reply);
        answered.reset();
        call([this](const ResponseEnvelope &envelope) { answered = envelope; });
        EXPECT_TRUE(pumpUntil([this] { return answered.has_value(); })) << path.toStdString();
        return store.lastRequest(path);
    }

    std::optional<ResponseEnvelope> answered;
};

#pragma once

#include <functional>

class ResponseEnvelope;

// The calls a launch makes before any screen folder takes over: each hands its callback the
// ResponseEnvelope (the reply, or the refusal with its message).
class AppCalls {
public:
    using Done = std::function<void(const ResponseEnvelope &envelope)>;

    AppCalls() = delete;

    // POST /home for the start screen: the first page of 20 as numbers, `userId` as it is stored (null
    // when none is) and the device's `tokenContent`. The reply has `bannerList`, `hotList` and the
    // flash products.
    static void fetchStartHome(Done done);
    // GET /ios/version, no parameters: `result` 1 asks for an update, 2 offers one.
    static void fetchVersionVerdict(Done done);
    // GET /ad2 on the promotion host with the advertising identifier (`idfa`) and `tokenContent`.
    static void reportInstall(Done done);
};

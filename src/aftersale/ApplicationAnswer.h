#pragma once

#include <memory>

class ResponseEnvelope;

namespace platform {
class ViewController;
}

// What an after-sale form shows when the store answered its application.
namespace applicationanswer {

// A success is answered by the alert "申请成功", whose "确认" takes `screen`'s navigation stack back to
// its first screen above the root (when it is still there); a refusal by an alert with the store's message.
void show(const std::weak_ptr<platform::ViewController> &screen, const ResponseEnvelope &envelope);

}  // namespace applicationanswer

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

#include "platform/foundation/Value.h"

#include "net/ServiceAddress.h"

class ResponseEnvelope;

namespace platform {
class ViewController;
}

// What the after-sale screens' calls to the main API host share.
namespace aftersalecalls {

// Descriptions, messages and the store's answer to them are limited to this many UTF-16 code units.
constexpr int kMaxTextLength = 200;

// The full address of `path` on the main API host.
using serviceaddress::mainApi;
// `userId`, `tokenContent` (the device identifier) and `token`, as every case call sends them.
platform::Value caseParameters();

// Why `text` cannot be sent as a description or a message: `emptyMessage` for an empty text,
// "字符要小于200" for one longer than kMaxTextLength; empty when it can. Blanks count as text.
QString textProblem(const QString &text, const QString &emptyMessage);

// Sends an application to /payback/apply (its fields as form fields, the photos as JPEG parts under
// "files"). A success is answered by the alert "申请成功", whose "确认" takes `screen`'s navigation stack
// back to its first screen above the root; a refusal by an alert with the store's message. `answered`
// runs when the answer is in, with whether it was a success, before the alert shows.
void sendApplication(platform::ViewController &screen, const platform::Value &fields,
                     const QList<QByteArray> &photos, std::function<void(bool applied)> answered);

}  // namespace aftersalecalls

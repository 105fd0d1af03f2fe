#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "Require.h"
#include "server/RequestGate.h"

namespace {

constexpr quint16 kPort = 8765;
constexpr qint64 kLimit = 64 * 1024;

// "METHOD TARGET", then "Name: value" header lines up to an empty line, as HTTP writes them (line ends
// "\n" or "\r\n"); what follows is the body.
RequestGate::Head headOf(const QByteArray &input, QByteArray *body)
{
    RequestGate::Head head;
    qsizetype at = 0;
    for (bool first = true;; first = false) {
        qsizetype end = input.indexOf('\n', at);
        if (end < 0) end = input.size();
        const QByteArray line = input.mid(at, end - at).trimmed();
        at = end + 1;
        if (first) {
            const qsizetype space = line.indexOf(' ');
            head.method = space < 0 ? line : line.left(space);
            head.target = space < 0 ? QByteArray() : line.mid(space + 1);
            continue;
        }
        if (line.isEmpty() || at > input.size()) break;
        const qsizetype colon = line.indexOf(':');
        if (colon > 0) head.headers.emplace_back(line.left(colon), line.mid(colon + 1));
    }
    *body = input.mid(at);
    return head;
}

bool isJsonRefusal(const StoreReply &reply, std::initializer_list<int> statuses)
{
    const QJsonObject object = QJsonDocument::fromJson(reply.body).object();
    return std::find(statuses.begin(), statuses.end(), reply.httpStatus) != statuses.end() &&
           reply.contentType == "application/json" && object.value("status").toInt() == reply.httpStatus &&
           !object.value("errorInfo").toString().isEmpty();
}

}  // namespace

// Input: a request as the store's HTTP layer hands it over (see headOf). Checks what the server and the
// routes rely on: a head is admitted with a body length within the limit or refused with a JSON
// refusal of a client error; an admitted request reads into a call of the store's own origin with a
// path, or is refused as unreadable; a form's fields are texts and its files come from the body.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray body;
    const RequestGate::Head head =
        headOf(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), &body);
    const RequestGate gate(kPort, {kLimit, kLimit});

    StoreReply refusal;
    const std::optional<qint64> length = gate.admit(head, &refusal);
    if (!length) {
        require(isJsonRefusal(refusal, {400, 403, 411, 413, 415}));
        return 0;
    }
    require(*length >= 0 && *length <= kLimit);

    const std::optional<StoreRequest> request = gate.read(head, body.left(*length), &refusal);
    if (!request) {
        require(isJsonRefusal(refusal, {400}));
        return 0;
    }
    require(request->path.startsWith('/') && request->origin == RequestGate::originOf(kPort));
    require(request->body.isNull() || request->body.isObject() || request->body.isArray());
    qint64 fileBytes = 0;
    for (const StoreRequest::File &file : request->files) fileBytes += file.data.size();
    require(fileBytes <= *length);
    if (!request->files.empty()) {
        for (const QJsonValue &field : request->body.toObject()) require(field.isString());
        require(request->file(request->files.front().name) == &request->files.front());
    }
    // The readers every route uses take any body; a number read from JSON is a whole one.
    const StoreRequest first = request->firstEntry();
    for (const StoreRequest *call : {&*request, &first}) {
        const QJsonValue count = call->parameter(QStringLiteral("count"));
        const std::optional<qint64> number = call->integerParameter(QStringLiteral("count"));
        require(!number || !count.isDouble() || double(*number) == count.toDouble());
        call->textParameter(QStringLiteral("token"));
    }
    return 0;
}

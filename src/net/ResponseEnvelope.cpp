#include "net/ResponseEnvelope.h"

#include <QStringView>

#include <cmath>

#include "net/RefusalStatus.h"

using platform::HttpResult;
using platform::Value;

namespace {

const QString kStatus = QStringLiteral("status");
const QString kResult = QStringLiteral("result");

Value refusal(const QString &status, const Value &result)
{
    Value dictionary;
    dictionary.insert(kStatus, status);
    dictionary.insert(kResult, result);
    return dictionary;
}

Value transportFailure(const HttpResult &result)
{
    return refusal(QStringLiteral("-2000"), result.error == HttpResult::Error::Offline
                                                ? QStringLiteral("请检查网络哦亲")
                                                : QStringLiteral("如梵菌身体有点不适，需要休息一会儿~"));
}

Value serverError(const QString &status) { return refusal(status, QStringLiteral("服务器异常")); }

// ASCII blanks, an optional sign, one or more ASCII digits, ASCII blanks: the text of a whole number. Checked
// by hand, since every reply passes here.
bool isWholeNumberText(QStringView text)
{
    const auto isBlank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    qsizetype i = 0;
    const qsizetype end = text.size();
    while (i < end && isBlank(text[i])) ++i;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) ++i;
    const qsizetype digits = i;
    while (i < end && text[i] >= u'0' && text[i] <= u'9') ++i;
    if (i == digits) return false;
    while (i < end && isBlank(text[i])) ++i;
    return i == end;
}

// A status the client can judge: a whole number, or a text that is one ("0", "-6", "-06"). Anything
// else (no status, null, "ok", a list, 0.5, 3e-08) is no verdict at all, so it must not pass as
// success: 0.5 has the integer value 0, yet its text is not "0", so it would be neither.
bool isWellFormedStatus(const Value &status)
{
    if (status.type() == Value::Type::Double) {
        const double number = status.doubleValue();
        return std::isfinite(number) && number == std::trunc(number);
    }
    return status.isNumber() || (status.isString() && isWholeNumberText(status.text()));
}

bool expiresSession(const Value &status, ResponseEnvelope::SessionCheck check)
{
    switch (check) {
        case ResponseEnvelope::SessionCheck::IntegerValue:
            return status.intValue() == refusalstatus::kSessionExpired;
        case ResponseEnvelope::SessionCheck::ExactText:
            return status.text() == QString::number(refusalstatus::kSessionExpired);
        case ResponseEnvelope::SessionCheck::None:
            return false;
    }
    return false;
}

}  // namespace

ResponseEnvelope::ResponseEnvelope(Value dictionary) : m_dictionary(std::move(dictionary)) {}

ResponseEnvelope::Outcome ResponseEnvelope::fromResult(const HttpResult &result, SessionCheck check)
{
    if (!result.ok()) {
        return {ResponseEnvelope(transportFailure(result)), false};
    }
    const Value &reply = result.json;
    const Value &status = reply[kStatus];
    const QString statusText = status.text();
    if (!reply.isObject() || !isWellFormedStatus(status)) {
        return {ResponseEnvelope(serverError(statusText)), false};
    }
    if (status.intValue() == 0) {
        // "0" however the reply spelled it ("00", "-0", 0.0), so that a caller comparing the text and
        // one comparing the integer value agree it is a success.
        if (status.isString() && statusText == QLatin1String("0")) return {ResponseEnvelope(reply), false};
        Value whole = reply;
        whole.insert(kStatus, QStringLiteral("0"));
        return {ResponseEnvelope(std::move(whole)), false};
    }
    const Value &errorInfo = reply[QStringLiteral("errorInfo")];
    const Value envelope = errorInfo.isMissing() || errorInfo.isNull() ? serverError(statusText)
                                                                       : refusal(statusText, errorInfo);
    return {ResponseEnvelope(envelope), expiresSession(status, check)};
}

QString ResponseEnvelope::status() const { return m_dictionary[kStatus].text(); }

const Value &ResponseEnvelope::result() const { return m_dictionary[kResult]; }

const Value &ResponseEnvelope::operator[](const QString &key) const { return m_dictionary[key]; }

bool ResponseEnvelope::isSuccess() const { return status() == QStringLiteral("0"); }

const Value &ResponseEnvelope::dictionary() const { return m_dictionary; }

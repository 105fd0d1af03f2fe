#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/foundation/Value.h"

#include "Require.h"

using platform::Value;

namespace {

// The value as JSON can hold it: a double that is not finite (a number beyond double range reads as
// infinity) is written as null.
Value asWritten(const Value &value)
{
    switch (value.type()) {
        case Value::Type::Double:
            return std::isfinite(value.doubleValue()) ? value : Value::null();
        case Value::Type::Array: {
            Value::Array elements;
            for (const Value &element : value.array()) elements.push_back(asWritten(element));
            return Value(std::move(elements));
        }
        case Value::Type::Object: {
            Value::Object members;
            for (const auto &[key, member] : value.object()) members.emplace(key, asWritten(member));
            return Value(std::move(members));
        }
        default:
            return value;
    }
}

}  // namespace

// Input: any bytes, read as JSON. Whatever reads is written, compact and indented, and must read back
// as the same value, every character of every text and key kept.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<Value> read = Value::fromJson(json);
    if (!read) {
        return 0;
    }
    const Value expected = asWritten(*read);
    for (const bool pretty : {false, true}) {
        const QByteArray written = read->toJson(pretty);
        const std::optional<Value> again = Value::fromJson(written);
        require(again.has_value() && *again == expected);
    }
    return 0;
}

/*
 * Turns a Value into JSON text by recursive descent. write() makes a writer, and writeValue
 * dispatches on the value's type. Arrays and objects recurse one level deeper, and newLine turns
 * that depth into two blanks per level when pretty. beginItem puts a comma before every item but
 * the first and a line break before each, so a non-empty list closes on its own line at the outer
 * depth. Missing values and non-finite doubles become null.
 */
#include "platform/foundation/JsonWriter.h"

#include <cmath>

namespace platform {
namespace {

// The short escape JSON has for a byte; null for a byte that has none.
const char *escapeOf(char c)
{
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        case '\b':
            return "\\b";
        case '\f':
            return "\\f";
        default:
            return nullptr;
    }
}

}  // namespace

QByteArray JsonWriter::write(const Value &value, bool pretty)
{
    JsonWriter writer(pretty);
    writer.writeValue(value, 0);
    return writer.m_out;
}

void JsonWriter::newLine(int depth)
{
    if (!m_pretty) return;
    m_out += '\n';
    m_out.append(depth * 2, ' ');
}

void JsonWriter::writeValue(const Value &value, int depth)
{
    switch (value.type()) {
        case Value::Type::Missing:
        case Value::Type::Null:
            m_out += "null";
            return;
        case Value::Type::Bool:
            m_out += value.boolValue() ? "true" : "false";
            return;
        case Value::Type::Integer:
            m_out += QByteArray::number(value.intValue());
            return;
        case Value::Type::Double:
            // JSON has no spelling for infinity or NaN, so those are written as null; a finite
            // double is written as the Value's own text.
            m_out += std::isfinite(value.doubleValue()) ? value.text().toLatin1() : QByteArray("null");
            return;
        case Value::Type::String:
            writeString(value.text());
            return;
        case Value::Type::Array:
            writeArray(value, depth);
            return;
        case Value::Type::Object:
            writeObject(value, depth);
            return;
    }
}

void JsonWriter::writeArray(const Value &value, int depth)
{
    m_out += '[';
    bool first = true;
    for (const Value &element : value.array()) {
        beginItem(first, depth);
        writeValue(element, depth + 1);
    }
    // Only a list that got items closes on a new line; an empty one stays [] or {} with nothing
    // inside, even when pretty.
    if (!first) newLine(depth);
    m_out += ']';
}

void JsonWriter::writeObject(const Value &value, int depth)
{
    m_out += '{';
    bool first = true;
    for (const auto &[key, member] : value.object()) {
        beginItem(first, depth);
        writeString(key);
        m_out += m_pretty ? " : " : ":";
        writeValue(member, depth + 1);
    }
    if (!first) newLine(depth);
    m_out += '}';
}

void JsonWriter::beginItem(bool &first, int depth)
{
    if (!first) m_out += ',';
    first = false;
    newLine(depth + 1);
}

void JsonWriter::writeString(const QString &text)
{
    m_out += '"';
    for (const char c : text.toUtf8()) {
        if (const char *escape = escapeOf(c))
            m_out += escape;
        else if (static_cast<unsigned char>(c) < 0x20)
            m_out += QByteArray("\\u00") + QByteArray::number(static_cast<int>(c), 16).rightJustified(2, '0');
        else
            m_out += c;
    }
    m_out += '"';
}

}  // namespace platform

#include "platform/foundation/JsonWriter.h"

#include "platform/foundation/NumberText.h"

#include <cmath>

namespace platform {

QByteArray JsonWriter::write(const Value &value, bool pretty) {
    JsonWriter writer(pretty);
    writer.writeValue(value, 0);
    return writer.m_out;
}

void JsonWriter::newLine(int depth) {
    if (!m_pretty) return;
    m_out += '\n';
    m_out.append(depth * 2, ' ');
}

void JsonWriter::writeValue(const Value &value, int depth) {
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
            m_out += std::isfinite(value.doubleValue()) ? value.text().toLatin1() : QByteArray("null");
            return;
        case Value::Type::String:
            writeString(value.text());
            return;
        case Value::Type::Array: {
            m_out += '[';
            bool first = true;
            for (const Value &element : value.array()) {
                if (!first) m_out += ',';
                first = false;
                newLine(depth + 1);
                writeValue(element, depth + 1);
            }
            if (!first) newLine(depth);
            m_out += ']';
            return;
        }
        case Value::Type::Object: {
            m_out += '{';
            bool first = true;
            for (const auto &[key, member] : value.object()) {
                if (!first) m_out += ',';
                first = false;
                newLine(depth + 1);
                writeString(key);
                m_out += m_pretty ? " : " : ":";
                writeValue(member, depth + 1);
            }
            if (!first) newLine(depth);
            m_out += '}';
            return;
        }
    }
}

void JsonWriter::writeString(const QString &text) {
    m_out += '"';
    for (const char c : text.toUtf8()) {
        switch (c) {
            case '"':
                m_out += "\\\"";
                break;
            case '\\':
                m_out += "\\\\";
                break;
            case '\n':
                m_out += "\\n";
                break;
            case '\r':
                m_out += "\\r";
                break;
            case '\t':
                m_out += "\\t";
                break;
            case '\b':
                m_out += "\\b";
                break;
            case '\f':
                m_out += "\\f";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    m_out += QByteArray("\\u00") +
                             QByteArray::number(static_cast<int>(c), 16).rightJustified(2, '0');
                else
                    m_out += c;
        }
    }
    m_out += '"';
}

}  // namespace platform

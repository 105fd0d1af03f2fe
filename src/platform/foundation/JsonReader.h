#pragma once

#include "platform/foundation/Value.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// Strict JSON (RFC 8259) into a Value: any value at the top level, integers that fit in 64 bits kept
// as integers, a leading UTF-8 byte-order mark ignored. Nesting is bounded so that hostile input
// cannot exhaust the stack.
class JsonReader {
public:
    static constexpr int maxDepth = 512;

    explicit JsonReader(const QByteArray &json);
    std::optional<Value> read(QString *error);

private:
    bool parseValue(Value &out, int depth);
    // The comma-separated items between an opening bracket and `close`; `parseItem` reads one.
    template <typename ParseItem>
    bool parseList(char close, const char *unterminated, const char *badSeparator, ParseItem parseItem);
    bool parseObject(Value &out, int depth);
    bool parseMember(Value::Object &object, int depth);
    bool parseArray(Value &out, int depth);
    bool parseString(QString &out);
    bool parseEscape(QByteArray &utf8);
    bool parseUnicodeEscape(QByteArray &utf8);
    bool parseHex4(char32_t &out);
    bool parseNumber(Value &out);
    bool parseLiteral(const char *word, Value value, Value &out);
    void skipSpace();
    void skipDigits();
    bool atEnd() const { return m_pos == m_end; }
    bool atDigit() const { return !atEnd() && *m_pos >= '0' && *m_pos <= '9'; }
    bool fail(const char *reason);

    const char *m_begin;
    const char *m_pos;
    const char *m_end;
    QString m_error;
};

}  // namespace platform

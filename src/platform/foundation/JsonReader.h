#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

#include "platform/foundation/Value.h"

namespace platform {

// Strict JSON (RFC 8259) into a Value: any value at the top level, integers that fit in 64 bits kept
// as integers. Nesting is bounded so that hostile input cannot exhaust the stack, and the number of
// values by Value::maxJsonValues so that it cannot exhaust memory. Value::fromJson is the way in.
class JsonReader {
public:
    static constexpr int maxDepth = 512;

    explicit JsonReader(QByteArrayView json);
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
    qsizetype m_values = 0;
    QString m_error;
};

}  // namespace platform

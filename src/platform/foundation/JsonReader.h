#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/foundation/Value.h"

namespace platform {

// Strict JSON (RFC 8259) into a Value: any value at the top level, integers that fit in 64 bits kept
// as integers. Nesting is bounded so that hostile input cannot exhaust the stack, and the number of
// values by Value::maxJsonValues so that it cannot exhaust memory. Value::fromJson is the way in.
//
// A reply repeats the same few keys in every record, so each key text is made once and shared by
// every object that has it; the members and elements of the containers being read gather on two
// stacks and each container is allocated once, at its final size.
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
    // `place`: how many members of its object come before it.
    bool parseMember(int depth, std::size_t place);
    bool parseArray(Value &out, int depth);
    // A key (`keyPlace` is its place in its object, at most kRememberedPlaces) is made once per reading
    // and shared by every object that has it.
    static constexpr int kNotAKey = -1;
    static constexpr std::size_t kRememberedPlaces = 31;
    bool parseString(QString &out, int keyPlace);
    // Steps over the characters that need no undoing, up to a quote, a backslash, a control character
    // or the end; returns the bits of the bytes passed, so that a result below 0x80 means all ASCII.
    unsigned char skipPlainCharacters();
    bool parseEscape(QByteArray &utf8);
    bool parseUnicodeEscape(QByteArray &utf8);
    bool parseHex4(char32_t &out);
    QString keyOf(QByteArrayView utf8, bool ascii, int place);
    QString textOf(QByteArrayView utf8, bool ascii);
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
    std::vector<Value> m_elements;                         // of the arrays being read, innermost last
    std::vector<Value::Object::value_type> m_members;      // of the objects being read, innermost last
    std::unordered_map<std::string_view, QString> m_keys;  // by their bytes in the JSON text
    // The key last read at each place of an object; the last place stands for all later ones.
    std::array<std::pair<std::string_view, QString>, kRememberedPlaces + 1> m_keysByPlace;
    QString m_utf16;         // room to decode a text into
    QByteArray m_unescaped;  // room to undo a text's escapes in
};

}  // namespace platform

/*
 * A recursive-descent JSON parser producing Value trees. read() parses one value and then allows
 * only whitespace. Each parse function consumes input from m_pos and returns false after fail()
 * has recorded a message with the byte offset. Objects and arrays gather their items on the shared
 * stacks m_members and m_elements, and takeFrom moves those items out when the closing bracket is
 * met, so nested containers reuse one buffer. Strings without escapes are decoded straight from
 * the input, and keys are shared through m_keys and a cache kept per key position.
 */
#include "platform/foundation/JsonReader.h"

#include <charconv>
#include <cstring>
#include <span>

#include "platform/foundation/NumberText.h"
#include "platform/foundation/Utf8Text.h"

namespace platform {
namespace {

// Encodes one code point by range into one to four bytes. Example: U+00E9 gives 0xC0|3 = 0xC3,
// then 0x80|0x29 = 0xA9.
void appendUtf8(QByteArray &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

constexpr char32_t replacementCharacter = 0xFFFD;

// The character a one-letter escape stands for; 0 for a letter that is not an escape.
char simpleEscape(char letter)
{
    switch (letter) {
        case '"':
        case '\\':
        case '/':
            return letter;
        case 'b':
            return '\b';
        case 'f':
            return '\f';
        case 'n':
            return '\n';
        case 'r':
            return '\r';
        case 't':
            return '\t';
        default:
            return 0;
    }
}

// Integers that fit in 64 bits stay integers, so ids and counts keep every digit.
Value numberValue(std::string_view number, bool integral)
{
    qint64 i = 0;
    // from_chars fails on overflow, so "9223372036854775808" falls through to a double, while "-0"
    // stays the integer 0.
    if (integral && std::from_chars(number.data(), number.data() + number.size(), i).ec == std::errc())
        return Value(i);
    return Value(numbertext::toDouble(number));
}

// The items gathered on `stack` from `first` on, moved off it into a vector of exactly their number.
template <typename Item>
std::vector<Item> takeFrom(std::vector<Item> &stack, std::size_t first)
{
    // Items from `first` on belong to the container being closed; earlier items belong to
    // enclosing containers still being parsed.
    const auto from = stack.begin() + std::ptrdiff_t(first);
    std::vector<Item> own(std::make_move_iterator(from), std::make_move_iterator(stack.end()));
    stack.erase(from, stack.end());
    return own;
}

}  // namespace

JsonReader::JsonReader(QByteArrayView json)
    : m_begin(json.data()), m_pos(m_begin), m_end(m_begin + json.size())
{
}

std::optional<Value> JsonReader::read(QString *error)
{
    Value result;
    skipSpace();
    bool ok = parseValue(result, 0);
    if (ok) {
        skipSpace();
        // Example: "1 2" reads 1, then fails on the 2.
        ok = atEnd() || fail("unexpected text after the value");
    }
    if (ok) return result;
    if (error) *error = m_error;
    return std::nullopt;
}

bool JsonReader::fail(const char *reason)
{
    // The offset is that of m_pos when the error was found, counted from the start of the input.
    m_error = QStringLiteral("%1 at byte %2").arg(QLatin1String(reason)).arg(m_pos - m_begin);
    return false;
}

void JsonReader::skipSpace()
{
    while (!atEnd() && (*m_pos == ' ' || *m_pos == '\t' || *m_pos == '\n' || *m_pos == '\r')) ++m_pos;
}

bool JsonReader::parseValue(Value &out, int depth)
{
    if (depth > maxDepth) return fail("nesting too deep");
    // m_values counts every value of the whole reply, including object members and nested ones,
    // against one limit.
    if (++m_values > Value::maxJsonValues) return fail("too many values");
    if (atEnd()) return fail("unexpected end");
    switch (*m_pos) {
        case '{':
            return parseObject(out, depth + 1);
        case '[':
            return parseArray(out, depth + 1);
        case '"': {
            QString text;
            // kNotAKey keeps ordinary texts out of the key cache.
            if (!parseString(text, kNotAKey)) return false;
            out = Value(std::move(text));
            return true;
        }
        case 't':
            return parseLiteral("true", Value(true), out);
        case 'f':
            return parseLiteral("false", Value(false), out);
        case 'n':
            return parseLiteral("null", Value::null(), out);
        default:
            // Any other first character is tried as a number, which fails with "unexpected
            // character" when it is not a digit or '-'.
            return parseNumber(out);
    }
}

bool JsonReader::parseLiteral(const char *word, Value value, Value &out)
{
    const auto length = std::strlen(word);
    // The bytes must match exactly. "nul" at the end fails here; "nullx" matches, and the x then
    // fails the caller.
    if (m_end - m_pos < qsizetype(length) || std::memcmp(m_pos, word, length) != 0)
        return fail("unknown literal");
    m_pos += length;
    out = std::move(value);
    return true;
}

template <typename ParseItem>
bool JsonReader::parseList(char close, const char *unterminated, const char *badSeparator,
                           ParseItem parseItem)
{
    ++m_pos;  // the opening bracket
    skipSpace();
    // An empty container closes at once; after that, each item must be followed by ',' or the
    // closing bracket.
    if (!atEnd() && *m_pos == close) {
        ++m_pos;
        return true;
    }
    while (true) {
        skipSpace();
        // A trailing comma fails here: in "[1,]" the ']' reaches parseValue as a number, and in an
        // object parseMember finds no key.
        if (!parseItem()) return false;
        skipSpace();
        if (atEnd()) return fail(unterminated);
        if (*m_pos == close) break;
        if (*m_pos != ',') return fail(badSeparator);
        ++m_pos;
    }
    ++m_pos;
    return true;
}

bool JsonReader::parseObject(Value &out, int depth)
{
    const std::size_t first = m_members.size();
    // The place passed on is this member's position in its object: 0 for the first key, 1 for the
    // second, and so on.
    if (!parseList('}', "unterminated object", "expected ',' or '}'",
                   [&] { return parseMember(depth, m_members.size() - first); }))
        return false;
    out = Value(Value::Object::fromMembers(takeFrom(m_members, first)));
    return true;
}

bool JsonReader::parseMember(int depth, std::size_t place)
{
    if (atEnd() || *m_pos != '"') return fail("expected a key");
    QString key;
    // Positions at or beyond kRememberedPlaces all share the last cache slot.
    if (!parseString(key, int(std::min<std::size_t>(place, kRememberedPlaces)))) return false;
    skipSpace();
    if (atEnd() || *m_pos != ':') return fail("expected ':'");
    ++m_pos;
    skipSpace();
    Value member;
    if (!parseValue(member, depth)) return false;
    m_members.emplace_back(std::move(key), std::move(member));
    return true;
}

bool JsonReader::parseArray(Value &out, int depth)
{
    const std::size_t first = m_elements.size();
    const auto parseElement = [&] {
        Value element;
        if (!parseValue(element, depth)) return false;
        m_elements.push_back(std::move(element));
        return true;
    };
    if (!parseList(']', "unterminated array", "expected ',' or ']'", parseElement)) return false;
    out = Value(takeFrom(m_elements, first));
    return true;
}

unsigned char JsonReader::skipPlainCharacters()
{
    // Sixteen bytes at a time while none of them ends the run, since the bulk of a reply is text. The
    // compiler's vector types become SSE2 or NEON instructions.
    using Bytes = unsigned char __attribute__((vector_size(16)));
    // ORing every 16-byte block into seenBytes keeps bit 0x80 set if any skipped byte was not
    // ASCII.
    Bytes seenBytes{};
    while (m_end - m_pos >= qsizetype(sizeof(Bytes))) {
        Bytes bytes;
        std::memcpy(&bytes, m_pos, sizeof bytes);
        // Each comparison yields 0xFF in a matching lane. The comparison is unsigned, so bytes
        // from 0x80 up never stop the run; only a quote, a backslash or a control character does.
        const Bytes ends = (bytes == '"') | (bytes == '\\') | (bytes < 0x20);
        quint64 halves[2];
        std::memcpy(halves, &ends, sizeof halves);
        // The lane mask is read as two 64-bit halves, so any nonzero bit means the block holds a
        // stop byte.
        if (halves[0] | halves[1]) break;
        seenBytes |= bytes;
        m_pos += sizeof(Bytes);
    }
    unsigned char seen = 0;
    for (const unsigned char byte :
         std::span(reinterpret_cast<const unsigned char *>(&seenBytes), sizeof(Bytes)))
        seen |= byte;
    // The tail and any block holding a stop byte are rescanned one byte at a time, which places
    // m_pos exactly on the stop byte.
    while (!atEnd()) {
        const auto c = static_cast<unsigned char>(*m_pos);
        if (c == '"' || c == '\\' || c < 0x20) break;
        seen |= c;
        ++m_pos;
    }
    return seen;
}

bool JsonReader::parseString(QString &out, int keyPlace)
{
    ++m_pos;  // opening quote
    const char *start = m_pos;
    // Whether the text is ASCII matters only on the fast path below; the escaped path always
    // decodes in full.
    const bool ascii = skipPlainCharacters() < 0x80;
    if (!atEnd() && *m_pos == '"') {
        const QByteArrayView utf8(start, m_pos);
        ++m_pos;
        // Without escapes the text is decoded straight from the input, with no copy.
        out = keyPlace == kNotAKey ? textOf(utf8, ascii) : keyOf(utf8, ascii, keyPlace);
        return true;
    }
    // Escapes: the bytes gather with the escapes undone and are decoded at the end.
    m_unescaped.clear();
    // The plain run read so far goes first, then each escape and the run after it.
    m_unescaped.append(start, m_pos - start);
    while (true) {
        if (atEnd()) return fail("unterminated text");
        if (*m_pos == '"') break;
        // A raw byte below 0x20 also stops skipPlainCharacters and ends up here.
        if (*m_pos != '\\') return fail("control character in text");
        if (!parseEscape(m_unescaped)) return false;
        const char *run = m_pos;
        skipPlainCharacters();
        m_unescaped.append(run, m_pos - run);
    }
    ++m_pos;
    out = textOf(m_unescaped, false);
    return true;
}

QString JsonReader::keyOf(QByteArrayView utf8, bool ascii, int place)
{
    const std::string_view bytes(utf8.data(), std::size_t(utf8.size()));
    // The records of a list have their keys in the same places: the key last read at this place is
    // most likely this one.
    auto &remembered = m_keysByPlace[std::size_t(place)];
    // On a hit with the key last seen at this position, the map lookup is skipped. Example: in a
    // list of records {"id":…,"name":…}, from the second record on, "id" hits at place 0 and
    // "name" at place 1.
    if (remembered.first == bytes && remembered.first.data()) return remembered.second;
    // Every occurrence of the same key bytes yields the same QString, decoded once.
    const auto [known, added] = m_keys.try_emplace(bytes);
    if (added) known->second = textOf(utf8, ascii);
    remembered = {bytes, known->second};
    return known->second;
}

QString JsonReader::textOf(QByteArrayView utf8, bool ascii)
{
    // ASCII bytes are also Latin-1, so each byte becomes one character.
    if (ascii) return QString::fromLatin1(utf8.data(), utf8.size());
    // A decoder's own result keeps room for as many characters as there are bytes, three times what
    // Chinese needs: decoding into a room of our own gives each text only its size.
    if (m_utf16.size() < utf8.size()) m_utf16.resize(utf8.size());
    const QChar *end = decodeUtf8(utf8, m_utf16.data());
    // Only the units actually written are copied into the result.
    return QString(m_utf16.constData(), end - m_utf16.constData());
}

bool JsonReader::parseEscape(QByteArray &utf8)
{
    ++m_pos;  // backslash
    if (atEnd()) return fail("unterminated escape");
    if (*m_pos == 'u') {
        ++m_pos;
        return parseUnicodeEscape(utf8);
    }
    const char unescaped = simpleEscape(*m_pos);
    if (!unescaped) return fail("unknown escape");
    ++m_pos;
    utf8 += unescaped;
    return true;
}

// A lone or mismatched surrogate half becomes U+FFFD rather than failing the whole reply.
bool JsonReader::parseUnicodeEscape(QByteArray &utf8)
{
    char32_t unit = 0;
    if (!parseHex4(unit)) return false;
    if (unit >= 0xD800 && unit <= 0xDBFF && m_end - m_pos >= 6 && m_pos[0] == '\\' && m_pos[1] == 'u') {
        const char *afterHigh = m_pos;
        m_pos += 2;
        char32_t low = 0;
        // Bad hex digits in the second escape fail the whole text, not just the pair.
        if (!parseHex4(low)) return false;
        if (low >= 0xDC00 && low <= 0xDFFF) {
            appendUtf8(utf8, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            return true;
        }
        // Rewinding lets parseString read the second escape on its own pass through parseEscape.
        m_pos = afterHigh;  // the next escape is not a low half: read it on its own
    }
    appendUtf8(utf8, unit >= 0xD800 && unit <= 0xDFFF ? replacementCharacter : unit);
    return true;
}

bool JsonReader::parseHex4(char32_t &out)
{
    if (m_end - m_pos < 4) return fail("short \\u escape");
    unsigned value = 0;
    const auto result = std::from_chars(m_pos, m_pos + 4, value, 16);
    // All four characters must be hex digits (either case); from_chars stops at the first one that
    // is not.
    if (result.ptr != m_pos + 4) return fail("bad \\u escape");
    m_pos += 4;
    out = value;
    return true;
}

void JsonReader::skipDigits()
{
    while (atDigit()) ++m_pos;
}

bool JsonReader::parseNumber(Value &out)
{
    const char *start = m_pos;
    // A '-' with no digit after it fails below.
    if (!atEnd() && *m_pos == '-') ++m_pos;
    if (!atDigit()) return fail("unexpected character");
    // A leading 0 is read alone, so in "012" the number ends after the 0 and the "12" then fails
    // the caller.
    if (*m_pos == '0') {
        ++m_pos;
    } else {
        skipDigits();
    }
    bool integral = true;
    if (!atEnd() && *m_pos == '.') {
        ++m_pos;
        if (!atDigit()) return fail("digit expected after '.'");
        skipDigits();
        integral = false;
    }
    if (!atEnd() && (*m_pos == 'e' || *m_pos == 'E')) {
        ++m_pos;
        if (!atEnd() && (*m_pos == '+' || *m_pos == '-')) ++m_pos;
        if (!atDigit()) return fail("digit expected in exponent");
        skipDigits();
        integral = false;
    }
    // Only a number with neither a fraction nor an exponent can stay an integer: "1e2" becomes the
    // double 100.
    out = numberValue(std::string_view(start, m_pos - start), integral);
    return true;
}

}  // namespace platform

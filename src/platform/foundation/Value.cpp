/*
 * Implements Value as a variant whose index is its Type, with its text and number conversions,
 * copy-on-write arrays and objects, and JSON in and out through JsonReader and JsonWriter. Every
 * read that finds nothing returns a reference to a function-local static missing value or empty
 * container, so it allocates nothing. Arrays and objects sit behind shared_ptr: copying a Value
 * shares them, and mutableContainer gives the Value being changed its own copy first. Equality
 * compares numbers across Bool, Integer and Double by value, and everything else by type and
 * content.
 */
#include "platform/foundation/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

#include "platform/foundation/JsonReader.h"
#include "platform/foundation/JsonWriter.h"
#include "platform/foundation/NumberText.h"

namespace platform {
namespace {

// Whether the variant `Data` holds `Held` at the index that `type` stands for.
template <class Data, Value::Type type, class Held>
constexpr bool heldAt =
    std::is_same_v<std::variant_alternative_t<static_cast<std::size_t>(type), Data>, Held>;

const Value &missingValue()
{
    // One object for the whole program, so the reference handed out by operator[], member() and
    // at() stays valid after the call returns.
    static const Value missing;
    return missing;
}

template <typename T>
const T &emptyOf()
{
    // Lets array() and object() return a reference even for a Value that holds no container.
    static const T empty;
    return empty;
}

// The phone truncates a double toward zero and clamps it into range when an integer is asked for.
qint64 truncated(double d)
{
    // NaN has no integer to truncate to, so it reads as 0.
    if (std::isnan(d)) return 0;
    constexpr double limit = 9223372036854775808.0;  // 2^63
    // 2^63 is one past the largest qint64, so it is clamped too. Example: 1e19 gives the maximum.
    if (d >= limit) return std::numeric_limits<qint64>::max();
    // -2^63 is exactly the smallest qint64, so only values below it clamp. Otherwise the cast
    // truncates toward zero: -3.7 gives -3.
    if (d < -limit) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(d);
}

bool textIsTrue(const QString &text)
{
    for (const QChar c : text) {
        // Blanks, signs and zeros are skipped, and the first other character decides. Example: "
        // -007" reaches '7' and is true; "0.5" reaches '.' and is false; "" is false.
        if (c.isSpace() || c == u'+' || c == u'-' || c == u'0') continue;
        return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
    }
    return false;
}

template <typename Key>
const Value &memberNamed(const Value::Object &members, const Key &key)
{
    // ValueObject::find has overloads for both QString and QLatin1StringView, so one template
    // serves both operator[] forms.
    const auto found = members.find(key);
    return found == members.end() ? missingValue() : found->second;
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) : m_data(nullptr) {}
Value::Value(bool b) : m_data(b) {}
Value::Value(int i) : m_data(qint64(i)) {}
Value::Value(qint64 i) : m_data(i) {}
Value::Value(double d) : m_data(d) {}
Value::Value(const char *utf8) : m_data(QString::fromUtf8(utf8)) {}
Value::Value(const QString &s) : m_data(s) {}
Value::Value(Array a) : m_data(std::make_shared<Array>(std::move(a))) {}
Value::Value(Object o) : m_data(std::make_shared<Object>(std::move(o))) {}

Value::Type Value::type() const
{
    // Ties the order of the enum to the order of the variant at compile time. Reordering either
    // one without the other stops the build.
    static_assert(std::variant_size_v<Data> == static_cast<std::size_t>(Type::Object) + 1 &&
                      heldAt<Data, Type::Missing, std::monostate> &&
                      heldAt<Data, Type::Null, std::nullptr_t> && heldAt<Data, Type::Bool, bool> &&
                      heldAt<Data, Type::Integer, qint64> && heldAt<Data, Type::Double, double> &&
                      heldAt<Data, Type::String, QString> &&
                      heldAt<Data, Type::Array, std::shared_ptr<Array>> &&
                      heldAt<Data, Type::Object, std::shared_ptr<Object>>,
                  "Value::Type must name the alternatives of Value::Data in their order");
    return static_cast<Type>(m_data.index());
}

QString Value::text() const
{
    switch (type()) {
        case Type::Missing:
            return QStringLiteral("(null)");
        case Type::Null:
            return QStringLiteral("<null>");
        case Type::Bool:
            return std::get<bool>(m_data) ? QStringLiteral("1") : QStringLiteral("0");
        case Type::Integer:
            return QString::number(std::get<qint64>(m_data));
        case Type::Double:
            return numbertext::shortest(std::get<double>(m_data));
        case Type::String:
            return std::get<QString>(m_data);
        case Type::Array:
        case Type::Object:
            return QString::fromUtf8(toJson());
    }
    // Only reached if type() yields a value outside the enum.
    return {};
}

qint64 Value::intValue() const
{
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(m_data) ? 1 : 0;
        case Type::Integer:
            return std::get<qint64>(m_data);
        case Type::Double:
            return truncated(std::get<double>(m_data));
        default:
            // Strings, missing and null go through their text, so " 42abc" gives 42, and "(null)"
            // and "<null>" hold no leading digits.
            return numbertext::integerPrefix(text());
    }
}

double Value::doubleValue() const
{
    switch (type()) {
        case Type::Bool:
        case Type::Integer:
            // Routed through intValue so that true becomes 1.0.
            return static_cast<double>(intValue());
        case Type::Double:
            return std::get<double>(m_data);
        default:
            return numbertext::doublePrefix(text());
    }
}

bool Value::boolValue() const
{
    switch (type()) {
        case Type::Bool:
            return std::get<bool>(m_data);
        case Type::Integer:
            return std::get<qint64>(m_data) != 0;
        case Type::Double:
            return std::get<double>(m_data) != 0;
        case Type::String:
            return textIsTrue(std::get<QString>(m_data));
        default:
            return false;
    }
}

QString Value::priceText() const
{
    // A price sent as text is mostly already in this form: it is then kept, not read and written again.
    const auto *text = std::get_if<QString>(&m_data);
    // A text already in two-decimal form is returned as it is. Anything else, such as "12.5" or a
    // number, is formatted again from doubleValue().
    return text && numbertext::isFixed2(*text) ? *text : numbertext::fixed2(doubleValue());
}

const Value &Value::operator[](const QString &key) const { return memberNamed(object(), key); }

const Value &Value::operator[](QLatin1StringView key) const { return memberNamed(object(), key); }

const Value &Value::member(const char *utf8Key, qsizetype size) const
{
    const QByteArrayView key(utf8Key, size);
    // ASCII bytes mean the same in Latin-1 and UTF-8, so a Latin-1 view finds the same key without
    // building a QString.
    const bool ascii = std::all_of(key.begin(), key.end(), [](char c) { return uchar(c) < 0x80; });
    return ascii ? (*this)[QLatin1StringView(key)] : (*this)[QString::fromUtf8(key)];
}

bool Value::contains(const QString &key) const { return object().contains(key); }

template <typename Container>
Container *Value::mutableContainer()
{
    // A missing value becomes an empty container of the kind asked for. Any other type fails the
    // get_if below and gives nullptr.
    if (isMissing()) m_data = std::make_shared<Container>();
    auto *shared = std::get_if<std::shared_ptr<Container>>(&m_data);
    if (!shared) return nullptr;
    // Copies share their containers until one of them is changed.
    if (shared->use_count() > 1) *shared = std::make_shared<Container>(**shared);
    return shared->get();
}

void Value::insert(const QString &key, Value v)
{
    if (v.isMissing()) {
        remove(key);
        return;
    }
    if (Object *members = mutableContainer<Object>()) members->insert_or_assign(key, std::move(v));
}

void Value::remove(const QString &key)
{
    if (!contains(key)) return;  // spares a copy of a shared object
    // contains() was true, so this Value is an Object and mutableContainer cannot return nullptr
    // here.
    mutableContainer<Object>()->erase(key);
}

const Value &Value::at(qsizetype i) const
{
    const Array &elements = array();
    // A negative index or one past the end gives the missing value, never an out-of-range access.
    return i >= 0 && i < qsizetype(elements.size()) ? elements[i] : missingValue();
}

void Value::append(Value v)
{
    if (Array *elements = mutableContainer<Array>()) elements->push_back(std::move(v));
}

qsizetype Value::size() const
{
    if (isArray()) return array().size();
    if (isObject()) return object().size();
    return 0;
}

const Value::Array &Value::array() const
{
    const auto *shared = std::get_if<std::shared_ptr<Array>>(&m_data);
    return shared ? **shared : emptyOf<Array>();
}

const Value::Object &Value::object() const
{
    const auto *shared = std::get_if<std::shared_ptr<Object>>(&m_data);
    return shared ? **shared : emptyOf<Object>();
}

Value Value::replacingNulls(const Value &replacement) const
{
    switch (type()) {
        case Type::Null:
            return replacement;
        case Type::Array: {
            Array elements;
            // Rebuilds every array and object even where no null occurs, so the result shares
            // nothing with the original containers.
            elements.reserve(array().size());
            for (const Value &element : array()) elements.push_back(element.replacingNulls(replacement));
            return Value(std::move(elements));
        }
        case Type::Object: {
            Object members;
            for (const auto &[key, member] : object())
                members.emplace(key, member.replacingNulls(replacement));
            return Value(std::move(members));
        }
        default:
            return *this;
    }
}

QByteArray Value::toJson(bool pretty) const { return JsonWriter::write(*this, pretty); }

std::optional<Value> Value::fromJson(const QByteArray &json, QString *error)
{
    QByteArrayView text(json);
    // Only the three BOM bytes at the very start are dropped; U+FEFF anywhere else reaches the
    // reader.
    if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
    return JsonReader(text).read(error);
}

bool Value::operator==(const Value &other) const
{
    // Bool counts as a number here, so true equals 1 and 1.0.
    if (isNumber() && other.isNumber()) {
        if (type() == Type::Double || other.type() == Type::Double) {
            // long double holds every 64-bit integer exactly, so large integers are not rounded together
            const auto wide = [](const Value &v) {
                return v.type() == Type::Double ? static_cast<long double>(v.doubleValue())
                                                : static_cast<long double>(v.intValue());
            };
            return wide(*this) == wide(other);
        }
        // Neither side is a Double, so Bool and Integer compare as qint64: true == 1.
        return intValue() == other.intValue();
    }
    // Different non-numeric types are never equal, so missing differs from null and "1" differs
    // from 1.
    if (type() != other.type()) return false;
    switch (type()) {
        case Type::String:
            return std::get<QString>(m_data) == std::get<QString>(other.m_data);
        case Type::Array:
            // Vector equality calls this operator for each pair of elements, so the comparison
            // goes all the way down.
            return array() == other.array();
        case Type::Object:
            return object() == other.object();
        default:
            // Two missing values are equal, and so are two nulls.
            return true;  // missing or null
    }
}

}  // namespace platform

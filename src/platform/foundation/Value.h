#pragma once

#include <QByteArray>
#include <QString>

#include <concepts>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

class ValueObject;

// The dictionary/array/number/text value that replies, parameters and stored settings are made of.
// It keeps a missing key apart from a JSON null, because the shopper-visible text of the two differs.
// Every text/number rule the screens rely on lives here, so there is exactly one place to get it right.
class Value {
public:
    using Array = std::vector<Value>;
    using Object = ValueObject;  // members in key order
    enum class Type { Missing, Null, Bool, Integer, Double, String, Array, Object };

    Value();                // missing
    Value(std::nullptr_t);  // JSON null
    Value(bool b);
    Value(int i);
    Value(qint64 i);
    // Any other integer type (long, unsigned, qsizetype...) is an Integer too, never a bool or double.
    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, int> && !std::same_as<T, qint64>) Value(T i)
        : Value(static_cast<qint64>(i))
    {
    }
    Value(double d);
    Value(const char *utf8);
    Value(const QString &s);
    Value(Array a);
    Value(Object o);

    static Value null() { return Value(nullptr); }

    Type type() const;
    bool isMissing() const { return type() == Type::Missing; }
    bool isNull() const { return type() == Type::Null; }
    bool isNumber() const
    {
        return type() == Type::Integer || type() == Type::Double || type() == Type::Bool;
    }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // "%@": numbers in shortest decimal form, texts unchanged, missing "(null)", null "<null>",
    // arrays and objects as compact JSON.
    QString text() const;
    // Prefix parse of text(): leading blanks, an optional sign, digits ("-06" -> -6, "ok" -> 0).
    qint64 intValue() const;
    double doubleValue() const;
    bool boolValue() const;  // numbers: non-zero; texts: first of "YyTt1-9" as the phone does
    // "%.2f" of doubleValue().
    QString priceText() const;

    // Object access. Reading a key that is absent (or reading a non-object) gives a missing value.
    const Value &operator[](const QString &key) const;
    const Value &operator[](QLatin1StringView key) const;
    // A key written in the code: looked up without making a QString of it for every read.
    template <std::size_t N>
    const Value &operator[](const char (&key)[N]) const
    {
        return member(key, qstrnlen(key, N));
    }
    bool contains(const QString &key) const;
    // Turns a missing value into an object first; inserting a missing value removes the key, so an
    // object never holds one. Does nothing on other types.
    void insert(const QString &key, Value v);
    void remove(const QString &key);

    // Array access; out of range reads give a missing value.
    const Value &at(qsizetype i) const;
    // Turns a missing value into an array first; does nothing on other types. A missing element is
    // written to JSON as null.
    void append(Value v);
    qsizetype size() const;  // elements of an array or keys of an object, else 0

    const Array &array() const;    // empty for non-arrays
    const Object &object() const;  // empty for non-objects

    // A deep copy in which every JSON null (also inside arrays and objects) becomes `replacement`.
    Value replacingNulls(const Value &replacement = QString()) const;

    // UTF-8, non-ASCII text unescaped; pretty output indents by two blanks. A missing value and a
    // double that is not finite are written as null.
    QByteArray toJson(bool pretty = false) const;
    // Parses any JSON text (top level may be any value). A byte-order mark before the text is skipped;
    // inside texts and keys every character is kept, U+FEFF included. A text of more than maxJsonValues
    // values fails. On failure returns nullopt and sets *error.
    static std::optional<Value> fromJson(const QByteArray &json, QString *error = nullptr);
    // Every object, array, text, number, true, false and null counts as one value. A byte cap alone
    // does not bound memory: 8 MB of "{}," are 2.8 million objects, hundreds of megabytes once built.
    // The largest reply the store sends, the whole home feed, holds about 1,000 values (a page of 50
    // daily reports or of 20 orders about as many); 100,000 leaves a hundredfold margin, and reading
    // never holds more than some 15 MB of values before it refuses.
    static constexpr qsizetype maxJsonValues = 100000;

    // Deep. Numbers (integers, doubles, bools) compare by numeric value, so 1 == 1.0 == true; missing
    // and null differ from each other and from everything else.
    bool operator==(const Value &other) const;

private:
    const Value &member(const char *utf8Key, qsizetype size) const;
    // Turns a missing value into an empty container first; null for a value of another type.
    template <typename Container>
    Container *mutableContainer();

    // In the order of Type: type() is the index of the alternative held.
    using Data = std::variant<std::monostate, std::nullptr_t, bool, qint64, double, QString,
                              std::shared_ptr<Array>, std::shared_ptr<Object>>;

    Data m_data;
};

}  // namespace platform

// Whoever uses Value may use its objects' members.
#include "platform/foundation/ValueObject.h"

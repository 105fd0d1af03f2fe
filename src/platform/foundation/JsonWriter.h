#pragma once

#include <QByteArray>

#include "platform/foundation/Value.h"

namespace platform {

// A Value as UTF-8 JSON text, compact or indented by two blanks with "key" : value members.
class JsonWriter {
public:
    static QByteArray write(const Value &value, bool pretty);

private:
    explicit JsonWriter(bool pretty) : m_pretty(pretty) {}
    void writeValue(const Value &value, int depth);
    void writeArray(const Value &value, int depth);
    void writeObject(const Value &value, int depth);
    // The separator and, when pretty, the line break before the next item of a list.
    void beginItem(bool &first, int depth);
    void writeString(const QString &text);
    void newLine(int depth);

    QByteArray m_out;
    bool m_pretty;
};

}  // namespace platform

#pragma once

#include <QString>

namespace platform {

// The system's general pasteboard (the clipboard), for text.
class Pasteboard {
public:
    static QString string();
    static void setString(const QString &text);
};

}  // namespace platform

#include "platform/ui/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {

// Both calls go straight to Qt's application clipboard, which needs a QGuiApplication to exist.
QString Pasteboard::string() { return QGuiApplication::clipboard()->text(); }

void Pasteboard::setString(const QString &text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace platform

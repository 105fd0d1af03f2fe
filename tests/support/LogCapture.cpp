/*
 * Swaps Qt's message handler for collect while a LogCapture lives and puts the old one back after;
 * a file-level pointer tells the static handler which capture gets each message.
 */
#include "support/LogCapture.h"

#include <algorithm>

namespace {
LogCapture *current = nullptr;
}  // namespace

LogCapture::LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::collect)) { current = this; }

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    current = nullptr;
}

// True when at least one message contains all of `parts`; no messages gives false, and an empty
// list matches any message.
bool LogCapture::has(std::initializer_list<QString> parts) const
{
    return std::any_of(m_messages.begin(), m_messages.end(), [&parts](const QString &message) {
        return std::all_of(parts.begin(), parts.end(),
                           [&message](const QString &part) { return message.contains(part); });
    });
}

void LogCapture::collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (current != nullptr) {
        current->m_messages.append(message);
    }
}

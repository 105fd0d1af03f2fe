#pragma once

#include <QLoggingCategory>

// The areas of the platform's log. QT_LOGGING_RULES switches each on and off ("ruva.http.debug=true",
// "ruva.ui.warning=false"); routine events are debug messages, which stay off unless a rule turns them
// on, while warnings and above are on.
namespace platform::logs {

Q_DECLARE_LOGGING_CATEGORY(foundation)  // "ruva.foundation": clock, user defaults, files
Q_DECLARE_LOGGING_CATEGORY(http)        // "ruva.http": every request and how it ended
Q_DECLARE_LOGGING_CATEGORY(ui)          // "ruva.ui": views, lists, screens and navigation
Q_DECLARE_LOGGING_CATEGORY(media)       // "ruva.media": pictures
Q_DECLARE_LOGGING_CATEGORY(services)    // "ruva.services": the stand-ins of outside services

}  // namespace platform::logs

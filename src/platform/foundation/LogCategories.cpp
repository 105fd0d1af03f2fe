/*
 * Defines the five categories declared in the header, each with info as the lowest level on by
 * default.
 */
#include "platform/foundation/LogCategories.h"

namespace platform::logs {

Q_LOGGING_CATEGORY(foundation, "ruva.foundation", QtInfoMsg)
Q_LOGGING_CATEGORY(http, "ruva.http", QtInfoMsg)
Q_LOGGING_CATEGORY(ui, "ruva.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(media, "ruva.media", QtInfoMsg)
Q_LOGGING_CATEGORY(services, "ruva.services", QtInfoMsg)

}  // namespace platform::logs

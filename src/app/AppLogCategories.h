#pragma once

#include <QLoggingCategory>

// The application's areas of the log, switched like the platform's (see LogCategories.h):
// "ruva.launch" for the settings, the data folder and the launch, "ruva.push" for push registration.
namespace applog {

Q_DECLARE_LOGGING_CATEGORY(launch)
Q_DECLARE_LOGGING_CATEGORY(push)

}  // namespace applog

/*
 * Defines the two declared log categories, each on from info level up.
 */
#include "app/AppLogCategories.h"

namespace applog {

Q_LOGGING_CATEGORY(launch, "ruva.launch", QtInfoMsg)
Q_LOGGING_CATEGORY(push, "ruva.push", QtInfoMsg)

}  // namespace applog

#include "net/ServiceAddress.h"

#include "platform/services/Settings.h"

namespace serviceaddress {

QString mainApi(const QString &path) { return platform::Settings::current().hosts.mainApi + path; }

QString cartApi(const QString &path) { return platform::Settings::current().hosts.cartApi + path; }

}  // namespace serviceaddress

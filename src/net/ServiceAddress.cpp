/*
 * Prefixes a path with the host of one of four services, read from the current settings at each
 * call. Host and path are joined by plain concatenation, with no separator added.
 */
#include "net/ServiceAddress.h"

#include "platform/services/Settings.h"

namespace serviceaddress {

QString mainApi(const QString &path) { return platform::Settings::current().hosts.mainApi + path; }

QString cartApi(const QString &path) { return platform::Settings::current().hosts.cartApi + path; }

QString searchApi(const QString &path) { return platform::Settings::current().hosts.searchApi + path; }

QString promotionApi(const QString &path) { return platform::Settings::current().hosts.promotionApi + path; }

}  // namespace serviceaddress

#pragma once

#include <QString>

// Full addresses of calls to the store's services, on the hosts the settings name.
namespace serviceaddress {

QString mainApi(const QString &path);
QString cartApi(const QString &path);
QString searchApi(const QString &path);
QString promotionApi(const QString &path);

}  // namespace serviceaddress

#include "ui/shared/CartCounts.h"

#include "platform/foundation/UserDefaults.h"

#include "net/RPRequest.h"
#include "net/ServiceAddress.h"

#include "ui/base/MyTool.h"

#include "ui/shared/Session.h"

void CartCounts::reload(std::function<void()> done)
{
    platform::Value list;
    list.insert(QStringLiteral("token"), Session::token());
    list.insert(QStringLiteral("userId"), Session::userId());
    list.insert(QStringLiteral("tokenContent"), MyTool::UDID());
    RPRequest::requestPostWithPath(
        serviceaddress::cartApi(QStringLiteral("/cart/order/list")), list,
        [done = std::move(done)](const ResponseEnvelope &answer) {
            if (answer.isSuccess()) {
                const platform::Value &lines = answer.result();
                qint64 buyable = 0;
                for (const platform::Value &line : lines.array()) {
                    if (line[QStringLiteral("status")].intValue() == 0) ++buyable;
                }
                const qint64 goods =
                    lines.size() > 0 ? answer[QStringLiteral("productCounts")].intValue() : 0;
                platform::UserDefaults &store = platform::UserDefaults::standard();
                store.set(QStringLiteral("productCounts"), QString::number(goods));
                store.set(QStringLiteral("shopCarTotal"), QString::number(buyable));
            }
            if (done) done();
        });
}

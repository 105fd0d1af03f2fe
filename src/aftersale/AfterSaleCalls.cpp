#include "aftersale/AfterSaleCalls.h"

#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ViewController.h"

#include "net/RPRequest.h"

#include "ui/base/MyTool.h"
#include "ui/base/RPBaseViewController.h"

#include "ui/shared/Session.h"
using platform::Value;

namespace aftersalecalls {

namespace {

// Back to the screen that started the after-sale road (the first above the root), whichever screen
// opened the claim.
void popToFirstAboveRoot(const std::weak_ptr<platform::ViewController> &weak)
{
    const auto screen = weak.lock();
    platform::NavigationController *navigation = screen ? screen->navigationController() : nullptr;
    if (!navigation || navigation->viewControllers().size() < 2) return;
    navigation->popToViewController(navigation->viewControllers()[1].get(), true);
}

}  // namespace

Value caseParameters()
{
    return Value::Object{{QStringLiteral("userId"), Session::userId()},
                         {QStringLiteral("tokenContent"), MyTool::UDID()},
                         {QStringLiteral("token"), Session::token()}};
}

QString textProblem(const QString &text, const QString &emptyMessage)
{
    if (text.isEmpty()) return emptyMessage;
    if (text.size() > kMaxTextLength) return QStringLiteral("字符要小于200");
    return {};
}

void sendApplication(platform::ViewController &screen, const Value &fields, const QList<QByteArray> &photos,
                     std::function<void(bool applied)> answered)
{
    RPRequest::upLoadImgPostWithPath(
        mainApi(QStringLiteral("/payback/apply")), fields, photos, QStringLiteral("files"),
        [weak = screen.weak_from_this(), answered = std::move(answered)](const ResponseEnvelope &envelope) {
            const bool applied = envelope.isSuccess();
            if (answered) answered(applied);
            if (!applied) {
                RPBaseViewController::showRefusal(envelope.result().text());
                return;
            }
            auto alert = std::make_shared<platform::AlertView>(QString(), QStringLiteral("申请成功"),
                                                               QStringLiteral("确认"), QStringList());
            alert->setCompletion([weak](int) { popToFirstAboveRoot(weak); });
            alert->show();
        });
}

}  // namespace aftersalecalls

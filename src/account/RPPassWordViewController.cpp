#include "account/RPPassWordViewController.h"

#include "platform/foundation/UserDefaults.h"

#include "ui/base/MyTool.h"

platform::Value RPPassWordViewController::parameters() const
{
    return platform::Value::Object{
        {QStringLiteral("deviceId"), MyTool::deviceVersion()},
        {QStringLiteral("mobilephone"), phoneNumberStr},
        {QStringLiteral("token"), token},
        {QStringLiteral("tokenContent"), MyTool::UDID()},
        {QStringLiteral("passwd"), keptText()},
        {QStringLiteral("code"), typedCode},
    };
}

void RPPassWordViewController::passwordTaken()
{
    platform::UserDefaults::standard().set(QStringLiteral("mobilephone"), phoneNumberStr);
}

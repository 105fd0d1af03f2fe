#include "account/RPResettingPsViewController.h"

platform::Value RPResettingPsViewController::parameters() const
{
    return platform::Value::Object{
        {QStringLiteral("mobilephone"), psPhoneStr},
        {QStringLiteral("token"), token},
        {QStringLiteral("passwd"), keptText()},
        {QStringLiteral("code"), typedCode},
    };
}

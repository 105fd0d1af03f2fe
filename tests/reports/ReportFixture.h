/*
 * Gives report screen tests a common base. SetUp runs the base setup, then registers stub scenes
 * for login, the network shop car and product detail. Static helpers build service replies and
 * write the stored login. Others build comment records and numbered lists of them. Derived
 * fixtures fill the navigation pointer.
 */
#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"

#include "ui/shared/scenes/LoginScene.h"
#include "ui/shared/scenes/NetworkShopCarScene.h"
#include "ui/shared/scenes/ProductDetailScene.h"

#include "support/SceneStub.h"
#include "support/ScreenTestBase.h"

// What the report screens' tests share: replies of the report service as the test store gives them,
// stand-ins for the screens of other folders that the reports open, and the login.
class ReportFixture : public ScreenTestBase {
protected:
    using Value = platform::Value;

    void SetUp() override
    {
        ScreenTestBase::SetUp();
        SceneStub<LoginScene>::registerStub();
        SceneStub<NetworkShopCarScene>::registerStub();
        SceneStub<ProductDetailScene>::registerStub();
    }

    // Sets status to 0 on whatever fields are passed, overwriting any status among them. With no
    // fields the reply is just status 0.
    static Value success(Value::Object fields = {})
    {
        fields[QStringLiteral("status")] = 0;
        return fields;
    }
    // Builds a reply holding only these two fields, with no result. For example, refusal(4, text)
    // gives status 4 and that errorInfo.
    static Value refusal(int status, const QString &errorInfo)
    {
        return Value::Object{{QStringLiteral("status"), status}, {QStringLiteral("errorInfo"), errorInfo}};
    }

    // Writes both keys into the standard user defaults. Called with no arguments, it logs in user
    // "42" with token "tk".
    static void logIn(const QString &userId = QStringLiteral("42"),
                      const QString &token = QStringLiteral("tk"))
    {
        platform::UserDefaults::standard().set(QStringLiteral("userId"), userId);
        platform::UserDefaults::standard().set(QStringLiteral("token"), token);
    }
    // Keeps both keys present but stores user "0" and an empty token, rather than removing them.
    static void logOut()
    {
        platform::UserDefaults::standard().set(QStringLiteral("userId"), QStringLiteral("0"));
        platform::UserDefaults::standard().set(QStringLiteral("token"), QString());
    }

    // One comment as the service sends it; `id` names its author and its text.
    static Value comment(int id)
    {
        // For id 3 this gives userId 3, a name and a content that each carry 3, an empty image URL
        // and one fixed createTime.
        return Value::Object{{QStringLiteral("userId"), id},
                             {QStringLiteral("userName"), QStringLiteral("读者%1").arg(id)},
                             {QStringLiteral("profileImageUrl"), QString()},
                             {QStringLiteral("content"), QStringLiteral("第%1条评论").arg(id)},
                             {QStringLiteral("createTime"), qint64(1'700'000'000'000)}};
    }
    // Ids run on from firstId, so comments(6, 3) holds ids 6, 7 and 8. A count of 0 or less gives
    // an empty array.
    static Value comments(int firstId, int count)
    {
        Value::Array list;
        for (int i = 0; i < count; ++i) list.push_back(comment(firstId + i));
        return list;
    }

    // Empty here. ReportScreenFixture sets it in open and resets it in TearDown.
    std::shared_ptr<platform::NavigationController> navigation;
};

#include <gtest/gtest.h>

#include <QUrlQuery>

#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include "ui/base/RPTabBarV.h"

#include "account/RPLoginBottomView.h"
#include "account/RPLoginViewController.h"
#include "account/RPMyInfoHeaderView.h"
#include "account/RPMyInfoTableView.h"
#include "account/RPMyInfoTableViewCell.h"
#include "account/RPMyInfoViewController.h"
#include "account/RPPassWordViewController.h"
#include "account/RPSettingTabelViewController.h"
#include "account/RPSigninView.h"
#include "account/RPSigninViewController.h"
#include "account/RPVerifyViewController.h"

#include "app/RPStartViewController.h"

#include "LaunchedClientTest.h"
#include "local-store/StoreClient.h"

namespace {

// A newcomer's road to an account: the personal centre, the login it asks for, sign-up typed with the
// code the store sends, the personal centre logged in, and logging out in the settings, with pictures
// of the screens on the way.
class AccountE2ETest : public LaunchedClientTest {
protected:
    // Types into the field of the SMS screen on top and clicks 下一步, waiting for what that sets off.
    template <class Screen>
    void step(const QString &text, double then)
    {
        const auto screen = std::dynamic_pointer_cast<Screen>(top());
        ASSERT_TRUE(screen);
        ASSERT_TRUE(hands().click(screen->entryView()->codeTF.get()));
        ASSERT_TRUE(hands().type(text));
        ASSERT_TRUE(hands().click(screen->entryView()->nextBtn.get()));
        advance(0.4);
        ASSERT_TRUE(waitForReplies());
        advance(then + 0.4);
    }
};

TEST_F(AccountE2ETest, ANewcomerSignsUpFromThePersonalCentreAndLogsOut)
{
    advance(RPStartViewController::kHoldDuration);
    ASSERT_TRUE(clickTab(RPTabBarV::kMyTag));
    const auto centre = std::dynamic_pointer_cast<RPMyInfoViewController>(top());
    ASSERT_TRUE(centre);
    RPMyInfoHeaderView &header = *centre->infotableView->infoHeaderView;
    EXPECT_EQ(header.nameLabel->text(), "童鞋你还未登录！请先登录");

    ASSERT_TRUE(hands().click(header.baseImageView.get()));
    advance(0.4);
    const auto login = std::dynamic_pointer_cast<RPLoginViewController>(top());
    ASSERT_TRUE(login);
    expectPicture(QStringLiteral("RPLoginViewController"));

    ASSERT_TRUE(hands().click(login->logBottomView()->registerBtn.get()));
    advance(0.4);
    const QString number = QStringLiteral("13712345678");
    step<RPSigninViewController>(number, 1);
    StoreClient client(*localStore);
    const QString code =
        client.get(QStringLiteral("/_store/sms"), QUrlQuery{{QStringLiteral("phone"), number}})["code"]
            .toString();
    ASSERT_EQ(code.size(), 4);
    step<RPVerifyViewController>(code, 0);
    step<RPPassWordViewController>(QStringLiteral("ruva-newcomer"), 1);

    ASSERT_EQ(top(), centre) << "back at the personal centre";
    EXPECT_FALSE(platform::UserDefaults::standard().string(QStringLiteral("token")).isEmpty());
    ASSERT_TRUE(pumpUntil([&] { return header.nameLabel->text() == QStringLiteral("如梵用户5678"); }))
        << header.nameLabel->text().toStdString() << alertMessages().join(" ").toStdString();
    EXPECT_FALSE(centre->addressBtn->isHidden());
    // The avatar's download, which the header's picture shares.
    waitForPictures({centre->imageUrl});
    expectPicture(QStringLiteral("RPMyInfoViewController"));

    // The settings' 退出当前账号, answered 是 on its sheet: logged out, back at the centre.
    const auto settingsRow = centre->infotableView->myInfoTableView->cellForRow(platform::IndexPath{1, 3});
    ASSERT_TRUE(hands().click(settingsRow.get()));
    advance(0.4);
    const auto settings = std::dynamic_pointer_cast<RPSettingTabelViewController>(top());
    ASSERT_TRUE(settings);
    ASSERT_TRUE(settings->exitBtn) << "logged in";
    expectPicture(QStringLiteral("RPSettingTabelViewController"));
    ASSERT_TRUE(hands().click(settings->exitBtn.get()));
    advance(platform::ActionSheet::kSlideDuration);
    ASSERT_TRUE(hands().clickChoice(QStringLiteral("是")));
    ASSERT_TRUE(waitForReplies());
    advance(RPSettingTabelViewController::kLeaveDelay);
    settle();
    ASSERT_EQ(top(), centre);
    EXPECT_TRUE(platform::UserDefaults::standard().string(QStringLiteral("token")).isEmpty());
    EXPECT_EQ(header.nameLabel->text(), "童鞋你还未登录！请先登录");
}

}  // namespace

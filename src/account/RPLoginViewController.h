#pragma once

#include <QString>

#include <memory>

#include "platform/ui/TextFieldDelegate.h"

#include "ui/base/RPBaseViewController.h"

class RPLoginBottomView;
class RPLoginView;
class ResponseEnvelope;

namespace platform {
class ProgressHUD;
class ScrollView;
}  // namespace platform

// The login, the one place a session is won: by mobile number and password (/login), or through an
// outside account (Weibo, WeChat, QQ) that the outside-login service logs in to and the store then
// takes (/login4platform). A successful login stores the session and pops the screen, so the screen
// that asked for it shows again and reads the session. From here the shopper may also sign up or
// find a forgotten password.
class RPLoginViewController : public RPBaseViewController, public platform::TextFieldDelegate {
public:
    // An outside account's row: the tags 1 to 3 of its buttons index it from 0.
    struct OutsidePlatform {
        const char *name;        // the outside-login service's name for it
        const char *platformId;  // the store's
        const char *image;
    };
    static const OutsidePlatform kOutsidePlatforms[3];

    // The scene "RPLoginViewController" of "PersonCenter".
    static void registerScene();

    void viewDidLoad() override;

    void loginBtn();
    void forget();
    void next();
    void thirdLogin(int tag);
    void closeKey();
    void getLoginNetWork();
    // Sends the outside account to the store; `phone` is always "" here.
    void postUserInfoToServer(const QString &userName, const QString &uid, const QString &url,
                              const QString &platformId, const QString &phone, const QString &accessToken);

    void didBeginEditing(platform::TextField &field) override;
    void didEndEditing(platform::TextField &field) override;

    const std::shared_ptr<RPLoginView> &loginView() const { return m_loginView; }
    const std::shared_ptr<RPLoginBottomView> &logBottomView() const { return m_logBottomView; }
    const std::shared_ptr<platform::ScrollView> &scrollView() const { return m_scrollView; }
    // The buttons of the outside accounts, by tag − 1.
    const std::shared_ptr<platform::Button> &outsideButton(int index) const
    {
        return m_outsideButtons[index];
    }
    // The open id of the last outside account the service logged in to ("0" when it gave none).
    const QString &openId() const { return m_openId; }

private:
    void addOutsideRow();
    void loginArrived(const ResponseEnvelope &envelope,
                      const std::shared_ptr<platform::ProgressHUD> &overlay);
    void outsideLoginArrived(const ResponseEnvelope &envelope);
    void outsideServiceAnswered(const OutsidePlatform &platform, int code);

    QString m_openId = QStringLiteral("0");
    std::shared_ptr<platform::ScrollView> m_scrollView;
    std::shared_ptr<RPLoginView> m_loginView;
    std::shared_ptr<RPLoginBottomView> m_logBottomView;
    std::shared_ptr<platform::Button> m_outsideButtons[3];
};

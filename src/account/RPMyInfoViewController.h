#pragma once

#include <QString>

#include <memory>

#include "ui/base/RPBaseViewController.h"

class RPMyInfoTableView;
class ResponseEnvelope;

namespace platform {
class Button;
class ImageView;
class Timer;
class View;
}  // namespace platform

// The personal centre, root of its tab. Each time it appears it shows the login as it stands now:
// logged in, it asks the store for the profile summary and the three order counters
// (/listProfile/v3) and keeps a poll for new messages (/isNewInfo every 45 s, one at most, running on
// while other screens show); logged out, it shows the placeholder avatar and text and stops the poll.
// Over the list's header lie a bar that fades in as the list scrolls, the message button and the
// edit-profile button with its hint.
class RPMyInfoViewController : public RPBaseViewController {
public:
    static constexpr double kPollInterval = 45.0;

    // The scene "RPMyInfoViewController" of "PersonCenter" and the tab root "PersonCenter".
    static void registerScene();

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    void addMyInfoTableView();
    void addNavBtn();
    void changeControl();
    void getInfoDataNetWork();
    void initWithCountData();
    void openTimer();
    void removeTimer();
    void getIsNewInfoNetWork();
    void pushMessageVC();
    void pushAddressVC();

    std::shared_ptr<platform::View> navView;
    std::shared_ptr<platform::Button> messageBtn;
    std::shared_ptr<platform::Button> addressBtn;
    std::shared_ptr<platform::ImageView> promptImageView;
    std::shared_ptr<RPMyInfoTableView> infotableView;
    QString imageUrl;
    QString nameStr;
    const std::shared_ptr<platform::Timer> &timer() const { return m_timer; }

private:
    void profileArrived(const ResponseEnvelope &envelope);
    void setMessagePicture(bool newMessages);

    std::shared_ptr<platform::Timer> m_timer;
};

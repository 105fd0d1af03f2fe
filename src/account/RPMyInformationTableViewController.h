#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "platform/foundation/Value.h"
#include "platform/media/Image.h"

#include "ui/base/RPBaseViewController.h"

#include "account/AccountCalls.h"
#include "account/RPMyBirthViewDelegate.h"

class RPMyBirthView;
class RPMyInfoEntity;
class RPMyInfoNameView;
class ResponseEnvelope;

namespace platform {
class Label;
class Notification;
class ProgressHUD;
}  // namespace platform

// The shopper's profile (/listProfile, loaded once): avatar, nickname (8 characters at most), gender,
// birthday with the age it gives, the bound number or a way to bind one, and the address book. "完成"
// uploads the avatar (the new picture, else the current one, else the app's own) to /uploadImg and then
// saves the whole profile with /updateProfile; only when the save is accepted does the screen say so
// and return to the personal centre a second later. Province and city go back as the profile holds
// them.
class RPMyInformationTableViewController : public RPBaseViewController, public RPMyBirthViewDelegate {
public:
    static constexpr int kMaxName = 8;
    static constexpr double kLeaveDelay = 1.0;
    // The box a chosen picture is scaled into (keeping its shape) before it is sent, in points.
    static QSizeF avatarBox();

    static void registerScene();
    ~RPMyInformationTableViewController() override;

    void viewDidLoad() override;
    void leftBarItemPress(platform::Button *sender) override;
    void rightBarItemPress(platform::Button *sender) override;
    void touchesEnded(const platform::Touch &touch) override;

    void getMyInformationNetWork();
    void changImage();
    void chooseEdit(int tag);
    void push();
    void textFiledEditChanged(const platform::Notification &notification);
    void transferAge(qint64 age, qint64 year, qint64 month, qint64 day, const QString &birth) override;
    void colseKeyboard();
    void upLoadImageNetWork(const std::optional<QByteArray> &picture);
    void upLoadMyInformationNetWork();
    // The body of /updateProfile as the screen stands now; keys without a value are left out.
    AccountCalls::ProfileUpdate profileUpdate() const;

    QString nameStr;
    QString phoneStr;
    QString genderStr;
    QString netWorkImgUrl;
    QString province;
    QString city;
    QString result;
    QByteArray imageData;
    platform::Image image;
    int signPost = 0;
    qint64 birthYear = 0;
    qint64 birthMonth = 0;
    qint64 birthDay = 0;
    qint64 nowYear = 0;
    qint64 nowMonth = 0;
    qint64 nowDay = 0;
    std::shared_ptr<RPMyInfoNameView> nameTextView;
    std::shared_ptr<RPMyBirthView> birthPCK;
    std::shared_ptr<platform::View> editView;
    std::shared_ptr<platform::Label> genderLabel;
    std::shared_ptr<platform::Label> birthdayLabel;
    std::shared_ptr<platform::Label> ageLabel;
    std::shared_ptr<platform::Label> addressLabel;

private:
    void addHeader();
    void addFacts();
    void profileArrived(const ResponseEnvelope &envelope);
    void showBirthday(const RPMyInfoEntity &profile);
    void pictureChosen(const platform::Image &picture);
    // The bytes to upload, in this order: the new picture, the current avatar (from the image cache
    // or the network), the app's own picture. `done` gets none when the avatar could not be had.
    void choosePicture(std::function<void(const std::optional<QByteArray> &)> done);
    void saveAnswered(const ResponseEnvelope &envelope);
    void saveFailed(const QString &message);

    std::shared_ptr<platform::ProgressHUD> m_overlay;
};

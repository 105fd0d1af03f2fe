/*
 * Runs the profile edit screen. On load it fetches the profile and fills the header, made of the
 * avatar, nickname and bound number, and four fact rows for gender, birthday, age and addresses.
 * Edits change only fields and labels on the screen: a picture from the camera or album (which
 * sets signPost to 2), gender from an alert, the birthday from RPMyBirthView through transferAge,
 * and the nickname limited to kMaxName characters. "完成" runs a fixed chain: check the name,
 * choosePicture, uploadAvatar, then updateProfile with the uploaded picture's address. A failure
 * at either call goes to saveFailed; success leaves to the root.
 */
#include "account/RPMyInformationTableViewController.h"

#include "platform/foundation/Dispatch.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/media/ImageCoding.h"
#include "platform/media/ImageLoader.h"
#include "platform/media/PhotoPicker.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ProgressHUD.h"
#include "platform/ui/TextField.h"

#include "net/ResponseEnvelope.h"

#include "ui/base/ConfirmAlert.h"
#include "ui/base/MyTool.h"
#include "ui/base/SmallViews.h"

#include "ui/shared/SceneOpener.h"
#include "ui/shared/Session.h"
#include "ui/shared/scenes/AdressListScene.h"
#include "ui/shared/scenes/MyInformationTableScene.h"

#include "account/AccountCalls.h"
#include "account/LeaveAfter.h"
#include "account/RPFindPassWordViewController.h"
#include "account/RPMyBirthView.h"
#include "account/RPMyInfoNameView.h"
#include "account/records/RPMyInfoEntity.h"

using platform::Value;

namespace {

// The facts block starts at 164. That is 74 plus the header's 80-point height, which leaves a
// 10-point gap under the header.
constexpr double kFactsTop = 164;
constexpr double kFactsRowHeight = 44;
constexpr double kJpegQuality = 0.3;

void record(const char *event) { platform::AnalyticsReporter::shared().event(QLatin1String(event)); }

// The avatar is encoded the same way in every case: scaled into avatarBox, then JPEG at quality
// 0.3.
QByteArray avatarJpeg(const platform::Image &picture)
{
    return platform::imagecoding::jpegData(
        platform::imagecoding::scaledToFit(picture, RPMyInformationTableViewController::avatarBox()),
        kJpegQuality);
}

}  // namespace

QSizeF RPMyInformationTableViewController::avatarBox()
{
    // The box is 480 high, and its width follows the screen's aspect ratio. For example, a 375 by
    // 667 screen gives about 410.4 by 480.
    return QSizeF(730 * platform::screen::width() / platform::screen::height(), 480);
}

void RPMyInformationTableViewController::registerScene()
{
    SceneOpener::registerScreen<MyInformationTableScene, RPMyInformationTableViewController>();
}

RPMyInformationTableViewController::~RPMyInformationTableViewController()
{
    // The observer added in viewDidLoad is removed here.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

void RPMyInformationTableViewController::viewDidLoad()
{
    record("Personal_Information");
    RPBaseViewController::viewDidLoad();
    imageData.clear();
    setUpCenterTitle(QStringLiteral("个人资料"));
    setUpRightTitle(QStringLiteral("完成"));
    view()->setBackgroundColor(smallviews::pageGrey());
    // profileArrived writes into nameTextView and the fact labels, which addHeader and addFacts
    // create right after this request is sent.
    getMyInformationNetWork();
    addHeader();
    addFacts();
    nowYear = MyTool::YearmakeTimeWithYear();
    nowMonth = MyTool::MakeTimeWithMonth();
    nowDay = MyTool::MakeTimeWithDay();
    platform::NotificationCenter::defaultCenter().addObserver(
        weak_from_this(), QString::fromLatin1(platform::TextField::kTextDidChangeNotification),
        [this](const platform::Notification &notification) {
            // Text changes from any other field are ignored.
            if (nameTextView->nameTF->isSenderOf(notification)) textFiledEditChanged(notification);
        });
}

void RPMyInformationTableViewController::addHeader()
{
    nameTextView = platform::makeView<RPMyInfoNameView>(QRectF(0, 74, platform::screen::width(), 80));
    nameTextView->setBackgroundColor(Qt::white);
    nameTextView->imageBtn->addAction(weak_from_this(), [this](platform::Button &) { changImage(); });
    nameTextView->clickBtn->addAction(weak_from_this(), [this](platform::Button &) { push(); });
    view()->addSubview(nameTextView);
}

void RPMyInformationTableViewController::addFacts()
{
    const double w = platform::screen::width();
    editView = platform::View::make(QRectF(0, kFactsTop, w, 4 * kFactsRowHeight));
    editView->setBackgroundColor(Qt::white);
    view()->addSubview(editView);
    const QString titles[] = {QStringLiteral("性别"), QStringLiteral("生日"), QStringLiteral("年龄"),
                              QStringLiteral("地址")};
    // The pointers let a single loop create and store the four value labels in their members.
    std::shared_ptr<platform::Label> *values[] = {&genderLabel, &birthdayLabel, &ageLabel, &addressLabel};
    for (int i = 0; i < 4; ++i) {
        const double top = i * kFactsRowHeight;
        editView->addSubview(
            smallviews::label(QRectF(15, top, 70, kFactsRowHeight), titles[i], 15, smallviews::ink()));
        *values[i] =
            smallviews::label(QRectF(90, top, w - 130, kFactsRowHeight), QString(), 15, smallviews::grey());
        editView->addSubview(*values[i]);
        // Separators go at the top of rows 1 to 3 only, so nothing is drawn above the first row.
        if (i > 0) {
            auto line = platform::View::make(QRectF(15, top, w - 15, 1));
            line->setBackgroundColor(smallviews::backdrop());
            editView->addSubview(line);
        }
    }
    addressLabel->setText(QStringLiteral("管理收货地址"));
    const double blockHeight = editView->height();
    for (int tag = 1; tag <= 4; ++tag) {
        // Each tag covers one 44-point row: it starts 3 points below the row's top, is 39 high,
        // and begins at the value label's x of 90. chooseEdit has no branch for tag 3, the age
        // row, so tapping it does nothing.
        auto button = platform::makeView<platform::Button>(
            QRectF(genderLabel->left(), (tag - 1) * blockHeight / 4 + 3, w - 102, 39));
        button->setTag(tag);
        button->setImage(platform::Image::named(QStringLiteral("jinru")));
        button->setContentHorizontalAlignment(platform::HorizontalAlignment::Right);
        button->addAction(weak_from_this(), [this, tag](platform::Button &) { chooseEdit(tag); });
        editView->addSubview(button);
    }
}

void RPMyInformationTableViewController::getMyInformationNetWork()
{
    AccountCalls::fetchProfile([self = sharedAs<RPMyInformationTableViewController>()](
                                   const ResponseEnvelope &envelope) { self->profileArrived(envelope); });
}

void RPMyInformationTableViewController::profileArrived(const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        showRefusal(envelope.result().text());
        return;
    }
    const auto profile = RPMyInfoEntity::rpMyInfoEntityWithDic(envelope.result());
    nameStr = profile->screenName;
    phoneStr = profile->mobilephone;
    genderStr = profile->gender;
    province = profile->province;
    city = profile->city;
    nameTextView->nameTF->setText(nameStr);
    genderLabel->setText(genderStr);
    netWorkImgUrl = profile->imageUrl;
    const platform::Image placeholder = platform::Image::named(QStringLiteral("loginImage"));
    // The placeholder is shown first; the remote picture replaces it only if it loads.
    nameTextView->imageBtn->setBackgroundImage(placeholder);
    if (!netWorkImgUrl.isEmpty()) {
        platform::ImageLoader::shared().load(
            QUrl(netWorkImgUrl), [weak = weak_from_this(), this](const platform::Image &picture,
                                                                 platform::ImageSource, const QUrl &) {
                // A picture chosen meanwhile stays.
                if (!weak.expired() && !picture.isNull() && signPost != 2)
                    nameTextView->imageBtn->setBackgroundImage(picture);
            });
    }
    showBirthday(*profile);
    // The phone string counts as bound only if it reads as a nonzero integer. An empty string or
    // "0" shows the bind button instead of the number.
    const bool bound = Value(phoneStr).intValue() != 0;
    nameTextView->clickBtn->setHidden(bound);
    nameTextView->phoneTF->setHidden(!bound);
    if (bound) nameTextView->phoneTF->setText(phoneStr);
}

void RPMyInformationTableViewController::showBirthday(const RPMyInfoEntity &profile)
{
    // A year that reads as 0 means no birthday, so both labels are cleared and the stored birth
    // fields are left alone.
    if (Value(profile.birthYear).intValue() == 0) {
        ageLabel->setText(QString());
        birthdayLabel->setText(QString());
        return;
    }
    birthYear = Value(profile.birthYear).intValue();
    birthMonth = Value(profile.birthMonth).intValue();
    birthDay = Value(profile.birthDay).intValue();
    const QDate birth{int(birthYear), int(birthMonth), int(birthDay)};
    // A stored birthday without a usable month and day has only its year to count from.
    ageLabel->setText(QString::number(birth.isValid() ? RPMyBirthView::ageOn(birth, RPMyBirthView::today())
                                                      : nowYear - birthYear));
    birthdayLabel->setText(QStringLiteral("%1年%2月%3日").arg(birthYear).arg(birthMonth).arg(birthDay));
}

void RPMyInformationTableViewController::textFiledEditChanged(const platform::Notification &)
{
    platform::TextField &field = *nameTextView->nameTF;
    nameStr = field.text();
    const bool chinese = platform::Keyboard::shared().primaryLanguage() ==
                         QLatin1String(platform::Keyboard::kSimplifiedChinese);
    // A Chinese composition still under way is not cut; the name is checked once it is confirmed.
    if ((chinese && field.hasMarkedText()) || nameStr.size() <= kMaxName) return;
    nameStr = nameStr.left(kMaxName);
    field.setText(nameStr);
    // The text is cut for any keyboard, but the warning is shown only for the Chinese one.
    if (chinese) addMBHUDWithText(QStringLiteral("用户名不能大于8个字符"));
}

void RPMyInformationTableViewController::colseKeyboard()
{
    platform::Keyboard::shared().endEditing(view().get());
}

void RPMyInformationTableViewController::touchesEnded(const platform::Touch &) { colseKeyboard(); }

void RPMyInformationTableViewController::leftBarItemPress(platform::Button *sender)
{
    colseKeyboard();
    RPBaseViewController::leftBarItemPress(sender);
}

void RPMyInformationTableViewController::changImage()
{
    colseKeyboard();
    record("Head_Portraits");
    using Source = platform::PhotoPicker::Source;
    auto sheet = std::make_shared<platform::ActionSheet>(
        QString(), QStringLiteral("取消"), QString(),
        QStringList{QStringLiteral("打开照相机"), QStringLiteral("从手机相册获取")},
        [weak = weak_from_this(), this](int index) {
            // Indexes 0 and 1 are the camera and the album. Anything higher, such as the cancel
            // button, does nothing.
            if (weak.expired() || index > 1) return;
            record(index == 0 ? "Head_Portraits_take_photos" : "Head_Portraits_photo_album");
            const Source source = index == 0 ? Source::Camera : Source::PhotoLibrary;
            platform::PhotoPicker::present(source, true, [weak, this](const auto &picked) {
                if (!weak.expired() && picked) pictureChosen(picked->edited);
            });
        });
    sheet->showInView(view().get());
}

void RPMyInformationTableViewController::pictureChosen(const platform::Image &picture)
{
    // The scaled picture is kept, so a later save can send imageData without encoding it again.
    image = platform::imagecoding::scaledToFit(picture, avatarBox());
    imageData = platform::imagecoding::jpegData(image, kJpegQuality);
    // A signPost of 2 tells both the remote-picture callback in profileArrived and choosePicture
    // that a new picture was picked.
    signPost = 2;
    nameTextView->imageBtn->setBackgroundImage(image);
}

void RPMyInformationTableViewController::chooseEdit(int tag)
{
    colseKeyboard();
    if (tag == 1) {
        record("Gender");
        showChoiceAlert(
            QString(), QString(), QStringLiteral("取消"),
            QStringList{QStringLiteral("男"), QStringLiteral("女")},
            [weak = weak_from_this(), this](int index) {
                // Index 0 is the cancel button; 1 is "男" and 2 is "女". Only the label changes, and
                // profileUpdate reads the gender back from it.
                if (!weak.expired() && index > 0)
                    genderLabel->setText(index == 1 ? QStringLiteral("男") : QStringLiteral("女"));
            });
    } else if (tag == 2) {
        record("Birthday");
        birthPCK = RPMyBirthView::make(QRectF(0, 0, platform::screen::width(), platform::screen::height()));
        // The birthday view reports back through transferAge.
        birthPCK->delegate = sharedAs<RPMyInformationTableViewController>();
        view()->addSubview(birthPCK);
        birthPCK->slideIn();
    } else if (tag == 4) {
        SceneOpener::push(*this, AdressListScene{});
    }
}

void RPMyInformationTableViewController::transferAge(qint64 age, qint64 year, qint64 month, qint64 day,
                                                     const QString &birth)
{
    // The birthday view's values are stored as given and go into the next profileUpdate.
    birthYear = year;
    birthMonth = month;
    birthDay = day;
    birthdayLabel->setText(birth);
    ageLabel->setText(QString::number(age));
}

void RPMyInformationTableViewController::push()
{
    auto binding = std::make_shared<RPFindPassWordViewController>();
    binding->titleStr = QStringLiteral("绑定手机号");
    // The value 2 is passed to the find-password screen as it stands.
    binding->requestState = 2;
    if (navigationController()) navigationController()->pushViewController(binding, true);
}

void RPMyInformationTableViewController::rightBarItemPress(platform::Button *)
{
    colseKeyboard();
    if (nameStr.isEmpty()) {
        addMBHUDWithText(QStringLiteral("请输入用户昵称"));
        // The focus comes back to the nickname only after kLeaveDelay, and only if the screen
        // still exists.
        platform::dispatch::after(kLeaveDelay, [weak = weak_from_this(), this] {
            if (!weak.expired()) nameTextView->nameTF->becomeFirstResponder();
        });
        return;
    }
    if (nameStr.size() > kMaxName) {
        addMBHUDWithText(QStringLiteral("用户名不能大于8个字符"));
        return;
    }
    // The overlay stays up until saveAnswered or saveFailed hides it.
    m_overlay = showProgress(QStringLiteral("正在上传..."));
    choosePicture([weak = weak_from_this(), this](const std::optional<QByteArray> &picture) {
        if (!weak.expired()) upLoadImageNetWork(picture);
    });
}

void RPMyInformationTableViewController::choosePicture(
    std::function<void(const std::optional<QByteArray> &)> done)
{
    // Three sources, in this order: a picked picture's stored JPEG; the remote picture loaded
    // again and re-encoded (nullopt if it fails to load); or the placeholder image. Some avatar
    // data is therefore always sent unless the remote load fails.
    if (signPost == 2) {
        done(imageData);
    } else if (!netWorkImgUrl.isEmpty()) {
        platform::ImageLoader::shared().load(
            QUrl(netWorkImgUrl), [done](const platform::Image &picture, platform::ImageSource, const QUrl &) {
                done(picture.isNull() ? std::nullopt : std::optional<QByteArray>(avatarJpeg(picture)));
            });
    } else {
        done(avatarJpeg(platform::Image::named(QStringLiteral("loginImage"))));
    }
}

void RPMyInformationTableViewController::upLoadImageNetWork(const std::optional<QByteArray> &picture)
{
    AccountCalls::uploadAvatar(
        picture, [self = sharedAs<RPMyInformationTableViewController>()](const ResponseEnvelope &envelope) {
            if (!envelope.isSuccess()) {
                self->saveFailed(envelope.result().text());
                return;
            }
            // A result that is not a string leaves the address empty, and profileUpdate then falls
            // back to netWorkImgUrl.
            self->result = envelope.result().isString() ? envelope.result().text() : QString();
            self->upLoadMyInformationNetWork();
        });
}

AccountCalls::ProfileUpdate RPMyInformationTableViewController::profileUpdate() const
{
    // The fields follow the order of AccountCalls::ProfileUpdate. Gender comes from the label's
    // current text, and the picture address from the upload reply when it has one.
    return {nameStr,
            province,
            city,
            birthYear,
            birthMonth,
            birthDay,
            phoneStr,
            genderLabel->text(),
            result.isEmpty() ? netWorkImgUrl : result};
}

void RPMyInformationTableViewController::upLoadMyInformationNetWork()
{
    record("Save");
    AccountCalls::updateProfile(profileUpdate(),
                                [self = sharedAs<RPMyInformationTableViewController>()](
                                    const ResponseEnvelope &envelope) { self->saveAnswered(envelope); });
}

void RPMyInformationTableViewController::saveAnswered(const ResponseEnvelope &envelope)
{
    if (!envelope.isSuccess()) {
        saveFailed(envelope.result().text());
        return;
    }
    if (m_overlay) m_overlay->hide(true);
    addMBHUDWithText(QStringLiteral("更新资料成功"));
    // The success message is shown, and the screen then leaves to the navigation root after
    // kLeaveDelay.
    leaveAfter(*this, kLeaveDelay, LeaveTo::Root);
}

void RPMyInformationTableViewController::saveFailed(const QString &message)
{
    // Both the avatar upload and the profile update end here on failure, with the overlay hidden
    // before the refusal is shown.
    if (m_overlay) m_overlay->hide(true);
    showRefusal(message);
}

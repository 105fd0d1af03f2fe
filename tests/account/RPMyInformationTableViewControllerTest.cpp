/*
 * Exercises the profile-editing screen through the shared account fixture. Each test routes canned
 * store answers, pushes the screen with open(), drives its name field, pickers and "完成" button,
 * then checks the recorded requests, toasts, alerts and navigation stack. ProfileScreenTest::SetUp
 * logs in, points the photo library at a temporary folder, gives the camera an empty folder, and
 * routes accepting upload and update answers that single tests override before calling save().
 * Tests edit `profile` before open(), because open() routes /listProfile from it at that moment. A
 * standalone test checks the age counted in whole calendar years.
 */
#include "account/RPMyInformationTableViewController.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "platform/foundation/Clock.h"
#include "platform/media/ImageLoader.h"
#include "platform/media/PhotoPicker.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include "account/AccountFixture.h"
#include "account/RPFindPassWordViewController.h"
#include "account/RPMyBirthView.h"
#include "account/RPMyInfoNameView.h"

#include "support/AnalyticsLog.h"
#include "support/PictureBytes.h"
#include "support/WholePicker.h"

using platform::Value;

namespace {

// Builds an accepted answer: the given fields plus status 0, which the tests treat as success.
Value reply(const Value &fields = Value::Object{})
{
    Value answer = fields;
    answer.insert(QStringLiteral("status"), 0);
    return answer;
}

// Builds a refused answer with status 1; the tests expect the screen to show errorInfo as an
// alert.
Value refusal(const QString &message)
{
    return Value::Object{{QStringLiteral("status"), 1}, {QStringLiteral("errorInfo"), message}};
}

// The profile screen pushed over a plain root, logged in, against the test store; its photo library
// and camera are folders of the test's own.
class ProfileScreenTest : public AccountFixture {
protected:
    void SetUp() override
    {
        AccountFixture::SetUp();
        RPMyInformationTableViewController::registerScene();
        logIn();
        // The library folder is the test's temporary folder, so pictures written by writePicture
        // can be chosen by file name.
        platform::PhotoPicker::setFolder(platform::PhotoPicker::Source::PhotoLibrary, pictures.path());
        // The camera gets an empty folder; the picture test relies on this, since choosing the
        // camera then opens no picker.
        platform::PhotoPicker::setFolder(platform::PhotoPicker::Source::Camera, QString());
        // The upload answers with a picture URL on the store; the save test expects exactly this
        // URL as profileImageUrl in the profile update.
        store.route(
            QStringLiteral("/uploadImg"),
            reply(Value::Object{{QStringLiteral("result"), store.url(QStringLiteral("/images/new.jpg"))}}));
        store.route(QStringLiteral("/updateProfile"), reply());
        // The base profile has a bound phone number and full birthday and places; tests change
        // single keys before open().
        profile = Value::Object{{QStringLiteral("screenName"), QStringLiteral("小梵")},
                                {QStringLiteral("mobilephone"), QStringLiteral("13800138000")},
                                {QStringLiteral("gender"), QStringLiteral("女")},
                                {QStringLiteral("birthYear"), QStringLiteral("1990")},
                                {QStringLiteral("birthMonth"), QStringLiteral("6")},
                                {QStringLiteral("birthDay"), QStringLiteral("1")},
                                {QStringLiteral("province"), QStringLiteral("浙江省")},
                                {QStringLiteral("city"), QStringLiteral("杭州市")}};
    }

    void TearDown() override
    {
        // The screen is released before the fixture's own teardown.
        screen.reset();
        // The keyboard language is shared state; it is cleared so a language set by the nickname
        // test does not reach later tests.
        platform::Keyboard::shared().setPrimaryLanguage(QString());
        AccountFixture::TearDown();
    }

    void open()
    {
        // The route is set here rather than in SetUp, so that changes a test makes to `profile`
        // after SetUp reach the screen.
        store.route(QStringLiteral("/listProfile"),
                    reply(Value::Object{{QStringLiteral("result"), profile}}));
        screen =
            push<RPMyInformationTableViewController>(QStringLiteral("RPMyInformationTableViewController"));
        // The screen asks for the profile when it appears; waiting for the replies makes sure the
        // fields are filled before any check.
        ASSERT_TRUE(waitForReplies());
    }

    platform::TextField &nameField() const { return *screen->nameTextView->nameTF; }

    // Taps "完成" and waits for the last call it sets off (the picture may be fetched first) and its answer.
    void save(const QString &lastCall = QStringLiteral("/updateProfile"))
    {
        // Counting earlier requests first lets save() be called more than once in a test: it waits
        // for one more request than before, not for the first.
        const int before = int(store.requests(lastCall).size());
        ASSERT_TRUE(tap(screen->rightItem.get()));
        ASSERT_TRUE(waitForRequests(lastCall, before + 1));
        ASSERT_TRUE(waitForReplies());
    }

    QString writePicture(const QString &name, QSize size)
    {
        // A solid picture of the given size, so the size of the picture later sent can be traced
        // back to it.
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = QDir(pictures.path()).filePath(name);
        image.save(path);
        return path;
    }

    QTemporaryDir pictures;
    Value profile;
    std::shared_ptr<RPMyInformationTableViewController> screen;
};

TEST_F(ProfileScreenTest, TheProfileFillsTheHeaderAndFacts)
{
    // The clock stands three days before the June birthday, so the age is one less than the
    // difference of the years.
    platform::Clock::shared().setManual(true, QDateTime(QDate(2016, 5, 28), QTime(15, 0)).toSecsSinceEpoch());
    // An empty phone number makes the header hide the phone field and show the binding button.
    profile.insert(QStringLiteral("mobilephone"), QString());
    open();
    EXPECT_EQ(nameField().text(), "小梵");
    EXPECT_EQ(screen->genderLabel->text(), "女");
    EXPECT_EQ(screen->birthdayLabel->text(), "1990年6月1日");
    EXPECT_EQ(screen->ageLabel->text(), "25") << "the birthday on 1 June is still to come";
    // No bound number: the binding button, which opens the binding as state 2.
    EXPECT_TRUE(screen->nameTextView->phoneTF->isHidden());
    ASSERT_FALSE(screen->nameTextView->clickBtn->isHidden());
    ASSERT_TRUE(tap(screen->nameTextView->clickBtn.get()));
    settle();
    const auto binding = std::dynamic_pointer_cast<RPFindPassWordViewController>(top());
    ASSERT_TRUE(binding);
    EXPECT_EQ(binding->titleStr, "绑定手机号");
    EXPECT_EQ(binding->requestState, 2);
    screenshot(QStringLiteral("RPMyInformationTableViewController-unbound"));
}

TEST_F(ProfileScreenTest, TheNicknameIsCutAtEightUnlessAChineseCompositionIsUnderWay)
{
    struct Case {
        const char *name;
        const char *language;
        bool composing;  // a syllable is being composed after the nine characters
        const char *shown;
        bool toast;
    };
    // Only the Chinese keyboard cuts to eight with a toast, and not while a syllable is marked;
    // other keyboards always cut to eight, silently, even while composing.
    const Case cases[] = {
        {"Chinese keyboard, ninth character", "zh-Hans", false, "一二三四五六七八", true},
        {"Chinese keyboard, composing", "zh-Hans", true, "一二三四五六七八九", false},
        {"other keyboard", "en-US", false, "一二三四五六七八", false},
        {"other keyboard, composing", "en-US", true, "一二三四五六七八", false},
    };
    open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        platform::Keyboard::shared().setPrimaryLanguage(QString::fromLatin1(c.language));
        ASSERT_TRUE(nameField().becomeFirstResponder());
        if (c.composing) {
            nameField().setText(QStringLiteral("一二三四五六七八九"));
            nameField().setMarkedText(QStringLiteral("shi"));
        } else {
            nameField().setText(QString());
            type(nameField(), QStringLiteral("一二三四五六七八九"));
        }
        EXPECT_EQ(nameField().text(), QString::fromUtf8(c.shown));
        // nameStr must follow what the field shows, including the cut.
        EXPECT_EQ(screen->nameStr, QString::fromUtf8(c.shown));
        EXPECT_EQ(toasts(*screen).contains(QStringLiteral("用户名不能大于8个字符")), c.toast);
        // Clearing the marked text and resigning ends the case; the 1.5 seconds let this case's
        // toast go, since the next case expects none.
        nameField().setMarkedText(QString());
        nameField().resignFirstResponder();
        advance(1.5);
    }
}

TEST_F(ProfileScreenTest, AnEmptyNicknameIsNotSavedAndGetsTheFocusASecondLater)
{
    open();
    nameField().becomeFirstResponder();
    while (!nameField().text().isEmpty()) nameField().deleteBackward();
    // The empty check runs before anything is sent, and the focus comes back only after a
    // one-second delay.
    ASSERT_TRUE(tap(screen->rightItem.get()));
    EXPECT_EQ(toasts(*screen), QStringList{QStringLiteral("请输入用户昵称")});
    EXPECT_FALSE(nameField().isFirstResponder());
    advance(1.0);
    EXPECT_TRUE(nameField().isFirstResponder());
    // Not even the picture upload, the first call of a save, is started.
    EXPECT_TRUE(store.requests(QStringLiteral("/uploadImg")).empty());
}

TEST_F(ProfileScreenTest, ASaveSendsThePictureThenTheProfileWithItsPlacesAndLeavesOnlyWhenAccepted)
{
    // A 40×20 avatar on the store, so the picture sent again can be checked for its 2:1 shape.
    store.route(QStringLiteral("/images/avatar.png"),
                TestReply::raw(200, "image/png", pictureBytes(Qt::red, {40, 20})));
    profile.insert(QStringLiteral("profileImageUrl"), store.url(QStringLiteral("/images/avatar.png")));
    open();
    nameField().becomeFirstResponder();
    // Typing appends to the loaded name, which gives the screenName expected in the request below.
    type(nameField(), QStringLiteral("梵"));  // the keyboard is still up when "完成" is tapped
    // The first save is refused: the screen must stay on top and show the refusal.
    store.route(QStringLiteral("/updateProfile"), refusal(QStringLiteral("昵称不可用")));
    save();
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("昵称不可用")}) << "the store's refusal is shown";
    EXPECT_EQ(top(), screen);
    closeAlerts();

    store.route(QStringLiteral("/updateProfile"), reply());
    save();
    const RecordedRequest upload = store.lastRequest(QStringLiteral("/uploadImg"));
    EXPECT_EQ(upload.field(QStringLiteral("token")), "tk");
    // The upload form has three parts, the file being the last.
    ASSERT_EQ(upload.parts.size(), 3u);
    const RecordedRequest::Part &file = upload.parts.back();
    EXPECT_EQ(file.name, "mFile");
    EXPECT_EQ(file.fileName, "aaa.jpg");
    EXPECT_EQ(file.contentType, "image/jpeg");
    const QImage sent = QImage::fromData(file.data, "JPG");
    ASSERT_FALSE(sent.isNull()) << "the current avatar, downloaded and sent again";
    EXPECT_EQ(sent.width(), 2 * sent.height()) << "its shape kept";

    // Places, birthday, phone and gender are sent as loaded; the picture URL is the one the upload
    // answered with.
    EXPECT_EQ(*store.lastRequest(QStringLiteral("/updateProfile")).json,
              Value(Value::Object{
                  {QStringLiteral("token"), QStringLiteral("tk")},
                  {QStringLiteral("userId"), QStringLiteral("9")},
                  {QStringLiteral("screenName"), QStringLiteral("小梵梵")},
                  {QStringLiteral("province"), QStringLiteral("浙江省")},
                  {QStringLiteral("city"), QStringLiteral("杭州市")},
                  {QStringLiteral("birthYear"), QStringLiteral("1990")},
                  {QStringLiteral("birthMonth"), QStringLiteral("6")},
                  {QStringLiteral("birthDay"), QStringLiteral("1")},
                  {QStringLiteral("mobilephone"), QStringLiteral("13800138000")},
                  {QStringLiteral("gender"), QStringLiteral("女")},
                  {QStringLiteral("profileImageUrl"), store.url(QStringLiteral("/images/new.jpg"))}}));
    EXPECT_EQ(toasts(*screen), QStringList{QStringLiteral("更新资料成功")});
    // The screen leaves about one second after the success toast: it is still on top at 0.9
    // seconds and gone by 1.0.
    advance(0.9);
    EXPECT_EQ(top(), screen);
    settle(0.1);
    EXPECT_EQ(top(), root);
    // No overlay remains on the screen once it has left.
    EXPECT_EQ(overlays(*screen), 0);
}

TEST_F(ProfileScreenTest, ThePictureSentIsTheNewOneElseTheCurrentElseTheAppsOwn)
{
    struct Case {
        const char *name;
        bool pickNew;
        const char *avatar;  // path of the current avatar on the store, or none
        bool filePart;
        QSize size;  // of the picture sent
    };
    // Each is scaled into the box with its shape kept: the new photo's square crop, the 2:1 avatar, the
    // square picture of the app.
    const QSizeF box = RPMyInformationTableViewController::avatarBox();
    // The size the square pictures must have after scaling into the box, computed as the screen
    // must scale them.
    const QSize square = QSizeF(1, 1).scaled(box, Qt::KeepAspectRatio).toSize();
    // An avatar that cannot be downloaded leaves the form without a file part; with no avatar at
    // all the app's own square picture is sent.
    const Case cases[] = {
        {"a new picture", true, "/images/avatar.png", true, square},
        {"the current avatar", false, "/images/avatar.png", true,
         QSizeF(2, 1).scaled(box, Qt::KeepAspectRatio).toSize()},
        {"an avatar that is gone", false, "/images/gone.png", false, {}},
        {"no avatar", false, nullptr, true, square},
    };
    store.route(QStringLiteral("/images/avatar.png"),
                TestReply::raw(200, "image/png", pictureBytes(Qt::red, {40, 20})));
    writePicture(QStringLiteral("photo.png"), QSize(900, 600));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the root, so open() pushes a fresh screen loaded with that case's
        // profile.
        navigation->popToRootViewController(false);
        // A null Value stands for a profile without an avatar.
        profile.insert(QStringLiteral("profileImageUrl"),
                       c.avatar ? store.url(QString::fromLatin1(c.avatar)) : Value());
        open();
        if (c.pickNew) {
            ASSERT_TRUE(tap(screen->nameTextView->imageBtn.get()));
            ASSERT_EQ(platform::ActionSheet::visibleSheets().size(), 1u);
            // Choosing the camera first: with its empty folder no picker opens, yet the choice is
            // still recorded in the analytics below.
            ASSERT_TRUE(tapAlertButton(QStringLiteral("打开照相机")));
            settle();
            EXPECT_TRUE(platform::PhotoPicker::openPickers().empty()) << "no camera: nothing opens";
            ASSERT_TRUE(tap(screen->nameTextView->imageBtn.get()));
            ASSERT_TRUE(tapAlertButton(QStringLiteral("从手机相册获取")));
            settle();
            ASSERT_EQ(platform::PhotoPicker::openPickers().size(), 1u);
            // The 900×600 photo is chosen; the screen sends its square crop, scaled into the box.
            platform::PhotoPicker::openPickers().front()->choose(QStringLiteral("photo.png"));
            // signPost is 2 once a picture has been chosen from the library.
            EXPECT_EQ(screen->signPost, 2);
        }
        save();
        const RecordedRequest upload = store.lastRequest(QStringLiteral("/uploadImg"));
        ASSERT_EQ(upload.parts.size(), c.filePart ? 3u : 2u);
        if (c.filePart) {
            EXPECT_EQ(QImage::fromData(upload.parts.back().data, "JPG").size(), c.size);
        }
    }
    // Two rounds of opening the sheet and picking an option, in order: camera first, then album.
    EXPECT_EQ(recordedAnalytics().filter(QStringLiteral("Head_Portraits")),
              (QStringList{QStringLiteral("Head_Portraits"), QStringLiteral("Head_Portraits_take_photos"),
                           QStringLiteral("Head_Portraits"), QStringLiteral("Head_Portraits_photo_album")}));
}

TEST_F(ProfileScreenTest, AFailedUploadSendsNoProfile)
{
    // The upload is refused, so the profile update must never be sent.
    store.route(QStringLiteral("/uploadImg"), refusal(QStringLiteral("请上传JPG、PNG或GIF图片")));
    open();
    // Waits for the upload itself, as no update follows it.
    save(QStringLiteral("/uploadImg"));
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("请上传JPG、PNG或GIF图片")});
    EXPECT_TRUE(store.requests(QStringLiteral("/updateProfile")).empty());
    settle();
    EXPECT_EQ(overlays(*screen), 0);
}

TEST_F(ProfileScreenTest, TheBirthdaySheetReportsTheDateItsTextAndTheAgeOnTheCalendar)
{
    // Same clock as the first test; a null birthYear leaves the birthday label empty.
    platform::Clock::shared().setManual(true, QDateTime(QDate(2016, 5, 28), QTime(15, 0)).toSecsSinceEpoch());
    profile.insert(QStringLiteral("birthYear"), Value());
    open();
    EXPECT_EQ(screen->birthdayLabel->text(), "");
    // chooseEdit(2) opens the birthday sheet directly, as tapping the row tagged 2 does in the
    // next test.
    screen->chooseEdit(2);
    const auto sheet = screen->birthPCK;
    ASSERT_TRUE(sheet);
    advance(0.3);
    // On the 375×667 window the panel, 246 high, sits at the bottom once its 0.3-second slide is
    // over.
    EXPECT_EQ(sheet->baseView->frame(), QRectF(0, 667 - 246, 375, 246));
    // The latest date is the clock's day when the sheet was made; a later date is pulled back to
    // it.
    EXPECT_EQ(sheet->datePicker->maximumDate(), QDate(2016, 5, 28));
    sheet->datePicker->setDate(QDate(2017, 1, 1));
    EXPECT_EQ(sheet->datePicker->date(), QDate(2016, 5, 28)) << "no day after the sheet was made";
    sheet->datePicker->setDate(QDate(1990, 6, 1));
    ASSERT_TRUE(tap(sheet->addButton.get()));
    EXPECT_EQ(sheet->year, 1990);
    EXPECT_EQ(sheet->month, 6);
    EXPECT_EQ(sheet->day, 1);
    // birthStr pads month and day to two digits, unlike the label filled from the loaded profile.
    EXPECT_EQ(sheet->birthStr, "1990年06月01日");
    // From the birthday to the clock's day is 9,492 days, which divided by 365 gives 26; counting
    // whole calendar years gives 25.
    EXPECT_EQ(sheet->age, 25) << "not 26, as 9,492 days over years of 365 would make it";
    EXPECT_EQ(screen->birthdayLabel->text(), "1990年06月01日");
    EXPECT_EQ(screen->ageLabel->text(), "25");
    // After confirming, the sheet stays in its superview while the panel slides down and is
    // removed between 0.29 and 0.31 seconds.
    advance(0.29);
    EXPECT_TRUE(sheet->superview()) << "the panel slides down first";
    advance(0.02);
    EXPECT_FALSE(sheet->superview());
    save();
    const Value sent = *store.lastRequest(QStringLiteral("/updateProfile")).json;
    // The month is sent as a string without padding, even though birthStr is padded.
    EXPECT_EQ(sent[QStringLiteral("birthMonth")], Value("6"));
}

// The birthday sheet opened from its row shows whole on each device: its "取消" / "确定" strip right
// above a wheel of whole rows, at the bottom of the window.
TEST_F(ProfileScreenTest, TheBirthdaySheetShowsWholeOnEachDevice)
{
    // A small, a middle and a large device size.
    for (const QSizeF device : {QSizeF(320, 480), QSizeF(375, 667), QSizeF(414, 736)}) {
        SCOPED_TRACE(::testing::PrintToString(device));
        useDevice(device.width(), device.height());
        // The navigation is rebuilt so the new device size applies to the window the screen is
        // pushed into.
        navigation = showInNavigation<RPBaseNavigationController>(root);
        open();
        ASSERT_TRUE(tap(screen->editView->viewWithTag(2)));
        // Waits for the whole slide before checking the layout.
        advance(PickerSheet::kSlideDuration);
        const auto sheet = screen->birthPCK;
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(
            pickerShowsWhole(window(), *sheet->canleBtn->superview(), *sheet->datePicker->pickerView()));
    }
}

TEST(AgeTest, WholeCalendarYearsOneLessBeforeThisYearsBirthday)
{
    const struct {
        QDate birth, day;
        qint64 age;
    } cases[] = {
        {QDate(1990, 6, 1), QDate(2016, 5, 31), 25},  {QDate(1990, 6, 1), QDate(2016, 6, 1), 26},
        {QDate(1990, 12, 31), QDate(2017, 1, 1), 26}, {QDate(2016, 5, 28), QDate(2016, 5, 28), 0},
        {QDate(2000, 2, 29), QDate(2015, 2, 28), 14}, {QDate(2000, 2, 29), QDate(2015, 3, 1), 15},
        {QDate(2000, 2, 29), QDate(2016, 2, 29), 16},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(RPMyBirthView::ageOn(c.birth, c.day), c.age)
            << c.birth.toString(Qt::ISODate).toStdString() << " on "
            << c.day.toString(Qt::ISODate).toStdString();
    }
}

}  // namespace

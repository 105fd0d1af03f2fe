/*
 * Drives the after-sale application screens inside AfterSaleFixture: each test opens a form
 * container, waits for the routed store's replies, then types a description, picks a reason and
 * taps "提交", checking the alerts shown and the requests the store recorded. SetUp fills a
 * temporary photo library with three solid-colour PNGs of different widths, so a sent photo can be
 * told apart by its width. It also routes the reason list and the apply call. The helpers reach
 * into the forms' members (tableVC, pickerView, descriptionRow, btn) where a test needs a state
 * rather than a gesture.
 */
#include "aftersale/RPHaveGetGoodViewController.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "platform/media/ImageCoding.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/PhotoBrowser.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include "ui/base/RPCloseCameraViewController.h"

#include "aftersale/AfterSaleFixture.h"
#include "aftersale/RPAfterSaleApplyCellTableViewCell.h"
#include "aftersale/RPApplyFromSaleViewController.h"
#include "aftersale/RPDidNotGetGoodViewController.h"
#include "aftersale/RPDidNotGetTableViewController.h"
#include "aftersale/RPHaveGetFoodTableViewController.h"

#include "support/WholePicker.h"

using platform::Value;

namespace {

// The item every form gets unless a test passes its own. Its 11850 fen is sent as "118.50", and
// its fields are the values the field check in TheTwoKindsSendTheirFieldsAndAskForTheirReasons
// expects.
const ApplyFromSaleScene kItem{QStringLiteral("501"),   QStringLiteral("1001"),
                               QStringLiteral("sku-9"), platform::Money::ofFen(11850),
                               QStringLiteral("2"),     QStringLiteral("13800138000")};

// The store's reasons: two for each kind, the first with a hint; the kind shows in the text.
Value reasons(const RecordedRequest &request)
{
    // The kind is read as text and appended to each reason, so a sent reason such as "其他1" shows
    // which kind's list it came from.
    const QString kind = (*request.json)[QStringLiteral("applyType")].text();
    // Picker row 0 means no choice, as the "no reason" case shows. Row 1 therefore picks the first
    // entry, with hint "请上传照片", and row 2 picks the second, whose empty title gives no hint line.
    return Value::Object{
        {QStringLiteral("status"), 0},
        {QStringLiteral("result"),
         Value::Array{Value::Object{{QStringLiteral("reason"), QStringLiteral("质量问题%1").arg(kind)},
                                    {QStringLiteral("title"), QStringLiteral("请上传照片")}},
                      Value::Object{{QStringLiteral("reason"), QStringLiteral("其他%1").arg(kind)},
                                    {QStringLiteral("title"), QString()}}}}};
}

class ApplicationScreensTest : public AfterSaleFixture {
protected:
    void SetUp() override
    {
        AfterSaleFixture::SetUp();
        // The library folder must exist before the photo picker is pointed at it and the images
        // are saved into it.
        ASSERT_TRUE(library.isValid());
        platform::PhotoPicker::setFolder(platform::PhotoPicker::Source::PhotoLibrary, library.path());
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
        // Image i is 40 + 10·i pixels wide: 0.png is red and 40 wide, 1.png is green and 50 wide,
        // 2.png is blue and 60 wide. The photo test checks these widths.
        for (int i = 0; i < 3; ++i) {
            QImage image(40 + 10 * i, 30, QImage::Format_RGB32);
            image.fill(colours[i]);
            ASSERT_TRUE(image.save(QDir(library.path()).filePath(QStringLiteral("%1.png").arg(i))));
        }
        // Answered per request, so each kind gets its own list.
        store.route(QStringLiteral("/payback/reasonList"),
                    [](const RecordedRequest &request) { return TestReply::json(reasons(request)); });
        // Every application is accepted unless a test routes this path again.
        store.route(QStringLiteral("/payback/apply"), Value(Value::Object{{QStringLiteral("status"), 0}}));
    }

    template <class Container>
    std::shared_ptr<Container> open(const ApplyFromSaleScene &item = kItem)
    {
        // The item is set before the push, so the form's first reason request already knows it.
        // replied() then waits for that reply.
        auto container = std::make_shared<Container>();
        container->item = item;
        push(container);
        replied();
        return container;
    }

    static void type(platform::EditableTextView &view, const QString &text)
    {
        // Focus comes first, and each character is inserted on its own, as typing would do. An
        // empty text inserts nothing but still leaves the view holding the keyboard.
        EXPECT_TRUE(view.becomeFirstResponder());
        for (const QChar c : text) view.insertText(QString(c));
    }

    static RPAfterSaleApplyCellTableViewCell &row(AfterSaleFormContainer &container)
    {
        return *container.tableVC->descriptionRow;
    }

    static void pickReason(AfterSaleFormContainer &container, int row)
    {
        // The wheel is settled and selected without animation, then the delegate call is made by
        // hand, so the form records the row as if the user had stopped there.
        container.tableVC->pickerView->settleOnRow(row, 0);
        container.tableVC->pickerView->selectRow(row, 0, false);
        container.tableVC->didSelectRow(*container.tableVC->pickerView, row, 0);
    }

    // "取消" (0) or "确认" (1) above the reason picker.
    static platform::Button &pickerBarButton(AfterSaleApplicationForm &form, int tag)
    {
        // The reference cast throws std::bad_cast if the view with that tag is not a Button.
        return dynamic_cast<platform::Button &>(*form.reason->inputAccessoryView()->viewWithTag(tag));
    }

    template <class Presented>
    static Presented *presentedBy(platform::ViewController &screen)
    {
        // Null when nothing is presented or the presented screen is of another type.
        return dynamic_cast<Presented *>(screen.presentedViewController());
    }

    // Taps "提交" and waits for what it sent.
    void submit(AfterSaleFormContainer &container)
    {
        // EXPECT rather than ASSERT, so a refused tap is reported and the wait for a reply still
        // runs.
        EXPECT_TRUE(tap(container.btn.get()));
        replied();
    }

    // Picks library pictures by name through the add button's sheet.
    void addPhotos(RPHaveGetFoodTableViewController &form, const QStringList &names)
    {
        form.changePhoto();
        ASSERT_TRUE(tapAlertButton(QStringLiteral("选择照片")));
        settle();
        const auto pickers = platform::PhotoPicker::openPickers();
        // Exactly one picker is expected, so chooseAll acts on the one this sheet opened.
        // chooseAll takes the names in the order given.
        ASSERT_EQ(pickers.size(), 1u);
        pickers.front()->chooseAll(names);
        settle();
    }

    // Removed with the fixture, so each test starts from the same three pictures.
    QTemporaryDir library;
};

TEST_F(ApplicationScreensTest, TheEntryOpensAFreshApplicationOfEachKindWithTheItem)
{
    auto entry = push(std::make_shared<RPApplyFromSaleViewController>());
    entry->takeInputs(kItem);
    window().layoutIfNeeded();
    screenshot(QStringLiteral("RPApplyFromSaleViewController"));
    entry->pushToHaveGet();
    settle();
    const auto first = std::dynamic_pointer_cast<RPHaveGetGoodViewController>(top());
    ASSERT_TRUE(first);
    replied();
    EXPECT_EQ(first->tableVC->item.orderId, kItem.orderId);
    // Text typed into the first form lets the second form prove it did not reuse the first one.
    type(*row(*first).textView, QStringLiteral("坏了"));
    navigation->popViewController(false);
    entry->pushToHaveGet();
    settle();
    const auto second = std::dynamic_pointer_cast<RPHaveGetGoodViewController>(top());
    ASSERT_TRUE(second && second != first);
    replied();
    EXPECT_TRUE(row(*second).textView->text().isEmpty()) << "a fresh form";
    navigation->popViewController(false);
    entry->pushToDidNotGet();
    settle();
    EXPECT_TRUE(std::dynamic_pointer_cast<RPDidNotGetGoodViewController>(top()));
}

TEST_F(ApplicationScreensTest, ChecksRefuseInTheirOrderAndGiveTheButtonBack)
{
    // The cases run in order. Empty, over 200 characters and an unpicked reason each give their
    // own notice. Exactly 200 characters are accepted, and so is a description of blanks only.
    const struct {
        const char *name;
        QString description;
        int reasonRow;
        QString notice;  // empty: sent
    } cases[] = {
        {"empty", QString(), 1, QStringLiteral("请输入申请描述")},
        {"201 characters", QString(201, QChar(u'坏')), 1, QStringLiteral("字符要小于200")},
        {"no reason", QStringLiteral("鞋底开胶"), 0, QStringLiteral("请选择原因")},
        {"200 characters", QString(200, QChar(u'坏')), 1, QString()},
        {"blanks only", QStringLiteral("   "), 2, QString()},
    };
    // Counts only the accepted cases, so the number of recorded apply requests must grow by one on
    // those and stay the same on refusals.
    int sent = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto container = open<RPHaveGetGoodViewController>();
        type(*row(*container).textView, c.description);
        pickReason(*container, c.reasonRow);
        submit(*container);
        if (c.notice.isEmpty()) {
            ++sent;
            EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("申请成功")});
            EXPECT_EQ(
                store.lastRequest(QStringLiteral("/payback/apply")).field(QStringLiteral("description")),
                c.description)
                << "sent as typed, though the text area still had the keyboard";
            EXPECT_FALSE(container->btn->isUserInteractionEnabled()) << "a sent application keeps it off";
        } else {
            EXPECT_EQ(alertMessages(), QStringList{c.notice});
            EXPECT_EQ(visibleAlerts().front()->title(), QStringLiteral("提示"));
            EXPECT_TRUE(container->btn->isUserInteractionEnabled());
        }
        EXPECT_EQ(int(store.requests(QStringLiteral("/payback/apply")).size()), sent);
        // Each case closes its alert and pops its form, so the next case opens a fresh one.
        closeAlerts();
        navigation->popViewController(false);
        settle();
    }
}

TEST_F(ApplicationScreensTest, ASecondTapWhileSendingSendsNothingAndARefusalGivesTheButtonBack)
{
    // The 300 ms delay keeps the first request in flight while the second tap lands. Status 1
    // makes the form show errorInfo as its alert.
    store.route(QStringLiteral("/payback/apply"),
                TestReply::json(Value::Object{{QStringLiteral("status"), 1},
                                              {QStringLiteral("errorInfo"),
                                               QStringLiteral("该商品已有处理中的售后申请")}})
                    .delayed(300));
    const auto container = open<RPHaveGetGoodViewController>();
    type(*row(*container).textView, QStringLiteral("坏了"));
    pickReason(*container, 1);
    EXPECT_TRUE(tap(container->btn.get()));
    EXPECT_FALSE(tap(container->btn.get())) << "the button takes no touches while the form sends";
    replied();
    EXPECT_EQ(store.requests(QStringLiteral("/payback/apply")).size(), 1u);
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("该商品已有处理中的售后申请")});
    EXPECT_TRUE(container->btn->isUserInteractionEnabled());
    EXPECT_EQ(row(*container).textView->text(), QStringLiteral("坏了")) << "the form keeps what was entered";
}

// The line's total reaches the store to the fen, also where a single-precision float no longer holds
// every fen.
TEST_F(ApplicationScreensTest, TheClaimedTotalGoesToTheFen)
{
    // 16777216 is 2^24. 16777217 fen is the first whole number a single-precision float cannot
    // hold, while 16777218 can be held, so the first case shows the total is not rounded through a
    // float.
    for (const auto &[fen, sent] :
         {std::pair{qint64(16777217), "167772.17"}, std::pair{qint64(16777218), "167772.18"}}) {
        SCOPED_TRACE(sent);
        ApplyFromSaleScene item = kItem;
        item.allPrice = platform::Money::ofFen(fen);
        const auto received = open<RPHaveGetGoodViewController>(item);
        type(*row(*received).textView, QStringLiteral("少发了一件"));
        pickReason(*received, 2);
        submit(*received);
        EXPECT_EQ(store.lastRequest(QStringLiteral("/payback/apply")).field(QStringLiteral("allPrice")),
                  QLatin1String(sent));
        closeAlerts();
    }
}

TEST_F(ApplicationScreensTest, TheTwoKindsSendTheirFieldsAndAskForTheirReasons)
{
    const auto received = open<RPHaveGetGoodViewController>();
    const auto &form = static_cast<RPHaveGetFoodTableViewController &>(*received->tableVC);
    const RecordedRequest asked = store.lastRequest(QStringLiteral("/payback/reasonList"));
    // The received form asks with applyStatus as a number and applyType as text, and sends the
    // fixture's token.
    EXPECT_EQ((*asked.json)[QStringLiteral("applyStatus")], Value(0));
    EXPECT_EQ((*asked.json)[QStringLiteral("applyType")], Value("0")) << "the kind as text";
    EXPECT_EQ((*asked.json)[QStringLiteral("token")], Value("tk"));
    // The "仅退款" head button switches the kind to 1 and asks for that kind's reasons again.
    ASSERT_TRUE(tap(form.headView->viewWithTag(1)));  // "仅退款"
    replied();
    EXPECT_EQ((*store.lastRequest(QStringLiteral("/payback/reasonList")).json)[QStringLiteral("applyType")],
              Value("1"));
    type(*row(*received).textView, QStringLiteral("少发了一件"));
    pickReason(*received, 2);
    submit(*received);
    const RecordedRequest application = store.lastRequest(QStringLiteral("/payback/apply"));
    // "其他1" is the second entry of kind 1's list, chosen by picker row 2. Each field goes as text.
    const std::pair<const char *, QString> expected[] = {
        {"userId", "7"},        {"token", "tk"},      {"orderId", "501"},
        {"productId", "1001"},  {"skuHash", "sku-9"}, {"count", "2"},
        {"allPrice", "118.50"}, {"reason", "其他1"},  {"mobilephone", "13800138000"},
        {"applyStatus", "0"},   {"applyType", "1"},   {"description", "少发了一件"}};
    for (const auto &[key, value] : expected) EXPECT_EQ(application.field(QLatin1String(key)), value) << key;
    // Twelve parts, one for each expected field, so no file part was added.
    EXPECT_EQ(application.parts.size(), 12u) << "twelve fields and no photo";
    closeAlerts();

    const auto notReceived = open<RPDidNotGetGoodViewController>();
    const RecordedRequest askedNot = store.lastRequest(QStringLiteral("/payback/reasonList"));
    EXPECT_EQ((*askedNot.json)[QStringLiteral("applyStatus")], Value(1));
    EXPECT_EQ((*askedNot.json)[QStringLiteral("applyType")], Value(1)) << "both as numbers";
    EXPECT_FALSE(tap(notReceived->tableVC->headView->viewWithTag(1))) << "仅退款 takes no tap";
    // Three asks in all: two from the received form (open and the kind switch) and one from the
    // not-received form.
    EXPECT_EQ(store.requests(QStringLiteral("/payback/reasonList")).size(), 3u);
    type(*row(*notReceived).textView, QStringLiteral("一直没到"));
    pickReason(*notReceived, 1);
    submit(*notReceived);
    const RecordedRequest notApplication = store.lastRequest(QStringLiteral("/payback/apply"));
    EXPECT_EQ(notApplication.field(QStringLiteral("applyStatus")), QStringLiteral("1"));
    EXPECT_EQ(notApplication.field(QStringLiteral("applyType")), QStringLiteral("1"));
    EXPECT_EQ(notApplication.parts.size(), 12u);
    screenshot(QStringLiteral("RPDidNotGetGoodViewController"));
}

// The reason picker shows whole on each device: its "取消" / "确认" bar right above a wheel of whole
// rows, at the bottom of the window, with a list long enough to fill the wheel.
TEST_F(ApplicationScreensTest, TheReasonPickerShowsWholeOnEachDevice)
{
    // Eight reasons are enough to fill the wheel, so the check sees whole rows both at the top and
    // in the middle.
    Value::Array many;
    for (int i = 1; i <= 8; ++i)
        many.push_back(Value::Object{{QStringLiteral("reason"), QStringLiteral("原因%1").arg(i)},
                                     {QStringLiteral("title"), QString()}});
    store.route(QStringLiteral("/payback/reasonList"),
                Value(Value::Object{{QStringLiteral("status"), 0}, {QStringLiteral("result"), many}}));
    for (const QSizeF device : {QSizeF(320, 480), QSizeF(375, 667), QSizeF(414, 736)}) {
        SCOPED_TRACE(::testing::PrintToString(device));
        useDevice(device.width(), device.height());
        // A new navigation for each device size, so the form lays itself out in the resized
        // window.
        navigation = showInNavigation<RPBaseNavigationController>(root);
        const auto container = open<RPHaveGetGoodViewController>();
        auto &form = *container->tableVC;
        ASSERT_TRUE(tap(form.reason.get()));
        // The keyboard animation must finish before the picker's frame is checked.
        advance(platform::Keyboard::kAnimationDuration);
        ASSERT_TRUE(form.reason->isFirstResponder());
        EXPECT_TRUE(pickerShowsWhole(window(), *form.reason->inputAccessoryView(), *form.pickerView))
            << "opened on its first row";
        form.pickerView->settleOnRow(4, 0);
        EXPECT_TRUE(pickerShowsWhole(window(), *form.reason->inputAccessoryView(), *form.pickerView))
            << "on a row in the middle";
        // Gives the keyboard back, so the next device starts with no responder.
        form.reason->resignFirstResponder();
    }
}

TEST_F(ApplicationScreensTest, ChangingTheKindForgetsTheReasonAndItsHint)
{
    const auto container = open<RPHaveGetGoodViewController>();
    auto &form = *container->tableVC;
    // The header height depends on whether the chosen reason has a hint.
    EXPECT_EQ(form.heightForHeader(*form.tableView, 0), AfterSaleApplicationForm::kHeaderHeight);
    pickReason(*container, 2);
    // Tag 1 is "确认". It writes the picked reason into the reason field.
    form.cancelField(pickerBarButton(form, 1));  // "确认"
    EXPECT_EQ(form.reason->text(), QStringLiteral("其他0"));
    EXPECT_EQ(form.heightForHeader(*form.tableView, 0), AfterSaleApplicationForm::kHeaderHeightWithoutHint)
        << "a reason without a hint has no hint line";
    pickReason(*container, 1);
    EXPECT_EQ(form.chosenHint(), QStringLiteral("请上传照片"));

    ASSERT_TRUE(tap(form.headView->viewWithTag(2)));  // "换货"
    replied();
    // -1 means no reason is chosen after the switch to "换货".
    EXPECT_EQ(form.whichTitle, -1);
    EXPECT_EQ(form.reason->text(), QStringLiteral("请选择原因"));
    EXPECT_TRUE(form.chosenHint().isEmpty());
    type(*row(*container).textView, QStringLiteral("尺码小了"));
    submit(*container);
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("请选择原因")})
        << "the old kind's reason is not sent";
    EXPECT_TRUE(store.requests(QStringLiteral("/payback/apply")).empty());
}

TEST_F(ApplicationScreensTest, PhotosUpToThreeGoInDisplayOrderAfterADelete)
{
    const auto container = open<RPHaveGetGoodViewController>();
    auto &form = static_cast<RPHaveGetFoodTableViewController &>(*container->tableVC);
    addPhotos(form, {QStringLiteral("0.png"), QStringLiteral("1.png")});
    EXPECT_EQ(form.photos.count(), 2);
    EXPECT_FALSE(form.clickBtn->isHidden());
    form.changePhoto();
    ASSERT_TRUE(tapAlertButton(QStringLiteral("选择照片")));
    settle();
    ASSERT_EQ(platform::PhotoPicker::openPickers().size(), 1u);
    // Three photos at most, so with two chosen the picker allows one more.
    EXPECT_EQ(platform::PhotoPicker::openPickers().front()->maximumCount(), 1)
        << "two chosen, one more allowed";
    // Only one of the two names is taken. The widths left after the delete show it was 2.png, the
    // first one named.
    platform::PhotoPicker::openPickers().front()->chooseAll(
        {QStringLiteral("2.png"), QStringLiteral("0.png")});
    settle();
    EXPECT_EQ(form.photos.count(), 3);
    EXPECT_TRUE(form.clickBtn->isHidden());
    screenshot(QStringLiteral("RPHaveGetGoodViewController"));

    // Opens the browser on item 0, the red 0.png.
    form.didSelectItem(*form.collectionView, {0, 0});
    settle();
    auto *browser = presentedBy<platform::PhotoBrowser>(form);
    ASSERT_TRUE(browser);
    ASSERT_TRUE(browser->deleteButton());
    ASSERT_TRUE(tap(browser->deleteButton().get()));
    settle();
    EXPECT_EQ(form.photos.count(), 2);
    EXPECT_FALSE(form.clickBtn->isHidden());
    // With two photos left, the add button moves back to the third slot.
    EXPECT_EQ(form.clickBtn->frame().left(), RPHaveGetFoodTableViewController::addButtonLeft(2));
    browser->close();
    settle();

    type(*row(*container).textView, QStringLiteral("划痕"));
    pickReason(*container, 1);
    submit(*container);
    const RecordedRequest application = store.lastRequest(QStringLiteral("/payback/apply"));
    std::vector<QByteArray> files;
    for (const auto &part : application.parts)
        if (!part.fileName.isEmpty()) files.push_back(part.data);
    ASSERT_EQ(files.size(), 2u);
    // Part 12 is the first part after the twelve fields. It keeps the library name, although its
    // content is sent as JPEG.
    EXPECT_EQ(application.parts[12].fileName, QStringLiteral("1.png"));
    EXPECT_EQ(application.parts[12].contentType, QStringLiteral("image/jpeg"));
    // The bytes sent are the form's own encoding, not the file read from the library.
    EXPECT_EQ(files[0], form.photos.imageContents()[0]);
    EXPECT_EQ(QImage::fromData(files[0]).width(), 50) << "the green photo, second chosen, now first";
    EXPECT_EQ(QImage::fromData(files[1]).width(), 60) << "then the blue one";
}

TEST_F(ApplicationScreensTest, ASentApplicationReturnsToTheFirstScreenAboveTheRoot)
{
    auto entry = push(std::make_shared<RPApplyFromSaleViewController>());
    entry->takeInputs(kItem);
    entry->pushToDidNotGet();
    settle();
    const auto container = std::dynamic_pointer_cast<AfterSaleFormContainer>(top());
    ASSERT_TRUE(container);
    replied();
    type(*row(*container).textView, QStringLiteral("没收到"));
    pickReason(*container, 1);
    submit(*container);
    // "确认" on the success alert pops back to the fixture's first screen.
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    settle();
    EXPECT_EQ(top(), start);
}

TEST_F(ApplicationScreensTest, RefusedPhotoAccessShowsTheNoticeInsteadOfThePicker)
{
    const auto container = open<RPHaveGetGoodViewController>();
    auto &form = static_cast<RPHaveGetFoodTableViewController &>(*container->tableVC);
    const struct {
        platform::PhotoPicker::Source source;
        const char *button;
        int state;
    } cases[] = {{platform::PhotoPicker::Source::PhotoLibrary, "选择照片", 1},
                 {platform::PhotoPicker::Source::Camera, "相机", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        // Denying access to one source must show the notice screen for it and open no picker. Each
        // case is dismissed before the next one.
        platform::PhotoPicker::setAccess(c.source, platform::PhotoPicker::Access::Denied);
        form.changePhoto();
        ASSERT_TRUE(tapAlertButton(QString::fromUtf8(c.button)));
        settle();
        auto *notice = presentedBy<RPCloseCameraViewController>(form);
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->state, c.state);
        EXPECT_TRUE(platform::PhotoPicker::openPickers().empty());
        notice->dismissViewController(false);
        settle();
    }
}

}  // namespace

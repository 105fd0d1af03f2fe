/*
 * Drives the after-sale refund screens through a shared fixture that feeds the photo pickers real
 * image files and answers the apply request after a delay. Each test opens a form with the same
 * fixed order fields, acts on it the way a user would (typing, alert buttons, picker choices,
 * camera shots, bar-button presses) and calls settle() so the queued UI work runs before checking
 * views, toasts, overlays, recorded requests or the scene on top. RefundPhotoGrid is also checked
 * on its own as pure layout, and the order picker is checked for the inputs it hands to the scene
 * it opens.
 */
#include "aftersale/RPApplyforRefundViewController.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/CameraViewController.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

#include "ui/shared/RPMyShopTableViewCell.h"
#include "ui/shared/records/RPIndentDetailsEntity.h"
#include "ui/shared/scenes/ApplyFromSaleScene.h"

#include "aftersale/AfterSaleFixture.h"
#include "aftersale/RPAfterServiceViewController.h"
#include "aftersale/RPCheckPhotoViewController.h"
#include "aftersale/RPOmbrelTableViewController.h"
#include "aftersale/RefundPhotoGrid.h"

#include "support/AnalyticsLog.h"
#include "support/SceneStub.h"

using platform::Value;

namespace {

class RefundFormsTest : public AfterSaleFixture {
protected:
    // Aborts the test if either temporary folder could not be made, since both picker sources are
    // pointed at them. The nine images are 300 by 100, a 3:1 ratio that the redraw test relies on,
    // and each gets its own colour. Each folder holds the same names 0.png to 8.png. The apply
    // route answers status 0 only after a delay of 100, so a test can see the overlay while the
    // request is still open.
    void SetUp() override
    {
        AfterSaleFixture::SetUp();
        for (const QTemporaryDir *dir : {&library, &camera}) ASSERT_TRUE(dir->isValid());
        platform::PhotoPicker::setFolder(platform::PhotoPicker::Source::PhotoLibrary, library.path());
        platform::PhotoPicker::setFolder(platform::PhotoPicker::Source::Camera, camera.path());
        for (int i = 0; i < 9; ++i) {
            QImage image(300, 100, QImage::Format_RGB32);
            image.fill(QColor(20 * i, 100, 200));
            ASSERT_TRUE(image.save(QDir(library.path()).filePath(QStringLiteral("%1.png").arg(i))));
            ASSERT_TRUE(image.save(QDir(camera.path()).filePath(QStringLiteral("%1.png").arg(i))));
        }
        store.route(QStringLiteral("/payback/apply"),
                    TestReply::json(Value::Object{{QStringLiteral("status"), 0}}).delayed(100));
    }

    // Clears the camera source's folder before the base fixture tears down.
    void TearDown() override
    {
        platform::PhotoPicker::setFolder(platform::PhotoPicker::Source::Camera, QString());
        AfterSaleFixture::TearDown();
    }

    // Fills the fields every form here needs and pushes the form so it is on screen. allPrice is
    // 5990 fen, which the finish test expects sent as "59.90".
    template <class Form>
    std::shared_ptr<Form> openForm()
    {
        auto form = std::make_shared<Form>();
        form->orderId = QStringLiteral("501");
        form->productId = QStringLiteral("1001");
        form->skuHash = QStringLiteral("sku-9");
        form->count = QStringLiteral("1");
        form->telStr = QStringLiteral("13800138000");
        form->allPrice = platform::Money::ofFen(5990);
        return push(form);
    }

    // Goes through first responder and insertText, not setText, so the text arrives as keyboard
    // input and the view's length check runs on it.
    static void type(platform::EditableTextView &view, const QString &text)
    {
        view.becomeFirstResponder();
        view.insertText(text);
    }

    // The album's pictures `names` through the refund form's alert.
    void chooseFromAlbum(RPApplyforRefundViewController &form, const QStringList &names)
    {
        // Stops the test unless the alert has that button and exactly one picker opens from it.
        form.choosePhotoSource();
        ASSERT_TRUE(tapAlertButton(QStringLiteral("从相机选择")));
        settle();
        ASSERT_EQ(platform::PhotoPicker::openPickers().size(), 1u);
        platform::PhotoPicker::openPickers().front()->chooseAll(names);
        settle();
    }

    // Settles after each shot so it is handled before the next one is taken.
    void takeShots(RPApplyforRefundViewController &form, int shots)
    {
        for (int i = 0; i < shots; ++i) {
            form.takeShot();
            settle();
        }
    }

    // Picker source folders; QTemporaryDir removes them and the images when the fixture is
    // destroyed.
    QTemporaryDir library;
    QTemporaryDir camera;
};

// Forty-one typed letters leave forty, raise the limit notice, and set the placeholder to a single
// space.
TEST_F(RefundFormsTest, TheReasonIsCutAtFortyOnceNoCompositionIsUnderWay)
{
    const auto form = openForm<RPAfterServiceViewController>();
    type(*form->textView, QString(41, QChar(u'a')));
    EXPECT_EQ(form->textView->text().size(), 40);
    EXPECT_EQ(toasts(form->view().get()), QStringList{QStringLiteral("超过限制输入40个字符")});
    EXPECT_EQ(form->placeholder->text(), QStringLiteral(" "));

    // With a Chinese keyboard, the check waits while marked text is still being composed and cuts
    // only once a character is inserted. The language is reset at the end so later tests start
    // from the default keyboard.
    platform::Keyboard::shared().setPrimaryLanguage(
        QString::fromLatin1(platform::Keyboard::kSimplifiedChinese));
    form->textView->setText(QString(40, QChar(u'好')));
    form->textView->setMarkedText(QStringLiteral("hao"));
    EXPECT_EQ(form->textView->text().size(), 40) << "nothing cut while composing";
    form->textView->insertText(QStringLiteral("好"));
    EXPECT_EQ(form->textView->text().size(), 40) << "cut once the character is picked";
    platform::Keyboard::shared().setPrimaryLanguage(QString());
}

// The first press with no reason and the second with no photo each stop at a notice, and settle(1)
// lets that notice go before the next step.
TEST_F(RefundFormsTest, FinishingChecksThenSendsTheRequestAndEndsTheOverlayOnTheAnswer)
{
    const auto form = openForm<RPAfterServiceViewController>();
    form->rightBarItemPress(nullptr);
    EXPECT_EQ(toasts(form->view().get()), QStringList{QStringLiteral("填写申请原因")});
    settle(1);
    type(*form->textView, QStringLiteral("袜子破洞"));
    form->rightBarItemPress(nullptr);
    EXPECT_EQ(toasts(form->view().get()), QStringList{QStringLiteral("至少上传一张图片")});
    settle(1);

    form->openLocalPhoto();
    platform::PhotoPicker::openPickers().front()->chooseAll(
        {QStringLiteral("0.png"), QStringLiteral("1.png")});
    settle();
    // Two presses in a row must give one overlay and one request, so a press while the request is
    // open sends nothing more.
    form->rightBarItemPress(nullptr);
    form->rightBarItemPress(nullptr);
    EXPECT_EQ(overlays(form->view().get()), 1);
    ASSERT_TRUE(waitForRequests(QStringLiteral("/payback/apply")));
    // Delivers the delayed answer, after which the overlay must be gone and the success alert
    // shown.
    replied();
    EXPECT_EQ(overlays(form->view().get()), 0) << "the overlay goes with the answer";
    EXPECT_EQ(store.requests(QStringLiteral("/payback/apply")).size(), 1u) << "sent once";
    const RecordedRequest sent = store.lastRequest(QStringLiteral("/payback/apply"));
    EXPECT_EQ(sent.field(QStringLiteral("reason")), QStringLiteral("袜子破洞"));
    EXPECT_EQ(sent.field(QStringLiteral("description")), QStringLiteral("袜子破洞"));
    EXPECT_EQ(sent.field(QStringLiteral("allPrice")), QStringLiteral("59.90"));
    EXPECT_EQ(sent.field(QStringLiteral("applyType")), QStringLiteral("1"));
    EXPECT_EQ(sent.field(QStringLiteral("mobilephone")), QStringLiteral("13800138000"));
    // Only parts with a file name are uploaded photos; the two chosen pictures give two.
    int files = 0;
    for (const auto &part : sent.parts) files += part.fileName.isEmpty() ? 0 : 1;
    EXPECT_EQ(files, 2);
    EXPECT_EQ(alertMessages(), QStringList{QStringLiteral("申请成功")});
    EXPECT_TRUE(recordedAnalytics().contains(QStringLiteral("Return_to_apply_for_sending")));
}

// The grid is one row of cells side = 375 / 4 - 15 = 78.75 high plus 10, so 88.75, then twice
// that, 177.5, once a fourth photo wraps. With three photos the add button sits at x = 15 + 3 *
// 89.75 = 284.25. At four it moves to the second row at (10, 316.75), and at eight it is hidden.
TEST_F(RefundFormsTest, TheGridGrowsToTwoRowsAtFourAndTheAddButtonGoesAtEight)
{
    const auto form = openForm<RPAfterServiceViewController>();
    const double side = 375 / 4.0 - 15;
    const struct {
        int total;
        double gridHeight;
        QPointF button;  // none when hidden
        bool hidden;
    } steps[] = {{3, side + 10, QPointF(15 + 3 * (375 / 4.0 - 4), 228), false},
                 {4, 2 * (side + 10), QPointF(10, 375 / 4.0 + 223), false},
                 {8, 2 * (side + 10), QPointF(), true}};
    // chosen carries on across steps, so each pick adds only the new names (three, then one, then
    // four) and the counts grow by appending.
    int chosen = 0;
    for (const auto &step : steps) {
        SCOPED_TRACE(step.total);
        QStringList names;
        for (; chosen < step.total; ++chosen) names.append(QStringLiteral("%1.png").arg(chosen));
        form->openLocalPhoto();
        platform::PhotoPicker::openPickers().front()->chooseAll(names);
        settle();
        EXPECT_EQ(form->assets.count(), step.total);
        EXPECT_EQ(form->collectionView->height(), step.gridHeight);
        EXPECT_EQ(form->btn->isHidden(), step.hidden);
        if (!step.hidden) {
            EXPECT_EQ(form->btn->frame().topLeft(), step.button);
        }
    }
    screenshot(QStringLiteral("RPAfterServiceViewController"));
}

// Pure layout with no form: only the last photo frame is checked, and only when there are photos,
// so photoFrame is never asked for index -1. With no photos the add button takes the first slot.
TEST_F(RefundFormsTest, PhotoPanelPlacesPhotosAndTheAddButtonByScreenWidth)
{
    const struct {
        const char *name;
        double width;
        int photos;
        QRectF lastPhoto;
        QRectF addButton;
    } cases[] = {
        {"three on 375", 375, 3, QRectF(192, 10, 80, 80), QRectF(282, 10, 80, 80)},
        {"five on 320", 320, 5, QRectF(12, 102, 70, 70), QRectF(87, 102, 70, 70)},
        {"seven on 414", 414, 7, QRectF(217, 105, 80, 80), QRectF(317, 106, 80, 80)},
        {"none", 375, 0, QRectF(), QRectF(17, 10, 80, 80)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const RefundPhotoGrid grid(c.width);
        if (c.photos > 0) {
            EXPECT_EQ(grid.photoFrame(c.photos - 1), c.lastPhoto);
        }
        EXPECT_EQ(grid.addButtonFrame(c.photos), c.addButton);
    }
}

// The album photo comes back within 0.05 of its 3:1 ratio and no wider than the redraw box plus
// half a point of rounding.
TEST_F(RefundFormsTest, CancellingTheCameraTakesBackOnlyItsShots)
{
    const auto form = openForm<RPApplyforRefundViewController>();
    chooseFromAlbum(*form, {QStringLiteral("0.png")});
    ASSERT_EQ(form->imageContents.size(), 1u);
    const QSizeF box = RPApplyforRefundViewController::redrawBox();
    EXPECT_NEAR(
        form->imageContents[0]->image().size().width() / form->imageContents[0]->image().size().height(), 3.0,
        0.05)
        << "redrawn keeping its proportions";
    EXPECT_LE(form->imageContents[0]->image().size().width(), box.width() + 0.5);

    // Two camera shots raise the total to three while currentShots counts only those two.
    // Cancelling drops just the shots and dismisses the camera.
    form->choosePhotoSource();
    ASSERT_TRUE(tapAlertButton(QStringLiteral("拍照")));
    settle();
    ASSERT_EQ(form->presentedViewController(), form->camera.get());
    takeShots(*form, 2);
    EXPECT_EQ(form->imageContents.size(), 3u);
    EXPECT_EQ(form->currentShots.size(), 2u);
    form->cancelShots();
    settle();
    EXPECT_EQ(form->imageContents.size(), 1u) << "the album's photo stays";
    EXPECT_FALSE(form->presentedViewController());

    // Reopening the camera and finishing keeps the new shots next to the album photo and marks the
    // request's photos as changed.
    form->openCamera();
    settle();
    takeShots(*form, 2);
    form->finishShots();
    settle();
    EXPECT_EQ(form->imageContents.size(), 3u);
    EXPECT_TRUE(form->request.photosChanged);
    screenshot(QStringLiteral("RPApplyforRefundViewController"));
}

// At eight photos the add button is hidden, and choosing the camera shows the limit notice instead
// of presenting it.
TEST_F(RefundFormsTest, EightPhotosRefuseMoreAndThePreviewDeletesThePhotoItShows)
{
    const auto form = openForm<RPApplyforRefundViewController>();
    QStringList eight;
    for (int i = 0; i < 8; ++i) eight.append(QStringLiteral("%1.png").arg(i));
    chooseFromAlbum(*form, eight);
    ASSERT_EQ(form->imageContents.size(), 8u);
    EXPECT_TRUE(form->addButton->isHidden());
    form->choosePhotoSource();
    ASSERT_TRUE(tapAlertButton(QStringLiteral("拍照")));
    settle();
    EXPECT_EQ(toasts(form->view().get()), QStringList{QStringLiteral("最多只能选择8张")});
    EXPECT_FALSE(form->presentedViewController());
    settle(1);  // the notice goes

    // Tapping a photo opens a preview of that same image. Its right bar button deletes exactly
    // that photo, returns to the form and brings the add button back at the grid's slot for seven
    // photos on a 375-wide screen.
    const auto second = form->imageContents[1];
    ASSERT_TRUE(tap(second.get()));
    settle();
    const auto preview = std::dynamic_pointer_cast<RPCheckPhotoViewController>(top());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->photoView->image().size(), second->image().size());
    preview->rightBarItemPress(nullptr);
    settle();
    EXPECT_EQ(top(), form);
    EXPECT_EQ(form->imageContents.size(), 7u);
    EXPECT_EQ(std::count(form->imageContents.begin(), form->imageContents.end(), second), 0);
    EXPECT_FALSE(form->addButton->isHidden());
    EXPECT_EQ(form->addButton->frame(), RefundPhotoGrid(375).addButtonFrame(7));
}

TEST_F(RefundFormsTest, ThePickerShowsEachLineAndItsButtonOpensTheApplicationForIt)
{
    // The stub stands in for the apply scene so the inputs it is opened with can be read back.
    SceneStub<ApplyFromSaleScene>::registerStub();
    std::vector<std::shared_ptr<RPIndentDetailsEntity>> lines;
    // Line i has product "10i", hash "hi", count i and total "(10i).5", so the second line carries
    // 102, h2, 2 and 20.50.
    for (int i = 1; i <= 3; ++i) {
        lines.push_back(
            std::make_shared<RPIndentDetailsEntity>(RPIndentDetailsEntity::indentDetailsModelWithDic(
                Value::Object{{QStringLiteral("orderId"), 501},
                              {QStringLiteral("productId"), QStringLiteral("10%1").arg(i)},
                              {QStringLiteral("skuHash"), QStringLiteral("h%1").arg(i)},
                              {QStringLiteral("title"), QStringLiteral("商品%1").arg(i)},
                              {QStringLiteral("count"), i},
                              {QStringLiteral("marketPrice"), QStringLiteral("10")},
                              {QStringLiteral("allPrice"), QStringLiteral("%1.5").arg(10 * i)}})));
    }
    auto picker = std::make_shared<RPOmbrelTableViewController>();
    picker->takeInputs(OmbrelTableScene{lines, QStringLiteral("13800138000")});
    push(picker);
    // All three lines are shown, each row 78 high.
    ASSERT_EQ(picker->tableView->numberOfRows(0), 3);
    EXPECT_EQ(picker->tableView->rectForRow({0, 2}).height(), 78);
    const auto row = std::dynamic_pointer_cast<RPMyShopTableViewCell>(picker->tableView->cellForRow({0, 1}));
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->putInBtn->isHidden());
    EXPECT_TRUE(row->lineView->isHidden());
    // The shown price is the market price, formatted with two decimals.
    EXPECT_EQ(row->shopPrice->text(), QStringLiteral("￥10.00"));
    // Tapping the second row's button opens the apply scene with that line's fields. The numeric
    // order id arrives as "501", the total as 2050 fen and the count as the string "2", and the
    // phone is the one given to takeInputs.
    ASSERT_TRUE(tap(row->putInBtn.get()));
    settle();
    const auto entry = std::dynamic_pointer_cast<SceneStub<ApplyFromSaleScene>>(top());
    ASSERT_TRUE(entry && entry->inputs);
    EXPECT_EQ(entry->inputs->orderId, QStringLiteral("501"));
    EXPECT_EQ(entry->inputs->productId, QStringLiteral("102"));
    EXPECT_EQ(entry->inputs->skuHash, QStringLiteral("h2"));
    EXPECT_EQ(entry->inputs->allPrice, platform::Money::ofFen(2050));
    EXPECT_EQ(entry->inputs->countStr, QStringLiteral("2"));
    EXPECT_EQ(entry->inputs->telPhone, QStringLiteral("13800138000"));
}

// Both ways of claiming a line hand on its total to the fen, also where a single-precision float no
// longer holds every fen.
TEST_F(RefundFormsTest, ThePickerHandsOnTheLinesTotalToTheFen)
{
    // The total 167772.18 must reach both targets as exactly 16777218 fen.
    SceneStub<ApplyFromSaleScene>::registerStub();
    const auto line =
        std::make_shared<RPIndentDetailsEntity>(RPIndentDetailsEntity::indentDetailsModelWithDic(
            Value::Object{{QStringLiteral("orderId"), 501},
                          {QStringLiteral("productId"), QStringLiteral("101")},
                          {QStringLiteral("count"), 1},
                          {QStringLiteral("allPrice"), QStringLiteral("167772.18")}}));
    auto picker = std::make_shared<RPOmbrelTableViewController>();
    picker->takeInputs(OmbrelTableScene{{line}, QStringLiteral("13800138000")});
    push(picker);
    const auto row = std::dynamic_pointer_cast<RPMyShopTableViewCell>(picker->tableView->cellForRow({0, 0}));
    ASSERT_TRUE(row);
    ASSERT_TRUE(tap(row->putInBtn.get()));
    settle();
    const auto entry = std::dynamic_pointer_cast<SceneStub<ApplyFromSaleScene>>(top());
    ASSERT_TRUE(entry && entry->inputs);
    EXPECT_EQ(entry->inputs->allPrice, platform::Money::ofFen(16777218));

    // The second way selects the row first and then calls rejectPro, which opens the after-service
    // form directly with the total in its allPrice.
    picker->row = 0;
    picker->rejectPro();
    settle();
    const auto form = std::dynamic_pointer_cast<RPAfterServiceViewController>(top());
    ASSERT_TRUE(form);
    EXPECT_EQ(form->allPrice, platform::Money::ofFen(16777218));
}

}  // namespace

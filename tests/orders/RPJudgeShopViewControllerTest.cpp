#include "orders/RPJudgeShopViewController.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "platform/media/Image.h"
#include "platform/media/PhotoPicker.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/EditableTextView.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Label.h"
#include "platform/ui/PhotoBrowser.h"
#include "platform/ui/TableView.h"

#include "ui/base/RPCloseCameraViewController.h"
#include "ui/base/UIColorHex.h"

#include "orders/OrderReplies.h"
#include "orders/OrdersFixture.h"
#include "orders/RPEvaluateCommodityTableViewCell.h"
#include "orders/RPEvaluateTableViewController.h"
#include "orders/RPJudgeShopTextView.h"
#include "orders/RPShopAssessViewController.h"

#include "support/Gestures.h"

using platform::IndexPath;
using platform::Value;
using namespace orderreplies;

namespace {

class ReviewScreensTest : public OrdersFixture {
protected:
    // The review of one bought item, presented over the personal centre.
    std::shared_ptr<RPJudgeShopViewController> presentReview()
    {
        RPMyIndentEntity item = RPMyIndentEntity::myIndentEntityWithDic(line(1001, QStringLiteral("59.00")));
        auto review = std::make_shared<RPJudgeShopViewController>(item);
        root->presentViewController(review, false);
        settle();
        return review;
    }

    static void type(platform::EditableTextView &box, const QString &text)
    {
        box.becomeFirstResponder();
        // An ASSERT here only leaves this helper, so the calling test carries on after a failed
        // insert.
        ASSERT_TRUE(box.insertText(text));
    }

    static std::shared_ptr<RPEvaluateCommodityTableViewCell> lineRow(RPEvaluateTableViewController &list,
                                                                     int row)
    {
        // Scrolling and laying out first puts the row on screen before its cell is asked for.
        list.tableView->scrollToRow(IndexPath{0, row}, platform::TableView::ScrollPosition::Top, false);
        list.tableView->layoutIfNeeded();
        return std::dynamic_pointer_cast<RPEvaluateCommodityTableViewCell>(
            list.tableView->cellForRow(IndexPath{0, row}));
    }
};

// Stars, text and photos go up in one upload; photos keep their shape and at most four are taken.
TEST_F(ReviewScreensTest, OneItemGoesUpWithItsStarsTextAndPhotos)
{
    store.route(QStringLiteral("/product/comment/add/v3"), success());
    const auto review = presentReview();
    // There is no level and no text yet, so the notice shows on the text box and nothing reaches
    // the route.
    review->submit();
    EXPECT_EQ(toasts(review->textBox.get()), QStringList{QStringLiteral("请选择评分和填写评论内容")});
    EXPECT_TRUE(store.requests(QStringLiteral("/product/comment/add/v3")).empty());

    review->changeLevel(4);
    type(*review->textBox->textView, QStringLiteral("很合身"));
    // These are a 2:1 photo, a 1:3 photo and three small ones; the fifth, 30 by 30, is the one
    // refused.
    for (const QSize size :
         {QSize(1600, 800), QSize(300, 900), QSize(10, 10), QSize(20, 20), QSize(30, 30)}) {
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(Qt::darkCyan);
        review->addPhoto(platform::Image(photo));
    }
    ASSERT_EQ(review->assets.size(), 4u) << "a fifth photo is not taken";
    const QSize wide = review->assets[0].pixels().size();
    // The 1600 by 800 photo must come back at most 375 wide and still about 2:1; for example, 375
    // by 188 gives 1.995, which is inside the 0.02 allowed.
    EXPECT_LE(wide.width(), 375);
    EXPECT_NEAR(double(wide.width()) / wide.height(), 2.0, 0.02) << "scaled keeping its shape";
    const QSize tall = review->assets[1].pixels().size();
    EXPECT_NEAR(double(tall.width()) / tall.height(), 1.0 / 3, 0.02);

    // Removing index 3, the 20 by 20 photo, leaves three, so three imageUrl parts are expected
    // below.
    review->removePhoto(3);
    review->submit();
    settle();
    const RecordedRequest sent = store.lastRequest(QStringLiteral("/product/comment/add/v3"));
    EXPECT_EQ(sent.field(QStringLiteral("content")), QStringLiteral("很合身"));
    EXPECT_EQ(sent.field(QStringLiteral("level")), QStringLiteral("4"));
    EXPECT_EQ(sent.field(QStringLiteral("productId")), QStringLiteral("1001"));
    EXPECT_EQ(sent.field(QStringLiteral("skuHash")), QStringLiteral("h1001"));
    int photos = 0;
    // Only parts named imageUrl are counted, and each must decode as an image.
    for (const RecordedRequest::Part &part : sent.parts) {
        if (part.name != QLatin1String("imageUrl")) continue;
        ++photos;
        EXPECT_FALSE(QImage::fromData(part.data).isNull());
    }
    EXPECT_EQ(photos, 3);
    // settle(1) moves past the delayed close; without it the review would still be presented.
    settle(1);
    EXPECT_FALSE(root->presentedViewController()) << "closed a second after the store took it";
}

// Each line of an order is reviewed on its own; what was typed for the others stays when one is
// accepted and leaves the list.
TEST_F(ReviewScreensTest, ThePerOrderReviewKeepsEachLinesDraft)
{
    // An order detail in state 2 with three lines feeds the list, and each accepted line goes to
    // /product/comment/add as JSON, unlike the multipart upload of the single review.
    store.route(
        QStringLiteral("/order/detail"),
        detail(2, Value::Array{line(1001, QStringLiteral("59.00")), line(1002, QStringLiteral("29.00")),
                               line(1052, QStringLiteral("35.00"))}));
    store.route(QStringLiteral("/product/comment/add"), success());
    const auto screen =
        open(std::make_shared<RPShopAssessViewController>(QStringLiteral("7"), QStringLiteral("1")));
    RPEvaluateTableViewController &list = *screen->list;
    ASSERT_EQ(list.lines().size(), 3u);
    screenshot(QStringLiteral("RPShopAssessViewController"));

    // Drafts go into rows 0 and 2 while row 1 is left empty and submitted, which must send
    // nothing.
    type(*lineRow(list, 0)->evaluateTextView, QStringLiteral("第一件的草稿"));
    type(*lineRow(list, 2)->evaluateTextView, QStringLiteral("第三件的草稿"));
    lineRow(list, 1)->evaluateBtn->sendActions();
    settle();
    EXPECT_TRUE(store.requests(QStringLiteral("/product/comment/add")).empty())
        << "an empty review is not sent";

    type(*lineRow(list, 1)->evaluateTextView, QStringLiteral("第二件不错"));
    lineRow(list, 1)->evaluateBtn->sendActions();
    settle();
    const RecordedRequest sent = store.lastRequest(QStringLiteral("/product/comment/add"));
    ASSERT_TRUE(sent.json);
    EXPECT_EQ((*sent.json)[QStringLiteral("productId")].text(), QStringLiteral("1002"));
    EXPECT_EQ((*sent.json)[QStringLiteral("content")].text(), QStringLiteral("第二件不错"));

    // With 1002 gone, the third line moves up to row 1 and its draft moves with it, so drafts
    // follow the line, not the row index.
    ASSERT_EQ(list.lines().size(), 2u);
    EXPECT_EQ(lineRow(list, 0)->evaluateTextView->text(), QStringLiteral("第一件的草稿"));
    EXPECT_EQ(lineRow(list, 1)->evaluateTextView->text(), QStringLiteral("第三件的草稿"));

    // Row 1 now holds the third line and sends its draft; then row 0, the first line, empties the
    // list.
    lineRow(list, 1)->evaluateBtn->sendActions();
    settle();
    const RecordedRequest third = store.lastRequest(QStringLiteral("/product/comment/add"));
    ASSERT_TRUE(third.json);
    EXPECT_EQ((*third.json)[QStringLiteral("content")].text(), QStringLiteral("第三件的草稿"));
    lineRow(list, 0)->evaluateBtn->sendActions();
    settle();
    EXPECT_TRUE(list.lines().empty());
    // The screen is still on top right after the last send, because it only goes back after a
    // delay.
    EXPECT_EQ(top(), screen);
    settle(1);
    EXPECT_EQ(top(), root) << "nothing left to review, the screen goes back";
}

// Photos come from the album through the picker, a tapped photo opens in a browser that can delete it,
// and a camera that cannot be used says so instead of opening.
TEST_F(ReviewScreensTest, PhotosComeFromThePickerAndTheBrowserDeletesThem)
{
    // The photo library folder is pointed at a temporary album holding one 640 by 480 picture, and
    // the scope guard puts both folders back even when an ASSERT ends the test early.
    QTemporaryDir album;
    QImage beach(640, 480, QImage::Format_RGB32);
    beach.fill(QColor(250, 180, 60));
    ASSERT_TRUE(beach.save(QDir(album.path()).filePath(QStringLiteral("beach.jpg"))));
    using Source = platform::PhotoPicker::Source;
    const QString library = platform::PhotoPicker::folder(Source::PhotoLibrary);
    const QString camera = platform::PhotoPicker::folder(Source::Camera);
    const auto restore = qScopeGuard([&] {
        platform::PhotoPicker::setFolder(Source::PhotoLibrary, library);
        platform::PhotoPicker::setFolder(Source::Camera, camera);
    });
    platform::PhotoPicker::setFolder(Source::PhotoLibrary, album.path());
    // An empty camera folder makes the camera unusable, which is what the last part checks.
    platform::PhotoPicker::setFolder(Source::Camera, QString());
    const auto review = presentReview();

    ASSERT_TRUE(tap(review->addButton.get()));
    ASSERT_TRUE(tapChoiceButton(QStringLiteral("选择照片")));
    settle();
    ASSERT_EQ(platform::PhotoPicker::openPickers().size(), 1u);
    platform::PhotoPicker::openPickers().front()->choose(QStringLiteral("beach.jpg"));
    settle();
    ASSERT_EQ(review->assets.size(), 1u);
    // The chosen photo lands in both assets and pictureData, and the delete below must empty both.
    EXPECT_EQ(review->pictureData.size(), 1);

    review->collectionView->layoutIfNeeded();
    ASSERT_TRUE(tap(review->collectionView->cellForItem(IndexPath{0, 0}).get()));
    settle();
    auto *const browser = dynamic_cast<platform::PhotoBrowser *>(review->presentedViewController());
    ASSERT_TRUE(browser);
    // Deleting from the browser removes the photo from both lists and dismisses the browser.
    browser->deleteButton()->sendActions();
    settle();
    EXPECT_TRUE(review->assets.empty());
    EXPECT_TRUE(review->pictureData.isEmpty());
    EXPECT_FALSE(review->presentedViewController());

    ASSERT_TRUE(tap(review->addButton.get()));
    ASSERT_TRUE(tapChoiceButton(QStringLiteral("相机")));
    settle();
    // Choosing the camera presents a refusal screen in its refused state instead of a picker.
    auto *const refused = dynamic_cast<RPCloseCameraViewController *>(review->presentedViewController());
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->state, RPCloseCameraViewController::kCameraRefused);
}

// The text stops at 200 characters: a Chinese composition committed past them is cut back, with the
// counter in red and a notice.
TEST_F(ReviewScreensTest, TheTextIsCutBackTo200)
{
    const auto review = presentReview();
    platform::EditableTextView &box = *review->textBox->textView;
    // 199 characters of Latin text leave room for exactly one more, as the counter shows.
    type(box, QString(199, QLatin1Char('a')));
    EXPECT_EQ(review->textBox->characterLabel->text(), QStringLiteral("199/200"));

    platform::Keyboard::shared().setPrimaryLanguage(QLatin1String(platform::Keyboard::kSimplifiedChinese));
    // The marked text "hao" is a composition still in progress; committing "好的" adds two
    // characters to 199, one over the limit, so the result is cut back to 200.
    box.setMarkedText(QStringLiteral("hao"));
    ASSERT_TRUE(box.insertText(QStringLiteral("好的")));
    EXPECT_EQ(box.text().size(), 200) << "committed, the text is cut";
    EXPECT_EQ(review->textBox->characterLabel->textColor(),
              UIColorHex::colorWithCSS(QStringLiteral("#f84e4e")));
    EXPECT_EQ(toasts(review->textBox.get()), QStringList{QStringLiteral("超过限制输入200个字符")});
    // The keyboard language is shared, so it is reset for the tests that follow.
    platform::Keyboard::shared().setPrimaryLanguage(QString());
}

}  // namespace

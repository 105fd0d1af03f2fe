#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "platform/foundation/UserDefaults.h"
#include "platform/media/PhotoPicker.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PickerView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include "ui/base/RPTabBarV.h"

#include "ui/shared/RPAddressListEntity.h"

#include "account/RPAddressAddTableViewController.h"
#include "account/RPAddressListFootView.h"
#include "account/RPAdressAddAddressTableViewCell.h"
#include "account/RPAdressAddBaseTableViewCell.h"
#include "account/RPAdressListTableViewCell.h"
#include "account/RPAdressListViewController.h"
#include "account/RPLoginView.h"
#include "account/RPLoginViewController.h"
#include "account/RPMyFavourViewController.h"
#include "account/RPMyInfoHeaderView.h"
#include "account/RPMyInfoNameView.h"
#include "account/RPMyInfoTableView.h"
#include "account/RPMyInfoViewController.h"
#include "account/RPMyInformationTableViewController.h"
#include "account/RPMyMessageTableViewController.h"
#include "account/RPMyNewsDailyTableView.h"
#include "account/RPMyWaresCollectionView.h"

#include "app/RPStartViewController.h"

#include "Accounts.h"
#include "LaunchedClientTest.h"

using platform::IndexPath;

namespace {

// The demo shopper's own records against the local store: logs in, edits the profile and its avatar,
// keeps the address book, reads the messages and the favourites, with a picture of each screen.
class ShopperRecordsE2ETest : public LaunchedClientTest {
protected:
    template <class Screen>
    std::shared_ptr<Screen> settled()
    {
        advance(0.4);
        EXPECT_TRUE(waitForReplies());
        advance(0.4);
        return std::dynamic_pointer_cast<Screen>(top());
    }

    // Waits until the picture at `address` is in the loader's hands, so the screens show it.
    void waitForPicture(const QString &address) { waitForPictures({address}); }

    void type(platform::TextField &field, const QString &text)
    {
        field.becomeFirstResponder();
        for (const QChar c : text) field.insertText(QString(c));
    }

    std::shared_ptr<RPBaseTabBarC> tabFrame;
};

TEST_F(ShopperRecordsE2ETest, TheDemoShopperEditsTheProfileAndKeepsAddresses)
{
    QTemporaryDir photos;
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(250, 180, 60));
    ASSERT_TRUE(photo.save(QDir(photos.path()).filePath(QStringLiteral("beach.jpg"))));
    platform::PhotoPicker::setFolder(platform::PhotoPicker::Source::PhotoLibrary, photos.path());

    advance(RPStartViewController::kHoldDuration);
    tabFrame = std::dynamic_pointer_cast<RPBaseTabBarC>(window().rootViewController());
    ASSERT_TRUE(tabFrame);
    ASSERT_TRUE(tap(tabFrame->tabbarView->tabs[RPTabBarV::kMyTag].get()));
    const auto centre = std::dynamic_pointer_cast<RPMyInfoViewController>(top());
    ASSERT_TRUE(centre);
    RPMyInfoHeaderView &header = *centre->infotableView->infoHeaderView;

    // Log in as the demo shopper.
    ASSERT_TRUE(tap(header.baseImageView.get()));
    const auto login = settled<RPLoginViewController>();
    ASSERT_TRUE(login);
    type(*login->loginView()->ruvanIDTextFild, QString::fromLatin1(Accounts::kDemoPhone));
    type(*login->loginView()->passWordTextFild, QString::fromLatin1(Accounts::kDemoPassword));
    ASSERT_TRUE(tap(login->loginView()->loginBtn.get()));
    ASSERT_EQ(settled<RPMyInfoViewController>(), centre);
    ASSERT_TRUE(pumpUntil([&] { return header.nameLabel->text() == QStringLiteral("如梵小铺"); }));

    // The profile: a new nickname and a photo from the library.
    ASSERT_TRUE(tap(header.baseImageView.get()));
    const auto profile = settled<RPMyInformationTableViewController>();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->genderLabel->text(), "女");
    EXPECT_EQ(profile->birthdayLabel->text(), "1996年5月20日");
    waitForPicture(profile->netWorkImgUrl);
    expectPicture(QStringLiteral("RPMyInformationTableViewController"));
    platform::TextField &name = *profile->nameTextView->nameTF;
    name.becomeFirstResponder();
    while (!name.text().isEmpty()) name.deleteBackward();
    type(name, QStringLiteral("小梵"));
    ASSERT_TRUE(tap(profile->nameTextView->imageBtn.get()));
    ASSERT_TRUE(tapAlertButton(QStringLiteral("从手机相册获取")));
    advance(0.4);
    ASSERT_EQ(platform::PhotoPicker::openPickers().size(), 1u);
    platform::PhotoPicker::openPickers().front()->choose(QStringLiteral("beach.jpg"));
    ASSERT_TRUE(tap(profile->rightItem.get()));
    ASSERT_TRUE(pumpUntil([&] { return waitForReplies(100) && !profile->result.isEmpty(); }, 10000));
    ASSERT_TRUE(waitForReplies());
    advance(1.5);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(top(), centre) << alertMessages().join(" ").toStdString();
    ASSERT_TRUE(pumpUntil([&] { return header.nameLabel->text() == QStringLiteral("小梵"); }));
    EXPECT_TRUE(centre->imageUrl.contains(QStringLiteral("/images/upload-")))
        << centre->imageUrl.toStdString();

    // The address book from the profile: a new address, then another made the default.
    ASSERT_TRUE(tap(header.baseImageView.get()));
    const auto again = settled<RPMyInformationTableViewController>();
    ASSERT_TRUE(again);
    again->chooseEdit(4);
    const auto list = settled<RPAdressListViewController>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->addressContents.size(), 2u);
    expectPicture(QStringLiteral("RPAdressListViewController"));
    const auto footer = std::static_pointer_cast<RPAddressListFootView>(list->tableView->tableFooterView());
    footer->addAddressAction();
    const auto form = settled<RPAddressAddTableViewController>();
    ASSERT_TRUE(form);
    const auto row = [&](int index) {
        return std::static_pointer_cast<RPAdressAddBaseTableViewCell>(
            form->tableView->cellForRow(IndexPath{0, index}));
    };
    type(*row(0)->textField, QStringLiteral("王小二"));
    type(*row(1)->textField, QStringLiteral("13912345678"));
    const auto area = std::static_pointer_cast<RPAdressAddAddressTableViewCell>(row(2));
    area->textField->becomeFirstResponder();
    area->pickView->settleOnRow(1, 0);
    area->pickView->settleOnRow(3, 2);
    type(*row(3)->textField, QStringLiteral("南京路100号"));
    expectPicture(QStringLiteral("RPAddressAddTableViewController"));
    ASSERT_TRUE(tap(form->rightItem.get()));
    ASSERT_TRUE(waitForReplies());
    ASSERT_EQ(alertMessages(), QStringList{QStringLiteral("地址添加成功")});
    ASSERT_TRUE(tapAlertButton(QStringLiteral("确认")));
    ASSERT_EQ(settled<RPAdressListViewController>(), list);
    ASSERT_EQ(list->addressContents.size(), 3u);
    EXPECT_EQ(list->addressContents[0]->userName, "王小二");
    EXPECT_EQ(list->addressContents[0]->isDefault, "1");
    EXPECT_EQ(list->addressContents[0]->province, "天津市");

    const QString other = list->addressContents[2]->addressId;
    list->tableView->layoutIfNeeded();
    const auto lastRow =
        std::static_pointer_cast<RPAdressListTableViewCell>(list->tableView->cellForRow(IndexPath{0, 2}));
    ASSERT_TRUE(tap(lastRow->addressBtn.get()));
    advance(0.4);
    ASSERT_TRUE(waitForReplies());
    advance(0.4);
    ASSERT_TRUE(waitForReplies());
    EXPECT_EQ(list->addressContents[0]->addressId, other);
    EXPECT_EQ(list->addressContents[0]->isDefault, "1");
    expectPicture(QStringLiteral("RPAdressListViewController-default"));

    // Messages and favourites from the personal centre.
    shownNavigation(*tabFrame)->popToRootViewController(false);
    ASSERT_TRUE(waitForReplies());
    ASSERT_TRUE(tap(centre->messageBtn.get()));
    const auto messages = settled<RPMyMessageTableViewController>();
    ASSERT_TRUE(messages);
    EXPECT_EQ(messages->tableView->numberOfRows(0), 3) << "the store's welcome, and nothing else yet";
    expectPicture(QStringLiteral("RPMyMessageTableViewController"));

    shownNavigation(*tabFrame)->popToRootViewController(false);
    ASSERT_TRUE(waitForReplies());
    ASSERT_TRUE(tap(centre->infotableView->myInfoTableView->cellForRow(IndexPath{1, 1}).get()));
    const auto favourites = settled<RPMyFavourViewController>();
    ASSERT_TRUE(favourites);
    EXPECT_EQ(favourites->waresCollView->waresCollectionView->numberOfItems(0), 20);
    for (const auto &liked : favourites->waresCollView->pages.list.records()) waitForPicture(liked->imageUrl);
    expectPicture(QStringLiteral("RPMyFavourViewController"));
    ASSERT_TRUE(tap(favourites->rightBtn.get()));
    for (const auto &liked : favourites->newsDailyTabelView->pages.list.records())
        waitForPicture(liked->imageUrl);
    expectPicture(QStringLiteral("RPMyFavourViewController-reports"));
}

}  // namespace

/*
 * Runs the demo shopper's records walk as one test that keeps the logged-in personal centre and
 * its header from the login to the end, so every later step comes back to that same screen and
 * reads its labels. A solid-colour photo is written to a temporary folder, which is set as the
 * photo library before launch; the avatar step picks it by typing its file name into the picker.
 * Each screen is waited on until its data and pictures are in, then pictured with expectPicture.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "platform/media/PhotoPicker.h"
#include "platform/ui/ActionSheet.h"
#include "platform/ui/Button.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"

#include "ui/base/RPTabBarV.h"

#include "ui/shared/records/RPAddressListEntity.h"

#include "account/RPAdressListTableViewCell.h"
#include "account/RPAdressListViewController.h"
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

#include "LaunchedClientTest.h"
#include "accounts/Accounts.h"

using platform::IndexPath;

namespace {

// The demo shopper's own records against the local store: logs in, types a new nickname and picks an
// avatar for the profile, makes another address the default, reads the messages and the favourites,
// with a picture of each screen.
class ShopperRecordsE2ETest : public LaunchedClientTest {
protected:
    // Waits until the picture at `address` is in the loader's hands, so the screens show it.
    void waitForPicture(const QString &address) { waitForPictures({address}); }
};

TEST_F(ShopperRecordsE2ETest, TheDemoShopperRenamesTheProfileAndKeepsAddressesMessagesAndFavourites)
{
    // The folder must outlive the avatar pick, because QTemporaryDir removes its files when it is
    // destroyed at the end of the test.
    QTemporaryDir photos;
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(250, 180, 60));
    // The test stops here if the image can't be written, since picking beach.jpg by name later
    // would then find nothing.
    ASSERT_TRUE(photo.save(QDir(photos.path()).filePath(QStringLiteral("beach.jpg"))));
    platform::PhotoPicker::setFolder(platform::PhotoPicker::Source::PhotoLibrary, photos.path());

    advance(RPStartViewController::kHoldDuration);
    logInFromThePersonalCentre();
    const auto centre = std::dynamic_pointer_cast<RPMyInfoViewController>(top());
    ASSERT_TRUE(centre);
    RPMyInfoHeaderView &header = *centre->infotableView->infoHeaderView;
    // The header shows the stored nickname only once the login's replies are in, so it is polled
    // rather than read once.
    ASSERT_TRUE(pumpUntil([&] { return header.nameLabel->text() == QStringLiteral("如梵小铺"); }));

    // The profile: a new nickname typed over the old one, and a photo from the library.
    ASSERT_TRUE(hands().click(header.baseImageView.get()));
    const auto profile = settled<RPMyInformationTableViewController>();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->genderLabel->text(), "女");
    EXPECT_EQ(profile->birthdayLabel->text(), "1996年5月20日");
    waitForPicture(profile->netWorkImgUrl);
    expectPicture(QStringLiteral("RPMyInformationTableViewController"));
    // The field is focused and emptied before typing, so the nickname becomes exactly 小梵 rather
    // than having it appended to the old one.
    ASSERT_TRUE(hands().click(profile->nameTextView->nameTF.get()));
    ASSERT_TRUE(hands().clearField());
    ASSERT_TRUE(hands().type(QStringLiteral("小梵")));
    EXPECT_EQ(profile->nameTextView->nameTF->text(), QStringLiteral("小梵"));
    ASSERT_TRUE(hands().click(profile->nameTextView->imageBtn.get()));
    advance(platform::ActionSheet::kSlideDuration);
    ASSERT_TRUE(hands().clickChoice(QStringLiteral("从手机相册获取")));
    advance(0.4);
    // Exactly one picker must be open for the typed file name and Return to reach it.
    ASSERT_EQ(platform::PhotoPicker::openPickers().size(), 1u);
    ASSERT_TRUE(hands().type(QStringLiteral("beach.jpg")));
    ASSERT_TRUE(hands().press(Qt::Key_Return));
    ASSERT_TRUE(pumpUntil([] { return platform::PhotoPicker::openPickers().empty(); }));
    ASSERT_TRUE(hands().click(profile->rightItem.get()));
    // The save is done only when the replies are quiet and the screen's result has been set, with
    // a 10 s bound on the whole wait.
    ASSERT_TRUE(pumpUntil([&] { return waitForReplies(100) && !profile->result.isEmpty(); }, 10000));
    // Replies are waited for on both sides of the 1.5 s advance, so requests started during it are
    // finished too.
    ASSERT_TRUE(waitForReplies());
    advance(1.5);
    ASSERT_TRUE(waitForReplies());
    // If an alert keeps the profile screen on top, its messages are printed with the failure.
    EXPECT_EQ(top(), centre) << alertMessages().join(" ").toStdString();
    ASSERT_TRUE(pumpUntil([&] { return header.nameLabel->text() == QStringLiteral("小梵"); }));
    // The avatar address must now point at an upload the save made.
    EXPECT_TRUE(centre->imageUrl.contains(QStringLiteral("/images/upload-")))
        << centre->imageUrl.toStdString();

    // The address book from the profile: another address made the default.
    ASSERT_TRUE(hands().click(header.baseImageView.get()));
    const auto again = settled<RPMyInformationTableViewController>();
    ASSERT_TRUE(again);
    // The address book is opened through the edit view's child with tag 4.
    ASSERT_TRUE(hands().click(again->editView->viewWithTag(4)));
    const auto list = settled<RPAdressListViewController>();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->addressContents.size(), 2u);
    // The second address's id is kept before the click, because the list puts the new default
    // first.
    const QString other = list->addressContents[1]->addressId;
    const auto lastRow =
        std::static_pointer_cast<RPAdressListTableViewCell>(list->tableView->cellForRow(IndexPath{0, 1}));
    ASSERT_TRUE(hands().click(lastRow->addressBtn.get()));
    // Two settles give the change and the list's reload time to finish before its order is
    // checked.
    settle();
    settle();
    EXPECT_EQ(list->addressContents[0]->addressId, other);
    EXPECT_EQ(list->addressContents[0]->isDefault, "1");
    expectPicture(QStringLiteral("RPAdressListViewController-default"));

    // Messages and favourites from the personal centre.
    ASSERT_EQ(personalCentre(), centre);
    ASSERT_TRUE(hands().click(centre->messageBtn.get()));
    const auto messages = settled<RPMyMessageTableViewController>();
    ASSERT_TRUE(messages);
    EXPECT_EQ(messages->tableView->numberOfRows(0), 3) << "the store's welcome, and nothing else yet";
    expectPicture(QStringLiteral("RPMyMessageTableViewController"));

    ASSERT_EQ(personalCentre(), centre);
    // The favourites are opened from row 1 of section 1 of the centre's table.
    ASSERT_TRUE(hands().click(centre->infotableView->myInfoTableView->cellForRow(IndexPath{1, 1}).get()));
    const auto favourites = settled<RPMyFavourViewController>();
    ASSERT_TRUE(favourites);
    EXPECT_EQ(favourites->waresCollView->waresCollectionView->numberOfItems(0), 20);
    // Each liked product's picture is waited for, so the grid is pictured with all of them shown.
    for (const auto &liked : favourites->waresCollView->pages.list.records()) waitForPicture(liked->imageUrl);
    expectPicture(QStringLiteral("RPMyFavourViewController"));
    // The right button switches to the liked reports, whose pictures are waited for in the same
    // way.
    ASSERT_TRUE(hands().click(favourites->rightBtn.get()));
    for (const auto &liked : favourites->newsDailyTabelView->pages.list.records())
        waitForPicture(liked->imageUrl);
    expectPicture(QStringLiteral("RPMyFavourViewController-reports"));
}

}  // namespace

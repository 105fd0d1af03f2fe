/*
 * Drives PhotoPicker against two temporary folders that serve as the photo library and the camera,
 * and checks what each picker hands back through its completion. Before each test the fixture
 * points both sources at its folders. Afterwards it cancels any picker still open and clears the
 * camera folder. A library picker answers as soon as a file is chosen, while a camera picker
 * answers on a later dispatch turn, so the camera test drains the dispatch queue before reading
 * the result. A last test checks ImageCoding's fit and square-crop helpers.
 */
#include "platform/media/PhotoPicker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "platform/foundation/Dispatch.h"
#include "platform/media/ImageCoding.h"

using platform::Image;
using platform::PhotoPicker;

namespace {

class PhotoPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PhotoPicker::setFolder(PhotoPicker::Source::PhotoLibrary, library.path());
        PhotoPicker::setFolder(PhotoPicker::Source::Camera, camera.path());
    }
    void TearDown() override
    {
        // Cancelling every picker still listed keeps a dialog or pending shot from answering after
        // this fixture, and its `delivered`, are gone.
        for (const auto &picker : PhotoPicker::openPickers()) picker->cancel();
        // Clearing the camera folder leaves the Camera source with no folder for whatever runs
        // next.
        PhotoPicker::setFolder(PhotoPicker::Source::Camera, QString());
    }

    // ASSERT_TRUE inside a void helper only returns from the helper, so a failed save is recorded
    // but the calling test keeps going.
    static void write(const QTemporaryDir &dir, const QString &name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(QDir(dir.path()).filePath(name)));
    }

    // What a picker delivered: nothing yet, nothing (cancelled), or a picture.
    std::optional<std::optional<PhotoPicker::Picked>> delivered;
    // The completion stores its argument, so `delivered` tells "not answered" (empty outer
    // optional) apart from "answered with nothing" (empty inner optional).
    PhotoPicker::Completion keep()
    {
        return [this](const std::optional<PhotoPicker::Picked> &picked) { delivered = picked; };
    }

    QTemporaryDir library;
    QTemporaryDir camera;
};

TEST_F(PhotoPickerTest, TheLibraryDeliversThePickedFileWithItsSquareCrop)
{
    // The text file has a picture's extension but does not decode, so the second pick shows such a
    // file gets an answer of nothing rather than no answer.
    write(library, QStringLiteral("wide.png"), QSize(300, 100));
    QFile text(QDir(library.path()).filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    // With true here, the edited image is expected to be the square crop: a 300x100 picture keeps
    // its shorter side, giving 100x100, while `original` stays 300x100.
    const auto picker = PhotoPicker::present(PhotoPicker::Source::PhotoLibrary, true, keep());
    ASSERT_TRUE(picker);
    EXPECT_EQ(PhotoPicker::openPickers().size(), 1u);
    picker->choose(QStringLiteral("wide.png"));
    ASSERT_TRUE(delivered && *delivered);
    EXPECT_EQ((*delivered)->original.pixels().size(), QSize(300, 100));
    EXPECT_EQ((*delivered)->edited.pixels().size(), QSize(100, 100));
    EXPECT_TRUE(PhotoPicker::openPickers().empty());
    picker->cancel();  // answered already: nothing more

    delivered.reset();
    PhotoPicker::present(PhotoPicker::Source::PhotoLibrary, false, keep())
        ->choose(QStringLiteral("notes.png"));
    ASSERT_TRUE(delivered);
    EXPECT_FALSE(*delivered) << "no picture: nothing delivered";
}

TEST_F(PhotoPickerTest, TheCameraTakesTheFolderPicturesInTurnAndIsMissingWithoutAny)
{
    // The camera folder exists but holds no pictures, so the camera counts as unavailable and
    // present gives no picker; writing two pictures makes it available.
    EXPECT_FALSE(PhotoPicker::isSourceTypeAvailable(PhotoPicker::Source::Camera));
    EXPECT_FALSE(PhotoPicker::present(PhotoPicker::Source::Camera, false, keep()));
    write(camera, QStringLiteral("a.png"), QSize(10, 20));
    write(camera, QStringLiteral("b.png"), QSize(30, 20));
    ASSERT_TRUE(PhotoPicker::isSourceTypeAvailable(PhotoPicker::Source::Camera));

    QList<QSize> shots;
    // Three shots from two pictures: the first and third sizes match and differ from the second,
    // so pictures are handed out in turn and start over after the last.
    for (int i = 0; i < 3; ++i) {
        delivered.reset();
        ASSERT_TRUE(PhotoPicker::present(PhotoPicker::Source::Camera, false, keep()));
        EXPECT_FALSE(delivered) << "a shot arrives in a later turn";
        // The camera picker delivers its shot inside this queued work, not during present.
        platform::dispatch::drain();
        ASSERT_TRUE(delivered && *delivered);
        shots.append((*delivered)->original.pixels().size());
    }
    EXPECT_EQ(shots[0], shots[2]);
    EXPECT_NE(shots[0], shots[1]);
}

// The library opens over the phone's window and as large as it, not as a desktop dialog wider than the
// phone, with Qt's own texts in Chinese.
TEST_F(PhotoPickerTest, TheLibraryOpensInChineseOverThePhonesWindow)
{
    QWidget phone;
    phone.resize(375, 667);
    phone.show();
    phone.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&phone));

    const auto picker = PhotoPicker::present(PhotoPicker::Source::PhotoLibrary, false, keep());
    ASSERT_TRUE(picker);
    QFileDialog *dialog = nullptr;
    // present returns the picker, not its dialog, so the dialog is found among the visible
    // top-level widgets.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *shown = qobject_cast<QFileDialog *>(widget); shown && shown->isVisible()) dialog = shown;
    }
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->geometry(), phone.geometry());
    EXPECT_EQ(dialog->labelText(QFileDialog::LookIn), QStringLiteral("查找范围："));
    EXPECT_EQ(dialog->labelText(QFileDialog::FileName), QStringLiteral("文件名称(&N)："));
    EXPECT_EQ(dialog->labelText(QFileDialog::FileType), QStringLiteral("文件类型："));
    EXPECT_EQ(dialog->labelText(QFileDialog::Accept), QStringLiteral("打开(&O)"));
    EXPECT_EQ(dialog->labelText(QFileDialog::Reject), QStringLiteral("取消"));
    // Cancelling answers with an empty inner optional, the "cancelled" case.
    picker->cancel();
    EXPECT_TRUE(delivered && !*delivered);
}

TEST(ImageCodingTest, FittingKeepsTheShape)
{
    // 400x100 fitted into 200x200 scales by the smaller ratio, 200/400 = 0.5, giving 200x50 with
    // the shape kept.
    QImage wide(400, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    EXPECT_EQ(platform::imagecoding::scaledToFit(Image(wide), QSizeF(200, 200)).pixels().size(),
              QSize(200, 50));
    EXPECT_TRUE(platform::imagecoding::scaledToFit(Image(), QSizeF(10, 10)).isNull());
    // size() here is in units of the second constructor argument: 400x100 pixels at 2.0 is 200x50,
    // and the square crop keeps the shorter side, giving 50x50.
    EXPECT_EQ(platform::imagecoding::croppedToSquare(Image(wide, 2.0)).size(), QSizeF(50, 50));
}

}  // namespace

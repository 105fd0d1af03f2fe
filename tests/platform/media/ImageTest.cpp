/*
 * Checks platform::Image: finding a picture by name in a folder, decoding from bytes for a shown
 * size, and drawing into a painter. ImageFolderTest points the static folder at a temporary
 * directory and saves the pixel ratio. TearDown restores both, because they are process-wide state
 * that later tests see. put writes solid-colour files, so one pixel's colour shows which file was
 * read; the ImageTest cases use the shipped folder or data in memory.
 */
#include "platform/media/Image.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "support/PictureBytes.h"
#include "support/Printers.h"

using platform::Image;

namespace {

// Points the named lookup at a folder of its own for one test, and back afterwards.
class ImageFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved before any change, so TearDown can put back what the other tests expect.
        m_shipped = Image::folder();
        m_ratio = Image::pixelRatio();
        Image::setFolder(m_dir.path());
    }
    void TearDown() override
    {
        Image::setPixelRatio(m_ratio);
        Image::setFolder(m_shipped);
    }

    void put(const QString &file, QSize pixels, QColor colour = Qt::red)
    {
        QImage image(pixels, QImage::Format_ARGB32);
        image.fill(colour);
        // QImage::save picks the format from the file name's suffix when none is given.
        ASSERT_TRUE(image.save(m_dir.filePath(file)));
    }

    QTemporaryDir m_dir;
    QString m_shipped;
    double m_ratio = 0;
};

TEST_F(ImageFolderTest, NameFindsTheDoubleResolutionFileFirstWithOrWithoutTypeAndMark)
{
    // Red @2x and blue plain versions of one name, so the colour shows which one was used.
    put(QStringLiteral("cart@2x.png"), {50, 30}, Qt::red);
    put(QStringLiteral("cart.png"), {25, 15}, Qt::blue);
    put(QStringLiteral("plain.png"), {8, 6});
    put(QStringLiteral("photo@2x.jpg"), {40, 40});

    struct Case {
        QString name;
        double scale;
        QSizeF points;
    };
    const Case cases[] = {
        {QStringLiteral("cart"), 2, {25, 15}},
        {QStringLiteral("cart.png"), 2, {25, 15}},
        {QStringLiteral("cart@2x.png"), 2, {25, 15}},
        {QStringLiteral("cart@2x"), 2, {25, 15}},
        {QStringLiteral("plain"), 1, {8, 6}},
        {QStringLiteral("plain@2x.png"), 1, {8, 6}},  // only the plain file exists
        {QStringLiteral("photo.jpg"), 2, {20, 20}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const Image image = Image::named(c.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.scale(), c.scale);
        EXPECT_EQ(image.size(), c.points);
    }
    // named("cart") reads the red @2x file here, not the blue plain one.
    EXPECT_EQ(Image::named(QStringLiteral("cart")).pixels().pixelColor(0, 0), QColor(Qt::red));
}

// A name's type is only the first guess: a picture whose contents are of another type still shows.
TEST_F(ImageFolderTest, APictureNamedWithAnotherTypeIsReadByItsContents)
{
    QImage jpeg(QSize(40, 20), QImage::Format_RGB32);
    jpeg.fill(Qt::blue);
    // Saved as JPEG under a .png name here, and below as PNG under a .jpg name.
    ASSERT_TRUE(jpeg.save(m_dir.filePath(QStringLiteral("banner@2x.png")), "JPEG"));
    QImage png(QSize(30, 30), QImage::Format_ARGB32);
    png.fill(Qt::green);
    ASSERT_TRUE(png.save(m_dir.filePath(QStringLiteral("badge@2x.jpg")), "PNG"));

    struct Case {
        QString name;
        QSizeF points;
        QColor colour;
    };
    for (const Case &c : {Case{QStringLiteral("banner"), {20, 10}, Qt::blue},
                          Case{QStringLiteral("badge.jpg"), {15, 15}, Qt::green}}) {
        SCOPED_TRACE(c.name.toStdString());
        const Image image = Image::named(c.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.points);
        const QColor centre = image.pixels().pixelColor(image.pixels().rect().center());
        // JPEG is lossy, so the colours are compared within 8 per channel rather than exactly.
        EXPECT_NEAR(centre.blue(), c.colour.blue(), 8);
        EXPECT_NEAR(centre.green(), c.colour.green(), 8);
    }
}

TEST_F(ImageFolderTest, MissingOrWrongTypeGivesANullImage)
{
    put(QStringLiteral("photo@2x.jpg"), {4, 4});
    QFile broken(m_dir.filePath(QStringLiteral("broken.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    for (const QString &name :
         {QStringLiteral("absent"), QStringLiteral(""), QStringLiteral("photo"), QStringLiteral("broken")}) {
        SCOPED_TRACE(name.toStdString());
        const Image image = Image::named(name);
        EXPECT_TRUE(image.isNull());
        // A null image also reports an empty size.
        EXPECT_TRUE(image.size().isEmpty());
    }
}

TEST_F(ImageFolderTest, ChangingTheFolderForgetsWhatWasFound)
{
    put(QStringLiteral("logo.png"), {4, 4});
    ASSERT_FALSE(Image::named(QStringLiteral("logo")).isNull());
    QTemporaryDir other;
    // The lookup must not reuse what it found in the old folder, or logo would still be found.
    Image::setFolder(other.path());
    EXPECT_TRUE(Image::named(QStringLiteral("logo")).isNull());
}

// Shown at a size, a picture comes from the plain file when that has pixels enough, else from the
// "@2x" one scaled down while decoding; either way its size in points is the picture's.
TEST_F(ImageFolderTest, ANamedPictureShownAtASizeIsDecodedForIt)
{
    put(QStringLiteral("start@2x.png"), {750, 1334}, Qt::red);
    put(QStringLiteral("start.png"), {375, 667}, Qt::blue);
    struct Case {
        const char *name;
        QSizeF shown;
        QColor from;
    };
    // The plain file has 375×667 pixels. Shown sizes up to that come from it (blue), while 414×736
    // comes from the 750×1334 @2x file (red), decoded to exactly the shown pixels.
    for (const Case &c : {Case{"the plain file's size", {375, 667}, Qt::blue},
                          Case{"smaller than the plain file", {320, 568}, Qt::blue},
                          Case{"larger than the plain file", {414, 736}, Qt::red}}) {
        SCOPED_TRACE(c.name);
        const Image image = Image::named(QStringLiteral("start"), c.shown);
        EXPECT_EQ(QSizeF(image.pixels().size()), c.shown);
        EXPECT_EQ(image.size(), QSizeF(375, 667));
        EXPECT_EQ(image.pixels().pixelColor(0, 0), c.from);
    }
    // With no shown size, the @2x file still gives scale 2.
    EXPECT_EQ(Image::named(QStringLiteral("start")).scale(), 2.0);
}

// A picture found by name alone has the pixels its size in points takes on the screens' pixel ratio:
// from the plain file when that has pixels enough, else from the "@2x" one scaled down while decoding,
// and never more pixels than the file has.
TEST_F(ImageFolderTest, ANamedPictureIsDecodedForTheScreensPixelRatio)
{
    put(QStringLiteral("cart@2x.png"), {50, 30}, Qt::red);
    put(QStringLiteral("cart.png"), {25, 15}, Qt::blue);
    put(QStringLiteral("badge@2x.png"), {40, 20}, Qt::green);
    put(QStringLiteral("plain.png"), {8, 6}, Qt::yellow);
    struct Case {
        const char *name;
        double ratio;
        QString picture;
        QSize pixels;
        QColor from;
        QSizeF points;
    };
    // Pixels are points times the ratio, capped at what the file has. cart at ratio 3 asks for
    // 75×45, but the @2x file has only 50×30. badge at 1.5 asks for 20×10 × 1.5 = 30×15, taken
    // from the 40×20 @2x file.
    const Case cases[] = {
        {"one pixel per point, both files", 1, QStringLiteral("cart"), {25, 15}, Qt::blue, {25, 15}},
        {"one pixel per point, only @2x", 1, QStringLiteral("badge"), {20, 10}, Qt::green, {20, 10}},
        {"one pixel per point, only plain", 1, QStringLiteral("plain"), {8, 6}, Qt::yellow, {8, 6}},
        {"two pixels per point, both files", 2, QStringLiteral("cart"), {50, 30}, Qt::red, {25, 15}},
        {"two pixels per point, only @2x", 2, QStringLiteral("badge"), {40, 20}, Qt::green, {20, 10}},
        {"two pixels per point, only plain", 2, QStringLiteral("plain"), {8, 6}, Qt::yellow, {8, 6}},
        {"more than the files have", 3, QStringLiteral("cart"), {50, 30}, Qt::red, {25, 15}},
        {"between the files", 1.5, QStringLiteral("badge"), {30, 15}, Qt::green, {20, 10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // TearDown restores the ratio.
        Image::setPixelRatio(c.ratio);
        const Image image = Image::named(c.picture);
        EXPECT_EQ(image.pixels().size(), c.pixels);
        EXPECT_EQ(image.pixels().pixelColor(0, 0), c.from);
        EXPECT_EQ(image.size(), c.points);
    }
}

TEST_F(ImageFolderTest, ADoubleResolutionPictureCoversTheBoxOfItsSizeInPoints)
{
    put(QStringLiteral("card@2x.png"), {40, 20}, Qt::green);
    const Image card = Image::named(QStringLiteral("card"));
    ASSERT_EQ(card.size(), QSizeF(20, 10));
    for (const double painterScale : {1.0, 2.0}) {
        SCOPED_TRACE(painterScale);
        // The canvas is larger than the box, so the pixel just past the far corner can be checked
        // as still white.
        QImage canvas(60, 30, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.scale(painterScale, painterScale);
        card.draw(painter, QRectF(QPointF(0, 0), card.size()));
        painter.end();
        // The last pixel inside the box: at painter scale 2, the 20×10-point box spans 40×20
        // canvas pixels, so the corner is (39,19).
        const QPoint farCorner = QPoint(20, 10) * painterScale - QPoint(1, 1);
        EXPECT_EQ(canvas.pixelColor(farCorner), QColor(Qt::green));
        EXPECT_EQ(canvas.pixelColor(farCorner + QPoint(1, 1)), QColor(Qt::white));
    }
}

TEST(ImageTest, ShippedArtworkAnswersTheNamesTheScreensUse)
{
    struct Case {
        QString name;
        QSizeF points;
    };
    // The character is built from its code point so the name matches the shipped file's character
    // exactly.
    const QString hyphen(QChar(0xFF0D));
    // Names as the screens pass them, with or without the @2x mark and the type; each must resolve
    // to a file at scale 2.
    const Case cases[] = {
        {QStringLiteral("购物车new@2x.png"), {25, 25}},
        {QStringLiteral("baseDog@2x.png"), {200, 200}},
        {QStringLiteral("960Statrt"), {375, 667}},
        {QStringLiteral("480Start"), {320, 480}},
        {QStringLiteral("bigloading.jpg"), {375, 200}},
        {QStringLiteral("cell-loading.jpg"), {80, 80}},
        {QStringLiteral("1.1.4_3评论.png"), {20, 20}},
        {QStringLiteral("yuan") + hyphen + QStringLiteral("nomal"), {18, 18}},
        {QStringLiteral("zhifubao.png"), {30, 30}},
        {QStringLiteral("更多小箭头"), {4.5, 8}},
        {QStringLiteral("tab首页选中"), {25, 25}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const Image image = Image::named(c.name);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.scale(), 2.0);
        EXPECT_EQ(image.size(), c.points);
    }
}

TEST(ImageTest, DataThatIsNotAPictureDecodesToNull)
{
    // Empty bytes and an HTML body both give null, and so does HTML asked for at a shown size.
    EXPECT_TRUE(Image::fromData(QByteArray()).isNull());
    EXPECT_TRUE(Image::fromData("<html>404</html>").isNull());
    EXPECT_TRUE(Image::fromData("<html>404</html>", {10, 10}, Qt::IgnoreAspectRatio).isNull());
}

// Never more pixels than the picture has, nor more than its shown size takes.
TEST(ImageTest, DataDecodedForAShownSizeHasThePixelsItTakes)
{
    const QByteArray photo = pictureBytes(Qt::red, {480, 320}, "JPEG");
    struct Case {
        const char *name;
        QSize shown;
        Qt::AspectRatioMode fit;
        QSize pixels;
    };
    // The photo is 480×320. Fitting it in 300×300 keeps 3:2, giving 300×200, while filling 300×300
    // gives 450×300. A box larger than the photo gives no more than 480×320, and 240×640 without
    // aspect caps the height at the photo's 320.
    for (const Case &c : {Case{"stretched", {375, 250}, Qt::IgnoreAspectRatio, {375, 250}},
                          Case{"fitted", {300, 300}, Qt::KeepAspectRatio, {300, 200}},
                          Case{"filling", {300, 300}, Qt::KeepAspectRatioByExpanding, {450, 300}},
                          Case{"box larger than the picture", {960, 960}, Qt::KeepAspectRatio, {480, 320}},
                          Case{"taller only", {240, 640}, Qt::IgnoreAspectRatio, {240, 320}},
                          Case{"whole", {}, Qt::IgnoreAspectRatio, {480, 320}}}) {
        SCOPED_TRACE(c.name);
        const Image image = Image::fromData(photo, c.shown, c.fit);
        EXPECT_EQ(image.pixels().size(), c.pixels);
        EXPECT_EQ(image.size(), QSizeF(480, 320));
    }
}

TEST(ImageTest, DrawStretchesThePictureOverTheTarget)
{
    QImage pixels(2, 2, QImage::Format_ARGB32);
    pixels.fill(Qt::green);
    QImage canvas(10, 10, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // 2×2 pixels at scale 2 make a 1×1-point picture, stretched over a 6×6 target at (2,2). Canvas
    // pixels 2 to 7 turn green, while 1 and 8 stay white.
    Image(pixels, 2).draw(painter, QRectF(2, 2, 6, 6));
    painter.end();
    EXPECT_EQ(canvas.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(3, 3), QColor(Qt::green));
    EXPECT_EQ(canvas.pixelColor(7, 7), QColor(Qt::green));
    EXPECT_EQ(canvas.pixelColor(8, 8), QColor(Qt::white));
}

// A picture drawn at several sizes in turn, and into a painter that scales, covers each target
// exactly: the copies kept per size never stand in for another size.
TEST(ImageTest, DrawingAtOtherSizesCoversEachTarget)
{
    // 40×40 pixels at scale 2 make 20×20 points.
    QImage pixels(40, 40, QImage::Format_ARGB32);
    pixels.fill(Qt::green);
    const Image picture(pixels, 2);
    struct Case {
        const char *name;
        double painterScale;
        QRectF target;
        QRect covered;  // in canvas pixels
    };
    // Sizes alternate so that each draw follows one at another size. The half-point offset makes
    // the green start at canvas pixel 3, and at painter scale 2 the 6×5 target at (1,1) covers
    // 12×10 pixels from (2,2).
    for (const Case &c :
         {Case{"own size", 1, {1, 1, 20, 20}, {1, 1, 20, 20}}, Case{"smaller", 1, {2, 3, 6, 5}, {2, 3, 6, 5}},
          Case{"own size again", 1, {1, 1, 20, 20}, {1, 1, 20, 20}},
          Case{"smaller again", 1, {2, 3, 6, 5}, {2, 3, 6, 5}},
          Case{"half a point off", 1, {2.5, 2.5, 6, 6}, {3, 3, 6, 6}},
          Case{"painter at twice", 2, {1, 1, 6, 5}, {2, 2, 12, 10}}}) {
        SCOPED_TRACE(c.name);
        QImage canvas(30, 30, QImage::Format_ARGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.scale(c.painterScale, c.painterScale);
        picture.draw(painter, c.target);
        painter.end();
        QRect green;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                // Grows the bounding box of every green pixel, which is then compared with the
                // expected covered rectangle.
                if (canvas.pixelColor(x, y) == QColor(Qt::green)) green |= QRect(x, y, 1, 1);
            }
        }
        EXPECT_EQ(green, c.covered);
    }
}

}  // namespace

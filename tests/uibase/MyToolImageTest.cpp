/*
 * Tests MyTool's image helpers: resetSizeOfImageData scales a picture so its longer side is at
 * most 1024 and encodes it as JPEG, encoding once more at lower quality when the result exceeds a
 * limit given in units of 1024 bytes; scaleToSize stretches to an exact size. Results are decoded
 * back and compared by size or by bytes.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include "ui/base/MyTool.h"

namespace {

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A flat colour with an outlined ellipse compresses well, so a limit of 10'000 is never
    // reached.
    image.fill(Qt::darkCyan);
    QPainter painter(&image);
    painter.setPen(Qt::yellow);
    painter.drawEllipse(image.rect().adjusted(10, 10, -10, -10));
    return image;
}

// Noise does not compress, so the JPEG's size follows its quality.
QImage noise(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    // A fixed seed gives the same noise on every run; the top byte keeps each pixel opaque.
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            image.setPixel(x, y, random.generate() | 0xff000000u);
        }
    }
    return image;
}

QSize decodedSize(const QByteArray &jpeg)
{
    QImage image;
    // A JPEG that does not decode fails the test here and gives an empty size.
    EXPECT_TRUE(image.loadFromData(jpeg, "JPEG"));
    return image.size();
}

// 2048 × 1024 becomes 1024 × 512; 3000 × 10 becomes 1024 × 3, as 10 × 1024 / 3000 is 3.41; sides
// up to 1024 stay as they are.
TEST(MyToolImageTest, ResetSizeBringsTheLongerSideDownTo1024)
{
    const struct {
        QSize source;
        QSize result;
    } cases[] = {
        {{2048, 1024}, {1024, 512}},  {{1024, 2048}, {512, 1024}},  {{2000, 2000}, {1024, 1024}},
        {{1025, 1025}, {1024, 1024}}, {{1024, 1024}, {1024, 1024}}, {{800, 600}, {800, 600}},
        {{3000, 10}, {1024, 3}},
    };
    for (const auto &c : cases) {
        const QByteArray data =
            MyTool::resetSizeOfImageData(picture(c.source.width(), c.source.height()), 10'000);
        EXPECT_EQ(decodedSize(data), c.result) << c.source.width() << "x" << c.source.height();
    }
}

TEST(MyToolImageTest, ResetSizeEncodesOnceMoreAtLowerQualityWhenTooLarge)
{
    const QImage image = noise(300);
    const QByteArray best = MyTool::resetSizeOfImageData(image, 10'000);
    // A limit one unit below the best encoding's size forces the second encoding; a limit equal to
    // it keeps the first encoding byte for byte.
    const QByteArray limited = MyTool::resetSizeOfImageData(image, best.size() / 1024 - 1);
    const QByteArray atLimit = MyTool::resetSizeOfImageData(image, best.size() / 1024);

    EXPECT_LT(limited.size(), best.size());
    EXPECT_EQ(decodedSize(limited), QSize(300, 300));
    EXPECT_EQ(atLimit, best);
}

TEST(MyToolImageTest, NoPictureGivesNoData)
{
    EXPECT_TRUE(MyTool::resetSizeOfImageData(QImage(), 100).isEmpty());
    EXPECT_TRUE(MyTool::scaleToSize(QImage(), QSizeF(10, 10)).isNull());
}

TEST(MyToolImageTest, ScaleToSizeIgnoresTheAspectRatio)
{
    EXPECT_EQ(MyTool::scaleToSize(picture(300, 100), QSizeF(50, 80)).size(), QSize(50, 80));
    // 120.4 gives 120 pixels.
    EXPECT_EQ(MyTool::scaleToSize(picture(30, 30), QSizeF(120.4, 60)).size(), QSize(120, 60));
}

}  // namespace

/*
 * Checks the image coding helpers on a 64×48 gradient made at scale 2. JPEG output shrinks as
 * quality drops and still decodes to the same pixel size, and PNG round-trips every pixel. scaled
 * returns exactly the requested size at scale one, and null pictures or empty sizes give empty
 * bytes or null images.
 */
#include "platform/media/ImageCoding.h"

#include <gtest/gtest.h>

#include <QImage>

namespace coding = platform::imagecoding;
using platform::Image;

namespace {

// A picture with detail, so that JPEG quality makes a difference in size.
Image gradient()
{
    QImage pixels(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            // The channels step by 37, 53 and 11 modulo 256, so neighbouring pixels differ; pixel
            // (1,0), for example, is (37,0,11).
            pixels.setPixelColor(x, y, QColor((x * 37) % 256, (y * 53) % 256, ((x + y) * 11) % 256));
        }
    }
    // At scale 2 these 64×48 pixels are 32×24 points.
    return Image(pixels, 2);
}

TEST(ImageCodingTest, JpegQualityTradesSizeAndTheBytesDecode)
{
    const QByteArray best = coding::jpegData(gradient(), 1.0);
    const QByteArray small = coding::jpegData(gradient(), 0.3);
    ASSERT_FALSE(small.isEmpty());
    EXPECT_LT(small.size(), best.size());
    const Image decoded = Image::fromData(small);
    EXPECT_EQ(decoded.pixels().size(), QSize(64, 48));
    EXPECT_EQ(coding::jpegData(gradient(), 7.0), best);  // out-of-range quality is clamped
}

TEST(ImageCodingTest, PngKeepsEveryPixel)
{
    const Image decoded = Image::fromData(coding::pngData(gradient()));
    // The decoded PNG may come back in another format, so it is converted to the source's format
    // before the pixels are compared.
    EXPECT_EQ(decoded.pixels().convertToFormat(QImage::Format_RGB32), gradient().pixels());
}

TEST(ImageCodingTest, ScaledIsExactlyTheSizeAskedAtScaleOne)
{
    const Image scaled = coding::scaled(gradient(), QSizeF(730, 480));
    EXPECT_EQ(scaled.pixels().size(), QSize(730, 480));
    EXPECT_EQ(scaled.scale(), 1.0);
    EXPECT_EQ(scaled.size(), QSizeF(730, 480));
}

TEST(ImageCodingTest, NullPicturesAndEmptySizesGiveNothing)
{
    EXPECT_TRUE(coding::jpegData(Image(), 0.8).isEmpty());
    EXPECT_TRUE(coding::pngData(Image()).isEmpty());
    EXPECT_TRUE(coding::scaled(Image(), QSizeF(10, 10)).isNull());
    // A zero width counts as empty even though the height is 10.
    EXPECT_TRUE(coding::scaled(gradient(), QSizeF(0, 10)).isNull());
}

}  // namespace

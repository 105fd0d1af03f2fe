/*
 * Checks ShapedText by rendering. drawn() lays text out with FontTextMeasurer within 300 points,
 * then paints it black on white into a fixed rectangle inset by 10, so two images are equal only
 * if the same glyphs land in the same places. Each change of face, size or text has to give a
 * different image.
 */
#include "platform/text/ShapedText.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/text/FontTextMeasurer.h"

using namespace platform;

namespace {

QImage drawn(const QString &text, const Font &font)
{
    const LaidOutText laidOut = FontTextMeasurer().layout(text, font, 300);
    QImage image(320, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    ShapedText(laidOut, font).draw(painter, QRectF(10, 10, 300, 60), Qt::black, HorizontalAlignment::Left);
    return image;
}

// Shapes are kept between drawings: each text in each face and size must still draw as its own.
TEST(ShapedTextTest, ATextDrawsTheSameEachTimeAndDiffersByFaceAndSize)
{
    const QString text = QString::fromUtf8("规格 加大装 ¥39.90");
    const QImage regular = drawn(text, Font::system(15));
    EXPECT_EQ(drawn(text, Font::system(15)), regular);
    EXPECT_NE(drawn(text, Font::boldSystem(15)), regular);
    EXPECT_NE(drawn(text, Font::system(20)), regular);
    EXPECT_NE(drawn(QString::fromUtf8("规格 标准装 ¥39.90"), Font::system(15)), regular);
    // Comparing with an empty text shows the drawing put ink on the image at all.
    EXPECT_NE(regular, drawn(QString(), Font::system(15)));
}

}  // namespace

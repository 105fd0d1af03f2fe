/*
 * Checks how ImageMemoryCache counts cost in bytes of pixels. The tests cover least recently used
 * eviction when an insert would go over capacity, replacing a key, and refusing a picture larger
 * than the whole capacity. They also cover eviction when the capacity shrinks, and clear.
 */
#include "platform/media/ImageMemoryCache.h"

#include <gtest/gtest.h>

#include <QImage>

using platform::Image;
using platform::ImageMemoryCache;

namespace {

// A picture whose pixels take exactly `bytes` (a multiple of 4).
Image pictureOf(qint64 bytes)
{
    // ARGB32 takes 4 bytes a pixel, so a single row bytes/4 wide costs exactly bytes; 100 bytes,
    // for example, gives a 25×1 picture.
    QImage pixels(static_cast<int>(bytes / 4), 1, QImage::Format_ARGB32);
    pixels.fill(Qt::black);
    return Image(pixels);
}

TEST(ImageMemoryCacheTest, EvictsTheLeastRecentlyUsedWhenOverCapacity)
{
    ImageMemoryCache cache(300);
    cache.insert(QStringLiteral("a"), pictureOf(100));
    cache.insert(QStringLiteral("b"), pictureOf(100));
    cache.insert(QStringLiteral("c"), pictureOf(100));
    ASSERT_FALSE(cache.find(QStringLiteral("a")).isNull());  // a is now the most recent

    // Adding 200 to the 300 held means 200 must go: b, then c, the least recent, are evicted,
    // leaving a (100) and d (200).
    cache.insert(QStringLiteral("d"), pictureOf(200));

    EXPECT_FALSE(cache.find(QStringLiteral("a")).isNull());
    EXPECT_TRUE(cache.find(QStringLiteral("b")).isNull());
    EXPECT_TRUE(cache.find(QStringLiteral("c")).isNull());
    EXPECT_FALSE(cache.find(QStringLiteral("d")).isNull());
    EXPECT_EQ(cache.cost(), 300);
}

TEST(ImageMemoryCacheTest, ReplacingAKeyCountsOnlyTheNewPicture)
{
    ImageMemoryCache cache(1000);
    cache.insert(QStringLiteral("a"), pictureOf(400));
    // The first picture's 400 is released rather than added, so the cost is 100 and not 500.
    cache.insert(QStringLiteral("a"), pictureOf(100));
    EXPECT_EQ(cache.cost(), 100);
    EXPECT_EQ(cache.count(), 1);
}

TEST(ImageMemoryCacheTest, APictureLargerThanTheCapacityIsNotKeptAndEvictsNothing)
{
    ImageMemoryCache cache(100);
    cache.insert(QStringLiteral("small"), pictureOf(40));
    // 400 is more than the whole capacity of 100, so the picture is refused and small stays.
    cache.insert(QStringLiteral("huge"), pictureOf(400));
    EXPECT_TRUE(cache.find(QStringLiteral("huge")).isNull());
    EXPECT_FALSE(cache.find(QStringLiteral("small")).isNull());
}

TEST(ImageMemoryCacheTest, ShrinkingTheCapacityEvictsAndClearEmpties)
{
    ImageMemoryCache cache(1000);
    cache.insert(QStringLiteral("old"), pictureOf(200));
    cache.insert(QStringLiteral("new"), pictureOf(200));
    // With 400 held under a new cap of 300, old (the less recent) is dropped, leaving 200.
    cache.setCapacity(300);
    EXPECT_TRUE(cache.find(QStringLiteral("old")).isNull());
    EXPECT_FALSE(cache.find(QStringLiteral("new")).isNull());
    cache.clear();
    EXPECT_EQ(cache.cost(), 0);
    EXPECT_TRUE(cache.find(QStringLiteral("new")).isNull());
}

}  // namespace

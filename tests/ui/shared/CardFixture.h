#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QRectF>
#include <QUrl>

#include <memory>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Dispatch.h"
#include "platform/media/ImageLoader.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"
#include "platform/text/FixedTextMeasurer.h"
#include "platform/text/TextMeasurer.h"

#include "support/PictureBytes.h"
#include "support/Printers.h"
#include "support/Pump.h"
#include "support/TestStore.h"

// The product cards on the manual clock at 375 × 667, with the fixed-metrics measurer (a character is
// as wide as the font's size) and pictures served by the test store: "/red.png", "/blue.png" (each
// 8 × 8), "/slow.png" (after 200 ms); anything else is missing.
class CardFixture : public ::testing::Test {
protected:
    static constexpr double kScreenWidth = 375;

    void SetUp() override
    {
        platform::Clock::shared().setManual(true);
        platform::TextMeasurer::setShared(std::make_shared<platform::FixedTextMeasurer>());
        platform::screen::setSize(kScreenWidth, 667);
        platform::ImageLoader::shared().setDataFolder(QString());
        platform::ImageLoader::shared().clearMemory();
        store.route(QStringLiteral("/red.png"), TestReply::raw(200, "image/png", pictureBytes(Qt::red)));
        store.route(QStringLiteral("/blue.png"), TestReply::raw(200, "image/png", pictureBytes(Qt::blue)));
        store.route(QStringLiteral("/slow.png"),
                    TestReply::raw(200, "image/png", pictureBytes(Qt::green)).delayed(200));
    }

    void TearDown() override
    {
        platform::ImageLoader::shared().cancelAll();
        platform::dispatch::drain();
        platform::TextMeasurer::setShared(nullptr);
    }

    QString url(const QString &path) const { return store.url(path); }

    // Waits until `view` shows a picture of `colour`.
    static bool waitForPicture(const platform::ImageView &view, const QColor &colour)
    {
        return pumpUntil([&] {
            const platform::Image &image = view.image();
            return !image.isNull() && image.pixels().pixelColor(0, 0) == colour;
        });
    }

    // Waits until the load of `path` has settled for every view that asked for it: the loader shares
    // one download per address and answers its waiters in order, so a later waiter answers last.
    bool waitForLoad(const QString &path) const
    {
        auto settled = std::make_shared<bool>(false);
        platform::ImageLoader::shared().load(
            QUrl(url(path)),
            [settled](const platform::Image &, platform::ImageSource, const QUrl &) { *settled = true; });
        return pumpUntil([settled] { return *settled; });
    }

    // The fixed measurer's width of one line of `text` in the system font of `size` points.
    static double fixedWidth(const QString &text, double size) { return text.size() * size; }

    static void advance(double seconds) { platform::Clock::shared().advance(seconds); }

    TestStore store;
};

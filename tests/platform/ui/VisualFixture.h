#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <memory>

#include "platform/foundation/Clock.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "platform/text/FixedTextMeasurer.h"
#include "platform/text/TextMeasurer.h"

#include "support/Printers.h"

// A 320 × 480 window on the manual clock with the fixed-metrics text measurer, and pixel helpers for
// the view tests.
class VisualFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Clock::shared().setManual(true);
        platform::TextMeasurer::setShared(std::make_shared<platform::FixedTextMeasurer>());
        window = std::make_unique<platform::Window>(QSizeF(320, 480));
        window->makeKey();
        root = window->rootView();
    }

    void TearDown() override
    {
        window.reset();
        platform::TextMeasurer::setShared(nullptr);
    }

    // A view of `frame` and colour added to `parent` (the window's root view by default).
    std::shared_ptr<platform::View> addView(const QRectF &frame, const QColor &color = Qt::transparent,
                                            platform::View *parent = nullptr)
    {
        auto view = platform::View::make(frame);
        view->setBackgroundColor(color);
        (parent ? parent : root.get())->addSubview(view);
        return view;
    }

    QImage render()
    {
        QImage image;
        window->render(image);
        return image;
    }

    static void advance(double seconds) { platform::Clock::shared().advance(seconds); }

    std::unique_ptr<platform::Window> window;
    std::shared_ptr<platform::View> root;
};

// Whether two colours match within `tolerance` per channel (anti-aliasing and rounding of blends).
inline ::testing::AssertionResult colorNear(const QColor &actual, const QColor &expected, int tolerance = 3)
{
    const bool near = std::abs(actual.red() - expected.red()) <= tolerance &&
                      std::abs(actual.green() - expected.green()) <= tolerance &&
                      std::abs(actual.blue() - expected.blue()) <= tolerance;
    if (near) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "colour " << actual.name().toStdString() << ", expected " << expected.name().toStdString();
}

// A view that records the touches that reach it.
class TouchRecorder : public platform::View {
public:
    using View::View;
    void touchBegan(const platform::Touch &) override { events.push_back("began"); }
    void touchMoved(const platform::Touch &) override { events.push_back("moved"); }
    void touchEnded(const platform::Touch &) override { events.push_back("ended"); }
    void touchCancelled(const platform::Touch &) override { events.push_back("cancelled"); }
    std::vector<std::string> events;
};

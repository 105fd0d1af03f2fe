#pragma once

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

#include "platform/foundation/Clock.h"
#include "platform/ui/ChoiceView.h"
#include "platform/ui/RecordingScreen.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include "support/Gestures.h"
#include "support/Printers.h"

// A key window of 375 × 667 points on the manual clock, and a journal for RecordingScreens. Alerts and
// sheets a test leaves open are closed after it.
class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Clock::shared().setManual(true);
        platform::screen::setSize(375, 667);
        window = std::make_unique<platform::Window>();
        window->makeKey();
    }

    void TearDown() override
    {
        for (const auto &choice : platform::ChoiceView::visibleChoices()) {
            choice->dismissWithClickedButtonIndex(0, false);
        }
        window.reset();
    }

    std::shared_ptr<RecordingScreen> screen(const QString &name)
    {
        return RecordingScreen::make(name, journal);
    }
    QStringList calls() { return takeJournal(*journal); }
    static void advance(double seconds) { platform::Clock::shared().advance(seconds); }

    std::shared_ptr<QStringList> journal = std::make_shared<QStringList>();
    std::unique_ptr<platform::Window> window;
};

/*
 * Gives each test a temporary folder holding the client's data folder and device identifier, makes
 * the current settings, the device identifier and the user defaults point there, puts the clock in
 * manual mode and resets the shared push, remote-notification, share and analytics objects. The
 * path helpers compute the same paths that inTemporaryFolder writes into settings, so files a
 * launch creates can be read back through them. TearDown drains dispatched work before the clock
 * leaves manual mode, then restores the default settings and clears the shared delegate.
 */
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <memory>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Dispatch.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/services/AnalyticsReporter.h"
#include "platform/services/DeviceIdentifier.h"
#include "platform/services/PushClient.h"
#include "platform/services/RemoteNotifications.h"
#include "platform/services/Settings.h"
#include "platform/services/ShareService.h"

#include "app/AppDelegate.h"

// A client with its data folder and device identifier in a temporary folder, the clock in manual
// mode and the outside-service stand-ins fresh.
class LaunchFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If the temporary folder could not be made, the ASSERT returns from SetUp and none of the
        // shared state below is redirected.
        ASSERT_TRUE(dir.isValid());
        platform::Clock::shared().setManual(true);
        useSettings(platform::Settings::defaults());
        // Opened before any launch at the very paths inTemporaryFolder puts in settings, so a
        // launch reading those settings finds the same identifier and defaults files.
        platform::DeviceIdentifier::open(identifierPath());
        platform::UserDefaults::open(defaultsPath());
        platform::PushClient::shared() = {};
        platform::RemoteNotifications::shared() = {};
        platform::ShareService::shared() = {};
        platform::AnalyticsReporter::shared() = {};
    }

    void TearDown() override
    {
        // Queued work runs while the manual clock and the test's settings are still in place,
        // before they are reset below.
        platform::dispatch::drain();
        platform::Clock::shared().setManual(false);
        platform::Settings::setCurrent(platform::Settings::defaults());
        AppDelegate::setShared(nullptr);
    }

    // `settings` with the data folder and the device identifier in the temporary folder.
    void useSettings(platform::Settings settings)
    {
        platform::Settings::setCurrent(inTemporaryFolder(std::move(settings)));
    }

    platform::Settings inTemporaryFolder(platform::Settings settings) const
    {
        // Only these two fields change; every other setting keeps the value passed in.
        settings.dataFolder = dataFolder();
        settings.deviceIdentifierFile = identifierPath();
        return settings;
    }

    std::shared_ptr<AppDelegate> launch(const platform::LaunchOptions &options = {})
    {
        auto delegate = std::make_shared<AppDelegate>();
        // An EXPECT, not an ASSERT: a failed launch is recorded but the delegate is still returned
        // for the test to inspect.
        EXPECT_TRUE(delegate->didFinishLaunchingWithOptions(options));
        return delegate;
    }

    // The user defaults as they are on disk once written.
    QJsonObject defaultsOnDisk() const
    {
        platform::UserDefaults::standard().synchronize();
        QFile file(defaultsPath());
        // A missing or unreadable file gives an empty object, and so does text that is not JSON,
        // since QJsonDocument::fromJson then yields a null document whose object() is empty;
        // lookups on it give empty strings.
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }

    QString dataFolder() const { return dir.filePath(QStringLiteral("data")); }
    // Kept under device/, beside and not inside the data folder, so removing the data folder
    // leaves the identifier in place.
    QString identifierPath() const { return dir.filePath(QStringLiteral("device/identifier")); }
    QString defaultsPath() const { return dataFolder() + QStringLiteral("/UserDefaults.json"); }
    QString cartPath() const { return dataFolder() + QStringLiteral("/Documents/myData.db"); }

    QTemporaryDir dir;
};

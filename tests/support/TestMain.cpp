#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include <unistd.h>

#include "platform/foundation/InstallLayout.h"
#include "platform/media/Image.h"

#include "support/TestFolders.h"

namespace {

void setUnlessGiven(const char *name, const QByteArray &value)
{
    if (qEnvironmentVariableIsEmpty(name)) qputenv(name, value);
}

// The environment of every test, as scripts/test sets it, kept here because CTest hands the tests it
// discovers in a binary no environment of their own: a runtime folder of this user's own,
// where the client's single-instance socket lives, and for the browser engine, should a test open a
// page, no GPU, and no sandbox when running as root, where the engine refuses to start with it.
void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = testfolders::runtime();
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
    }
    setUnlessGiven("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    if (geteuid() == 0) setUnlessGiven("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}  // namespace

// Every test binary runs inside one application object, so that event loops, fonts and painting work
// as they do in the client: headless, unless the environment names a platform (scripts/test runs some
// tests again on a real X server).
int main(int argc, char **argv)
{
    setUnlessGiven("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareEnvironment();
    platform::Image::setFolder(platform::InstallLayout::folder("RUVA_IMAGES_DIR", QStringLiteral("images")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/foundation/InstallLayout.h"
#include "platform/media/Image.h"

// Every test binary runs inside one application object, headless, so that event loops, fonts and
// painting work as they do in the client.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Lets the browser engine share the window's drawing context, should a test start it (the same
    // attribute the client sets through its web layer, which this support library does not link).
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    platform::Image::setFolder(platform::InstallLayout::folder("RUVA_IMAGES_DIR", QStringLiteral("images")));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

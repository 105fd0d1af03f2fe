// The first frame benchmark's floor: a minimal Qt window of the client's size with one Chinese label in
// the client's system font, a program of its own that links nothing but Qt Widgets.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "platform/text/Font.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(375, 667);
    QLabel label(QStringLiteral("如梵百货"), &window);
    QFont font{QString::fromLatin1(platform::Font::kSystemFamily)};
    font.setPixelSize(17);
    label.setFont(font);
    label.move(20, 20);
    window.show();
    return QApplication::exec();
}

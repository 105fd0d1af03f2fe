#include "platform/text/Font.h"

#include <QtMath>

#include <algorithm>

namespace platform {

Font Font::system(double size) { return Font(size, false); }

Font Font::boldSystem(double size) { return Font(size, true); }

Font Font::named(const QString &name, double size)
{
    return Font(size, name.endsWith(QLatin1String("-Bold")));
}

QFont Font::toQFont() const
{
    QFont font(QString::fromLatin1(kSystemFamily));
    font.setPixelSize(std::max(1, qRound(m_size)));
    font.setBold(m_bold);
    // Unhinted outlines give the same advances wherever the text is measured or painted.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace platform

#include "platform/text/Font.h"

#include <QCoreApplication>
#include <QtMath>

#include <algorithm>
#include <map>

namespace platform {

Font Font::system(double size) { return Font(size, false); }

Font Font::boldSystem(double size) { return Font(size, true); }

Font Font::named(const QString &name, double size)
{
    return Font(size, name.endsWith(QLatin1String("-Bold")));
}

QFont Font::toQFont() const
{
    // One QFont per face, kept for the thread's life: its copies share it, and with it the font engine
    // it loads on first use. A QFont made afresh for every text lets Qt's font cache drop the engine
    // once the text is drawn, and the next text opens the font file and loads it again.
    thread_local std::map<std::pair<int, bool>, QFont> faces = [] {
        // Kept fonts go while the application, and Qt's font cache with it, are whole.
        if (QCoreApplication::instance()) qAddPostRoutine([] { faces.clear(); });
        return std::map<std::pair<int, bool>, QFont>();
    }();
    const int pixelSize = std::max(1, qRound(m_size));
    auto [face, added] = faces.try_emplace({pixelSize, m_bold}, QString::fromLatin1(kSystemFamily));
    if (added) {
        face->second.setPixelSize(pixelSize);
        face->second.setBold(m_bold);
        // Unhinted outlines give the same advances wherever the text is measured or painted.
        face->second.setHintingPreference(QFont::PreferNoHinting);
    }
    return face->second;
}

}  // namespace platform

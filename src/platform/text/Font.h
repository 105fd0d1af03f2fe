#pragma once

#include <QFont>
#include <QHashFunctions>
#include <QString>

namespace platform {

// A font as screens name it: the system font at N points, its bold face, or a named font. The system
// font is Noto Sans CJK SC, which covers the Chinese texts; since one point is one pixel, N points is
// a pixel size of N (rounded to whole pixels, the only sizes Qt fonts take).
class Font {
public:
    static constexpr const char *kSystemFamily = "Noto Sans CJK SC";
    // What the phone's labels and buttons use when nobody sets a font.
    static constexpr double kDefaultSize = 17;

    Font() = default;
    static Font system(double size);
    static Font boldSystem(double size);
    // A font by its phone name: "Helvetica-Bold" and any other "…-Bold" name map to the bold system
    // font, every other name to the system font, since the system font is the one that has Chinese.
    static Font named(const QString &name, double size);

    double size() const { return m_size; }
    bool isBold() const { return m_bold; }
    QFont toQFont() const;

    bool operator==(const Font &other) const = default;

private:
    Font(double size, bool bold) : m_size(size), m_bold(bold) {}

    double m_size = kDefaultSize;
    bool m_bold = false;
};

// A text in a font: what the measurer's widths and the shaped lines are kept by.
struct TextInFont {
    QString text;
    Font font;
    bool operator==(const TextInFont &other) const = default;
};

inline size_t qHash(const TextInFont &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font.size(), key.font.isBold());
}

}  // namespace platform

// Draws the client's own pictures into a folder (resources/images): every picture the screens name,
// at double resolution, as "<name>@2x.png" or "<name>@2x.jpg", and the few that are shown at one pixel a
// point also as "<name>.png".
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include "Artwork.h"
#include "ArtworkPainter.h"

namespace {

bool isOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 255) return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);  // fonts need it
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: make-images OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir out(args[1]);
    if (!QDir().mkpath(out.path())) {
        QTextStream(stderr) << "cannot create " << out.path() << "\n";
        return 1;
    }
    for (const Artwork &art : artworkCatalog()) {
        const bool jpeg = art.type == QLatin1String("jpg");
        for (const double scale : {2.0, 1.0}) {
            if (scale == 1.0 && !art.alsoAtOnePixelAPoint) {
                continue;
            }
            const QString file = out.filePath(
                art.name + (scale == 2.0 ? QStringLiteral("@2x.") : QStringLiteral(".")) + art.type);
            QImage image = renderArtwork(art, scale);
            // Without an alpha channel a picture is read as the painter draws it, and drawn as a copy.
            if (jpeg || isOpaque(image)) {
                image = image.convertToFormat(QImage::Format_RGB32);
            }
            if (!image.save(file, jpeg ? "JPEG" : "PNG", jpeg ? 85 : -1)) {
                QTextStream(stderr) << "cannot write " << file << "\n";
                return 1;
            }
        }
    }
    QTextStream(stdout) << artworkCatalog().size() << " pictures in " << out.path() << "\n";
    return 0;
}

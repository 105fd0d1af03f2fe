/*
 * Serves the store's pictures and web pages. The pages are read once by readPages and handed to
 * the constructor, so later requests read only memory; pictures come from the PictureShop, which
 * draws them. The static helpers build the addresses that point at these two folders, so other
 * code can make links that these routes answer.
 */
#include "media/MediaRoutes.h"

#include <QDir>
#include <QFile>

#include "media/PictureShop.h"
#include "server/RouteTable.h"

namespace {

// Both slashes are part of the prefix, so removing its length from a request path leaves just the
// file name.
const QString pagesFolder = QStringLiteral("/pages/");

}  // namespace

MediaRoutes::MediaRoutes(PictureShop &pictures, QHash<QString, QByteArray> pages)
    : m_pictures(pictures), m_pages(std::move(pages))
{
}

QHash<QString, QByteArray> MediaRoutes::readPages(const QString &folder)
{
    QHash<QString, QByteArray> pages;
    const QDir dir(folder);
    // Only regular files ending in .html are read, keyed by file name with its ending; a file that
    // cannot be opened is skipped.
    for (const QString &name : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly)) pages.insert(name, file.readAll());
    }
    return pages;
}

QString MediaRoutes::picturesFolder() { return QStringLiteral("/images/"); }

QString MediaRoutes::pictureAddress(const QString &origin, const QString &fileName)
{
    return origin + picturesFolder() + fileName;
}

QString MediaRoutes::pictureName(const QString &path)
{
    // For "/images/photo.jpg!v1" mid removes the 8 characters of "/images/", leaving
    // "photo.jpg!v1", and withoutStyle gives "photo.jpg".
    return withoutStyle(path.mid(picturesFolder().size()));
}

QString MediaRoutes::withoutStyle(const QString &fileName)
{
    // Keeps what comes before the first "!"; a name without one comes back whole.
    return fileName.section(QLatin1Char('!'), 0, 0);
}

QString MediaRoutes::pageAddress(const QString &origin, const QString &name)
{
    return origin + pagesFolder + name + QLatin1String(".html");
}

bool MediaRoutes::hasPage(const QString &name) const
{
    // Names are given without .html, while the keys carry it.
    return m_pages.contains(name + QLatin1String(".html"));
}

void MediaRoutes::addTo(RouteTable &routes)
{
    // Files are looked up by name among those known; nothing in a path reaches the file system.
    routes.addFolder(QStringLiteral("GET"), picturesFolder(), [this](const StoreRequest &request) {
        QByteArray contentType;
        // An empty picture means the shop was never told of that name, which is answered as a
        // missing file.
        const QByteArray picture = m_pictures.picture(pictureName(request.path), &contentType);
        return picture.isEmpty() ? StoreReply::missingFile(request.path)
                                 : StoreReply::content(contentType, picture);
    });
    routes.addFolder(QStringLiteral("GET"), pagesFolder, [this](const StoreRequest &request) {
        // The rest of the path is the key as it stands, so a path with a further folder in it
        // finds no page.
        const auto page = m_pages.constFind(request.path.mid(pagesFolder.size()));
        return page == m_pages.cend() ? StoreReply::missingFile(request.path)
                                      : StoreReply::content("text/html; charset=utf-8", *page);
    });
}

void MediaRoutes::addPageAt(RouteTable &routes, const QString &path, const QString &name) const
{
    // The page's bytes are captured into the route when it is added; a name with no page gives an
    // empty body.
    const QByteArray page = m_pages.value(name + QLatin1String(".html"));
    routes.add(QStringLiteral("GET"), path, [page](const StoreRequest &) {
        return StoreReply::content("text/html; charset=utf-8", page);
    });
}

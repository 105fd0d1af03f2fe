#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

class PictureShop;
class RouteTable;

// Pictures (/images/<name>.png or .jpg, drawn by the PictureShop; a thumbnail style after the name, as
// in "photo.jpg!v1", gets the same picture) and the web pages that banners and activities open
// (/pages/<name>.html, read from the data folder at start). Addresses always point at this store, so
// the client never reaches outside the loopback.
class MediaRoutes {
public:
    MediaRoutes(PictureShop &pictures, QHash<QString, QByteArray> pages);

    // Every *.html of `folder` by file name; a missing folder gives none.
    static QHash<QString, QByteArray> readPages(const QString &folder);

    // The path the pictures are served under ("/images/"): a picture's path is it and the file name.
    static QString picturesFolder();
    static QString pictureAddress(const QString &origin, const QString &fileName);
    // The file name of the picture at `path` (an /images/ path), without a style after it ("!v1").
    static QString pictureName(const QString &path);
    // The picture a file name of a picture's address asks for: a style after "!" ("photo.jpg!v1", a
    // thumbnail) asks for the picture itself, as it does of every picture host the client knows.
    static QString withoutStyle(const QString &fileName);
    static QString pageAddress(const QString &origin, const QString &name);
    bool hasPage(const QString &name) const;

    void addTo(RouteTable &routes);
    // Serves the page `name` (without .html) at `path` as well, for pages that live elsewhere on the
    // store's hosts.
    void addPageAt(RouteTable &routes, const QString &path, const QString &name) const;

private:
    PictureShop &m_pictures;
    QHash<QString, QByteArray> m_pages;
};

#pragma once

#include <QByteArray>
#include <QHash>
#include <QSize>
#include <QString>

// The store's pictures: each file name ("product-1001.jpg", "banner-1.png") is drawn on first request
// (coloured background, a simple shape, the caption, if any, in a CJK font) and kept in memory, so the store
// needs no picture files and every run serves the same pictures.
class PictureShop {
public:
    // The name's ending (.png or .jpg) decides the encoding.
    void add(const QString &fileName, QSize size, const QString &caption);

    // The encoded picture; empty for a name that was never added. *contentType names its type.
    QByteArray picture(const QString &fileName, QByteArray *contentType);

private:
    struct Design {
        QSize size;
        QString caption;
    };
    static QByteArray draw(const QString &fileName, const Design &design);

    QHash<QString, Design> m_designs;
    QHash<QString, QByteArray> m_drawn;
};

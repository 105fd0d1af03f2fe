#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>
#include <vector>

#include "catalog/Catalog.h"

class PictureShop;

// The daily reports, read from reports.json: articles (sections of text with the products they
// feature, rendered into a web page of the store) and product reports (a description and products with
// the editor's recommendation), each with the comments it had before any shopper of this store wrote.
// A report's day is counted back from the store's clock, so the list always looks current. Products
// the catalogue does not (or no longer) sell are left out of the reports.
class Reports {
public:
    struct Commenter {
        qint64 userId = 0;
        QString userName;
    };
    struct Comment {
        qint64 userId = 0;
        QString content;
    };
    struct Section {
        QString heading;
        QString text;
        qint64 productId = 0;  // 0: none (or one the catalogue no longer has)
    };
    struct Product {
        Catalog::Product product;
        QString recommend;
        QString postPrice;
        QString buyMax;
    };
    struct Report {
        qint64 dailyId = 0;
        bool productReport = false;
        int daysAgo = 0;
        int minutesBefore = 0;  // within its day
        QString title;
        QString adminName;
        QString description;
        QString content2;
        int praiseCount = 0;
        std::vector<Product> products;
        std::vector<Section> sections;
        std::vector<Comment> comments;  // the newest first
    };

    static std::optional<Reports> load(const QString &path, const Catalog &catalog, QString *error);

    // The newest first.
    const std::vector<Report> &reports() const { return m_reports; }
    const Report *report(qint64 dailyId) const;
    const Commenter *commenter(qint64 userId) const;

    // When the report came out (ms since 1970), by the store's clock `nowMs`.
    static qint64 publishedAt(const Report &report, qint64 nowMs);

    static QString pictureFile(const Report &report);
    static QString avatarFile(qint64 userId);
    static QString pageName(const Report &report);
    // The reports' web pages, by file name: an article's is what the article screen shows.
    QHash<QString, QByteArray> pages() const;
    static QByteArray page(const Report &report);
    void addPictures(PictureShop &shop) const;

private:
    static QByteArray renderPage(const Report &report, const QString &introduction,
                                 const std::vector<Section> &sections);

    std::vector<Report> m_reports;
    std::vector<Commenter> m_commenters;
};

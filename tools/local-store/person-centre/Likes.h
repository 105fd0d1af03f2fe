#pragma once

#include <QString>

#include <vector>

class Catalog;
class StateDatabase;
class StoreClock;

// What the shoppers liked, in the state: products of the catalog and daily reports, newest like first
// (LikeRoutes lists them). The product and report pages record and withdraw likes through likeProduct()
// and likeReport(); a report like keeps what the list shows of the report (its type, title and
// picture) as it was when liked.
class Likes {
public:
    struct Report {
        QString dailyId;
        int type = 0;  // 1: a report made of products
        QString title;
        QString picture;  // a picture of the store's PictureShop
    };

    Likes(StateDatabase &database, const StoreClock &clock, const Catalog &catalog);

    void createTables();
    // Likes for the demo account of a new state: enough products to fill more than one page.
    void seed(qint64 demoUserId);

    // Likes the product (again: no change), or withdraws the like.
    void likeProduct(qint64 userId, qint64 productId, bool liked);
    bool likesProduct(qint64 userId, qint64 productId) const;
    // How many shoppers of this store like the product.
    int productLikes(qint64 productId) const;
    void likeReport(qint64 userId, const Report &report, bool liked);

    // `size` of the products the user likes from `offset` on, newest like first: their ids.
    std::vector<qint64> likedProducts(qint64 userId, qint64 offset, qint64 size) const;
    // The same of the reports the user likes.
    std::vector<Report> likedReports(qint64 userId, qint64 offset, qint64 size) const;

private:
    StateDatabase &m_database;
    const StoreClock &m_clock;
    const Catalog &m_catalog;
};

#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "accounts/Shopper.h"

class Catalog;
class StateDatabase;
class StoreClock;

// What the shoppers liked, in the state: products of the catalog and daily reports, newest like first
// (LikeRoutes lists them). The product and report pages record and withdraw likes through likeProduct()
// and likeReport(); a report like keeps what the list shows of the report (its type, title and
// picture) as it was when liked. A shopper who is not logged in likes products as the device, until a
// login from that device makes those likes the user's (adoptDeviceLikes).
class Likes {
public:
    // Who likes a product: a user, or the device of a shopper who is not logged in.
    using Liker = Shopper;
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
    void likeProduct(const Liker &liker, qint64 productId, bool liked);
    bool likesProduct(const Liker &liker, qint64 productId) const;
    // How many shoppers of this store like the product, logged in or not.
    int productLikes(qint64 productId) const;
    // At a login from `device`: the products liked there while logged out become the user's likes (each
    // as old as it was); one shopper's like of a product counts once.
    void adoptDeviceLikes(const QString &device, qint64 userId);
    void likeReport(qint64 userId, const Report &report, bool liked);

    // `size` of the products the liker likes from `offset` on, newest like first: their ids.
    std::vector<qint64> likedProducts(const Liker &liker, qint64 offset, qint64 size) const;
    // The same of the reports the user likes.
    std::vector<Report> likedReports(qint64 userId, qint64 offset, qint64 size) const;

private:
    StateDatabase &m_database;
    const StoreClock &m_clock;
    const Catalog &m_catalog;
};

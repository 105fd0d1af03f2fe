#pragma once

#include <QString>

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class Catalog;
class RouteTable;
class Sessions;
class StateDatabase;
class StoreClock;

// What the shoppers liked: products of the catalog and daily reports, newest like first, listed page
// by page (/praiseProducts/v3, /praiseNews). A shopper who is not logged in (an empty token with the
// userId "0") has liked nothing; any other session must be live. The product and report pages record
// and withdraw likes through likeProduct() and likeReport(); a report like keeps what the list shows
// of the report (its type, title and picture) as it was when liked.
class Likes {
public:
    struct Report {
        QString dailyId;
        int type = 0;  // 1: a report made of products
        QString title;
        QString picture;  // a picture of the store's PictureShop
    };

    Likes(StateDatabase &database, const Sessions &sessions, const StoreClock &clock, const Catalog &catalog);

    void createTables();
    // Likes for the demo account of a new state: enough products to fill more than one page.
    void seed(qint64 demoUserId);
    void addTo(RouteTable &routes);

    // Likes the product (again: no change), or withdraws the like.
    void likeProduct(qint64 userId, qint64 productId, bool liked);
    bool likesProduct(qint64 userId, qint64 productId) const;
    // How many shoppers of this store like the product.
    int productLikes(qint64 productId) const;
    void likeReport(qint64 userId, const Report &report, bool liked);

private:
    StoreReply products(const StoreRequest &request) const;
    StoreReply reports(const StoreRequest &request) const;

    StateDatabase &m_database;
    const Sessions &m_sessions;
    const StoreClock &m_clock;
    const Catalog &m_catalog;
};

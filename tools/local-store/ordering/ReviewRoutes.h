#pragma once

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class Orders;
class Reviews;
class RouteTable;
class Sessions;
class Uploads;

// Reviews of bought items, for a live session: /product/comment/add/v3 (an upload with `level` 1 to 5,
// `content` and up to four photos under "imageUrl"; an empty file part stands for none) and
// /product/comment/add (JSON, text only). Each names the item by `orderId`, `productId` and `skuHash`;
// the shopper's order must have been received, and each item is reviewed once. The review then shows
// on the product page, and an order whose items are all reviewed is completed.
class ReviewRoutes {
public:
    static constexpr int kMaxPhotos = 4;

    ReviewRoutes(Orders &orders, Reviews &reviews, Uploads &uploads, const Sessions &sessions);

    void addTo(RouteTable &routes);

private:
    StoreReply review(const StoreRequest &request, bool rated);

    Orders &m_orders;
    Reviews &m_reviews;
    Uploads &m_uploads;
    const Sessions &m_sessions;
};

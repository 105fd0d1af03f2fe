#pragma once

#include <optional>

#include "catalog/Likes.h"
#include "server/PageRequest.h"
#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class Catalog;
class RouteTable;
class Sessions;

// The lists of what a shopper liked, page by page, newest like first: products (/praiseProducts/v3)
// and daily reports (/praiseNews). A shopper who is not logged in (an empty token with the userId "0")
// sees the products liked on the device (`tokenContent`) and no reports; any other session must be
// live.
class LikeRoutes {
public:
    LikeRoutes(const Likes &likes, const Sessions &sessions, const Catalog &catalog);

    void addTo(RouteTable &routes);

private:
    // A list call: its liker (the session's user; for a shopper who is not logged in, the device the
    // call names, if any), and its page.
    struct ListCall {
        Likes::Liker liker;
        PageRequest page;
    };

    StoreReply products(const StoreRequest &request) const;
    StoreReply reports(const StoreRequest &request) const;
    // The list call of `request`, or the refusal (in `refusal`).
    std::optional<ListCall> listCall(const StoreRequest &request, StoreReply *refusal) const;

    const Likes &m_likes;
    const Sessions &m_sessions;
    const Catalog &m_catalog;
};

#pragma once

#include "server/StoreReply.h"
#include "server/StoreRequest.h"

class NoticeBoard;
class RouteTable;
class Sessions;

// The shopper's messages (/listNotice), page by page, newest first, for a live session. A page that is
// read marks its messages read.
class NoticeRoutes {
public:
    NoticeRoutes(NoticeBoard &notices, const Sessions &sessions);

    void addTo(RouteTable &routes);

private:
    StoreReply list(const StoreRequest &request);

    NoticeBoard &m_notices;
    const Sessions &m_sessions;
};

#pragma once

#include <QString>

#include "StoreReply.h"
#include "StoreRequest.h"

class RouteTable;
class Sessions;
class StateDatabase;
class StoreClock;

// The shoppers' messages (/listNotice, paged, newest first). A message is a reply to the shopper's
// comment on a report (type 1, pointing at the report), parcel news (type 22, pointing at the order),
// a notice that opens a web page (type 33, whose content is the page's address) or a plain system
// message (any other type). A user's first look finds a welcome set of each kind; a page that is
// read marks its messages read, which is what the personal centre's new-message flag asks about.
// Other areas post messages with add().
class NoticeBoard {
public:
    enum Type { System = 0, CommentReply = 1, Parcel = 22, WebPage = 33 };

    struct Notice {
        int type = System;
        QString content;     // for a web page: its name among the store's pages
        QString sourceId;    // the report or order it points at
        QString senderName;  // who replied (type 1)
        QString senderPicture;
    };

    NoticeBoard(StateDatabase &database, const Sessions &sessions, const StoreClock &clock);

    void createTables();
    void addTo(RouteTable &routes);

    void add(qint64 userId, const Notice &notice);
    // Whether the user has a message they have not read yet.
    bool hasUnread(qint64 userId);

private:
    StoreReply list(const StoreRequest &request);
    // The welcome set, on the user's first look.
    void welcome(qint64 userId);

    StateDatabase &m_database;
    const Sessions &m_sessions;
    const StoreClock &m_clock;
};

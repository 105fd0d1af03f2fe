#pragma once

#include <QString>

#include <vector>

class StateDatabase;
class StoreClock;

// The shoppers' messages, in the state (NoticeRoutes lists them). A message is a reply to the shopper's
// comment on a report (type 1, pointing at the report), parcel news (type 22, pointing at the order)
// or a plain system message (type 0); each says what it has to say in words. (The client also knows
// type 33, a notice whose whole text is the address of a web page, which the store does not send.)
// A user's first look finds the store's welcome; the other messages are posted by the areas that
// make them, with add(), when what they tell of happens. A page that is read marks its messages read,
// which is what the personal centre's new-message flag asks about.
class NoticeBoard {
public:
    enum Type { System = 0, CommentReply = 1, Parcel = 22 };

    struct Notice {
        int type = System;
        QString content;
        QString sourceId;    // the report or order it points at
        QString senderName;  // who replied (type 1)
        QString senderPicture;
    };

    // A message as the board keeps it.
    struct Posted {
        qint64 id = 0;
        Notice notice;
        qint64 postedAt = 0;  // ms since 1970
    };

    NoticeBoard(StateDatabase &database, const StoreClock &clock);

    void createTables();

    void add(qint64 userId, const Notice &notice);
    // Whether the user has a message they have not read yet.
    bool hasUnread(qint64 userId);
    // `size` of the user's messages from `offset` on, newest first; they are read from now on.
    std::vector<Posted> read(qint64 userId, qint64 offset, qint64 size);

private:
    // The welcome set, on the user's first look.
    void welcome(qint64 userId);

    StateDatabase &m_database;
    const StoreClock &m_clock;
};

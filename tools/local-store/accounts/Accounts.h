#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

#include "state/Secrets.h"

class PictureShop;
class StateDatabase;
class StoreClock;

// The store's user accounts: a mobile number with a password (kept as an Argon2id hash), or an
// outside account (Weibo, WeChat, QQ) known by its platform and uid, which may later bind a number.
// A new state is seeded with one demo account, so a newcomer can log in at once.
class Accounts {
public:
    static constexpr auto kDemoPhone = "13800138000";
    static constexpr auto kDemoPassword = "ruva2024";
    static constexpr int kMinPasswordLength = 6;
    static constexpr int kMaxPasswordLength = 64;

    struct Account {
        qint64 id = 0;
        QString mobilephone;  // empty for an outside account that bound no number
        QString screenName;
        QString picture;     // a picture of the store's PictureShop
        QString platformId;  // "0" for the store's own accounts, else the outside platform's id
        QString deviceId;
    };

    Accounts(StateDatabase &database, const StoreClock &clock, secrets::HashCost hashCost,
             PictureShop &pictures);

    void createTables();
    // The demo account, when the state has no account yet.
    void seed();

    std::optional<Account> byId(qint64 id) const;
    std::optional<Account> byPhone(const QString &mobilephone) const;
    // The account of the number when the password is its own, checked against checkedHashes(): so a
    // wrong password costs the same on every number, and nobody learns from the time who is registered,
    // nor whose hash is of an earlier store's cost. A hash made at another cost than the store's is made
    // again at its cost.
    std::optional<Account> login(const QString &mobilephone, const QString &password);
    // What a password given for the number is checked against: first the number's hash (a hash of a
    // password nobody knows, at the store's cost, for a number without one), then one hash of each other
    // cost the state held when the store first checked a password, whose answers are thrown away.
    QStringList checkedHashes(const QString &mobilephone);
    // A new account of the number; nullopt when the number is taken or the hash failed.
    std::optional<qint64> create(const QString &mobilephone, const QString &password,
                                 const QString &deviceId);
    bool setPassword(qint64 id, const QString &password);
    // Gives the number to the account; false when another account has it.
    bool bindPhone(qint64 id, const QString &mobilephone);
    // The account of an outside login, made on its first login.
    std::optional<Account> outsideAccount(const QString &platformId, const QString &uid,
                                          const QString &screenName, const QString &picture,
                                          const QString &deviceId);

    // The `user` record of a login reply, with the picture as a full address.
    static QJsonObject userRecord(const Account &account, const QString &origin);
    // A Chinese mobile number as the client checks it: 1s, then 3, 4, 5, 7 or 8s, then nine digits.
    static bool isMobileNumber(const QString &text);
    // One of the store's avatar pictures, picked by `seed`.
    static QString avatarPicture(qint64 seed);
    // Why a new password cannot be taken, or an empty text.
    static QString passwordProblem(const QString &password);

private:
    std::optional<Account> one(const QString &where, const QVariantList &parameters) const;
    // One hash of each cost the state holds, by cost (secrets::costOf), read once: the store's own
    // cost's is m_noAccountHash. Hashes of earlier costs go only as their accounts log in, and never
    // come back, so the costs read once stay enough.
    QHash<QString, QString> hashOfEachCost();

    StateDatabase &m_database;
    const StoreClock &m_clock;
    secrets::HashCost m_hashCost;
    // What a password is checked against when the number has none: a hash of a password nobody knows.
    QString m_noAccountHash;
    std::optional<QHash<QString, QString>> m_hashOfEachCost;
};

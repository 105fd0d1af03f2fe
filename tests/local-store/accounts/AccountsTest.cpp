/*
 * Checks that Accounts answers a wrong password in the same way whatever the number, when the
 * state holds password hashes of two costs. Accounts.checkedHashes gives one hash per cost held,
 * with the number's own stored hash first, or one of the store's cost for a number with no
 * account. A good login against an earlier-cost hash then stores it again at the store's cost.
 */
#include "accounts/Accounts.h"

#include <gtest/gtest.h>

#include <QSet>

#include "media/PictureShop.h"
#include "state/StateDatabase.h"
#include "state/StoreClock.h"

namespace {

// The parameter prefix secrets::costOf is expected to return for a hash made at HashCost::Minimum.
const QString kEarlierCost = QStringLiteral("$argon2id$v=19$m=8,t=1,p=1");
// The same for HashCost::Standard, the cost of the Accounts under test.
const QString kStoresCost = QStringLiteral("$argon2id$v=19$m=19456,t=2,p=1");

// Collects costs into a set, so repeats collapse. With the size check below, this shows the two
// hashes differ in cost.
QSet<QString> costsOf(const QStringList &hashes)
{
    QSet<QString> costs;
    for (const QString &hash : hashes) costs.insert(secrets::costOf(hash));
    return costs;
}

// A state that holds a hash of an earlier store's cost (here the cheapest) answers a wrong password as
// slowly on every number: each is checked against one hash of every cost the state holds, whichever
// cost its own is of, and a number without an account against a hash of the store's cost.
TEST(AccountsTest, APasswordIsCheckedAgainstOneHashOfEachCostTheStateHoldsWhateverTheNumber)
{
    ASSERT_TRUE(secrets::initialise());
    QString error;
    const auto database = StateDatabase::open(QString(), false, &error);
    ASSERT_TRUE(database) << error.toStdString();
    StoreClock clock;
    PictureShop pictures;
    const QString earlierNumber = QStringLiteral("13800000001");
    const QString newNumber = QStringLiteral("13800000002");
    {
        Accounts earlier(*database, clock, secrets::HashCost::Minimum, pictures);
        earlier.createTables();
        ASSERT_TRUE(earlier.create(earlierNumber, QStringLiteral("secret1"), QString()));
    }
    Accounts accounts(*database, clock, secrets::HashCost::Standard, pictures);
    ASSERT_TRUE(accounts.create(newNumber, QStringLiteral("secret2"), QString()));
    // An outside account is added too, yet every case below still expects exactly two hashes:
    // whatever it stores adds no third cost.
    ASSERT_TRUE(accounts.outsideAccount(QStringLiteral("2"), QStringLiteral("uid"), QStringLiteral("QQ用户"),
                                        QString(), QString()));
    // Reads the stored hash straight from the users table. It gives an empty text when no row has
    // that number.
    const auto storedHash = [&](const QString &number) {
        return database
            ->value(QStringLiteral("SELECT password_hash FROM users WHERE mobilephone = ?"), {number})
            .toString();
    };

    struct Case {
        const char *name;
        QString number;
        QString ownCost;
    };
    const Case cases[] = {
        {"an account of the earlier cost", earlierNumber, kEarlierCost},
        {"an account of the store's cost", newNumber, kStoresCost},
        {"a number without an account", QStringLiteral("13900000000"), kStoresCost},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList hashes = accounts.checkedHashes(c.number);
        EXPECT_EQ(hashes.size(), 2);
        EXPECT_EQ(costsOf(hashes), (QSet<QString>{kEarlierCost, kStoresCost}));
        EXPECT_EQ(secrets::costOf(hashes.front()), c.ownCost) << "the number's own first";
        // The number without an account has no stored hash, so only the two known accounts are
        // matched row for row.
        if (!storedHash(c.number).isEmpty()) {
            EXPECT_EQ(hashes.front(), storedHash(c.number));
        }
    }

    // A wrong password must leave the earlier-cost hash in place, or the rehash check below would
    // prove nothing.
    EXPECT_FALSE(accounts.login(earlierNumber, QStringLiteral("wrong1")));
    EXPECT_TRUE(accounts.login(earlierNumber, QStringLiteral("secret1")));
    // The successful login replaced the Minimum-cost hash with one at the store's cost.
    EXPECT_EQ(secrets::costOf(storedHash(earlierNumber)), kStoresCost) << "made again at the store's cost";
    // Checks that the other account's password is not accepted for this number.
    EXPECT_FALSE(accounts.login(newNumber, QStringLiteral("secret1")));
    EXPECT_TRUE(accounts.login(newNumber, QStringLiteral("secret2")));
}

}  // namespace

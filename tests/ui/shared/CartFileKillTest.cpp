#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <csignal>

#include "platform/sql/SqliteDatabase.h"

#include "ui/shared/CartFile.h"

#include "helpers/TwoCarts.h"

namespace {

QStringList titles(const CartFile::Lines &lines)
{
    QStringList list;
    for (const auto &line : lines) {
        list.append(line->title + QLatin1Char('/') + QString::number(line->pros.size()));
    }
    return list;
}

// Spins (no sleeping, no clock) for a moment, so the kill lands anywhere in the save under way.
void spin(qint64 microseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.nsecsElapsed() < microseconds * 1000) {
    }
}

// One writer at a time, in a data folder of its own.
struct Lane {
    QTemporaryDir dir;
    QProcess child;
    int saves = 0;  // to wait for before the kill
};

void killWhileSaving(Lane &lane, QRandomGenerator &random)
{
    while (lane.saves > 0) {
        if (lane.child.canReadLine()) {
            lane.child.readLine();
            --lane.saves;
        } else {
            ASSERT_TRUE(lane.child.waitForReadyRead(10000))
                << lane.child.readAllStandardError().toStdString();
        }
    }
    spin(random.bounded(4000));
    ::kill(pid_t(lane.child.processId()), SIGKILL);
    ASSERT_TRUE(lane.child.waitForFinished(10000));
    ASSERT_EQ(lane.child.exitStatus(), QProcess::CrashExit) << "killed, not ended";
}

// A real process saving carts in a loop, killed with SIGKILL at random points, 200 times (four writers
// at once, so the disk's syncs overlap): every file left behind passes SQLite's integrity check and
// holds one of the two carts whole.
TEST(CartFileKillTest, AKilledSaveLeavesTheOldOrTheNewCartWhole)
{
    const QStringList first = titles(twocarts::first());
    const QStringList second = titles(twocarts::second());
    const quint32 seed = QRandomGenerator::global()->generate();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QRandomGenerator random(seed);
    Lane lanes[4];
    for (Lane &lane : lanes) {
        ASSERT_TRUE(QDir().mkpath(lane.dir.path() + "/Documents"));
        ASSERT_TRUE(CartFile::createTables(lane.dir.path()));
    }

    constexpr int kKills = 200;
    for (int round = 0; round < kKills / 4; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        for (Lane &lane : lanes) {
            lane.saves = 1 + int(random.bounded(3));
            lane.child.start(QStringLiteral(RUVA_CART_SAVE_LOOP), {lane.dir.path()});
        }
        for (Lane &lane : lanes) {
            ASSERT_TRUE(lane.child.waitForStarted());
            killWhileSaving(lane, random);
        }
        for (Lane &lane : lanes) {
            platform::SqliteDatabase reopened(CartFile::path(lane.dir.path()));
            const auto check = reopened.query(QStringLiteral("PRAGMA integrity_check"));
            ASSERT_EQ(check.size(), 1u);
            ASSERT_EQ(check.front().value(QStringLiteral("integrity_check")), QStringLiteral("ok"));
            const QStringList left = titles(CartFile::read(lane.dir.path()));
            ASSERT_TRUE(left == first || left == second) << left.join(' ').toStdString();
        }
    }
}

}  // namespace

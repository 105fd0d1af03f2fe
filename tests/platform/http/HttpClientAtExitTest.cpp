#include <gtest/gtest.h>

#include <QProcess>

namespace {

// A client quitting with a reply and a picture still on their way: the network threads stop before the
// application object goes, or an event they deliver late crashes the client as it exits.
TEST(NetworkAtExitTest, NetworkThreadsStopBeforeTheApplicationGoes)
{
    QProcess client;
    client.start(QStringLiteral(RUVA_NETWORK_AT_EXIT), {});
    ASSERT_TRUE(client.waitForFinished(30000));
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
}

}  // namespace

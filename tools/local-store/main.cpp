#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

#include "LocalStore.h"
#include "accounts/Accounts.h"

int main(int argc, char **argv)
{
    // The store draws its pictures but never shows a window, so it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QGuiApplication, not a QCoreApplication, because the pictures are painted with QPainter
    // and fonts.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ruva-local-store"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral(
            "The local store: answers the client's calls on 127.0.0.1 with the goods of its data "
            "folder and keeps accounts, sessions, SMS codes, orders and payments in its state folder.\n\n") +
        LocalStore::storePathsHelp());
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port on 127.0.0.1 (0: any free one; default 8765)."),
                                        QStringLiteral("N"), QStringLiteral("8765"));
    const QString shippedData = LocalStore::shippedDataFolder();
    const QCommandLineOption dataOption(
        QStringLiteral("data"),
        QStringLiteral("Data folder (default %1, the one shipped beside the store; RUVA_STORE_DATA names "
                       "another).")
            .arg(shippedData),
        QStringLiteral("DIR"), shippedData);
    const QCommandLineOption stateOption(
        QStringLiteral("state"),
        QStringLiteral("State folder: accounts, sessions, codes, orders, payments, reviews, and the staff's "
                       "and the payment aggregator's keys (default %1).")
            .arg(LocalStore::defaultStateDir()),
        QStringLiteral("DIR"), LocalStore::defaultStateDir());
    const QCommandLineOption resetOption(
        QStringLiteral("reset"), QStringLiteral("Forget the state and start over with the demo account."));
    const QCommandLineOption quickHashOption(
        QStringLiteral("quick-hash"),
        QStringLiteral("Hash passwords at the library's lowest cost (for tests; never for real passwords)."));
    parser.addOptions({portOption, dataOption, stateOption, resetOption, quickHashOption});
    parser.process(app);

    QTextStream err(stderr);
    bool portOk = false;
    // toUInt fails on negatives and on text that is not a number; 65535 is the limit because the
    // port is cast to quint16 below, and 0 lets the system pick.
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        err << "ruva-local-store: --port takes a number from 0 to 65535\n";
        return 2;
    }
    LocalStore::Options options{
        parser.value(dataOption), parser.value(stateOption), parser.isSet(resetOption),
        parser.isSet(quickHashOption) ? secrets::HashCost::Minimum : secrets::HashCost::Standard};
    QString error;
    // On failure create leaves the reason in error, which is printed.
    const std::unique_ptr<LocalStore> store = LocalStore::create(options, &error);
    if (!store) {
        err << "ruva-local-store: " << error << "\n";
        return 1;
    }
    // listen returns 0 when it cannot bind; with port 0 the chosen port shows up in origin()
    // below.
    if (store->listen(quint16(port)) == 0) {
        err << "ruva-local-store: cannot listen on 127.0.0.1:" << port
            << " (another program may hold the port)\n";
        return 1;
    }
    // scripts/run reads the address from the first line and the staff key from its own.
    QTextStream(stdout) << "ruva-local-store: serving " << store->origin() << "\n"
                        << "ruva-local-store: state in " << options.stateDir << "\n"
                        << "ruva-local-store: staff key " << store->staffKey()
                        << " (store-only paths take it in the header X-Store-Key; kept in "
                        << LocalStore::staffKeyFile(options.stateDir) << ")\n"
                        << "ruva-local-store: the payment aggregator's key is in "
                        << LocalStore::paymentAggregatorKeyFile(options.stateDir) << "\n"
                        << "ruva-local-store: demo account " << Accounts::kDemoPhone << ", password "
                        << Accounts::kDemoPassword << "; a sign-up's SMS codes go to the messages on stderr"
                        << Qt::endl;
    // A store without room for its state still starts; it only warns here on stderr.
    if (store->readOnly())
        err << "ruva-local-store: the disk of the state has no room: it serves what the state holds and "
               "takes no changes until it is started again with room on the disk"
            << Qt::endl;
    // The event loop serves requests until the application quits, and its result is the exit
    // status.
    return app.exec();
}

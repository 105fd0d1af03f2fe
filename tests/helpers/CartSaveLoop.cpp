// Saves the two carts of TwoCarts.h in turn into the cart file of the data folder it is given, for
// ever, and writes a line to its output after each save; the kill test ends it with SIGKILL at a
// moment of its choosing.

#include <QCoreApplication>

#include <cstdio>

#include "helpers/TwoCarts.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: cart_save_loop DATA_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const CartFile::Lines carts[] = {twocarts::first(), twocarts::second()};
    for (unsigned n = 0;; n ^= 1) {
        if (!CartFile::save(folder, carts[n])) return 1;
        std::puts("saved");
        std::fflush(stdout);
    }
}

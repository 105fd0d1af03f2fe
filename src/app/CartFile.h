#pragma once

#include <QString>

// The on-device cart's SQLite file. The launch makes sure its two tables exist; the cart screens
// own what is in them.
class CartFile {
public:
    // <data folder>/Documents/myData.db
    static QString path(const QString &dataFolder);
    // Creates the file (0600, in a 0700 folder) and its tables where missing. A file that is not a
    // database, or fails SQLite's quick check, is moved aside and a new one made; any other failure
    // is logged and leaves the launch to go on.
    static bool createTables(const QString &dataFolder);
};

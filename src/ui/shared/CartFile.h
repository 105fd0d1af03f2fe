#pragma once

#include <QString>

#include <memory>
#include <vector>

class RPProductDetailEntity;

// The on-device cart: the SQLite file <data folder>/Documents/myData.db with its two tables,
// ProductList (one row per cart line) and ProList (the chosen properties of the lines, tied to their
// line by `indexStr`, the line's number within one write). The launch makes sure the tables exist,
// the cart screen reads and rewrites them, and an order made from this cart empties them. Each operation
// opens its own connection.
class CartFile {
public:
    using Lines = std::vector<std::shared_ptr<RPProductDetailEntity>>;

    // <data folder>/Documents/myData.db
    static QString path(const QString &dataFolder);
    // Creates the file (0600, in a 0700 folder) and its tables where missing. A file that is not a
    // database, or fails SQLite's quick check, is moved aside and a new one made; any other failure
    // is logged and leaves the launch to go on.
    static bool createTables(const QString &dataFolder);
    // Every line with its property rows, in the file's order. Lines of the same product and SKU read
    // as one, their counts added up to the first one's limit (when it has one above 0); missing tables
    // read as no lines.
    static Lines read(const QString &dataFolder);
    // Rewrites both tables with `lines`, numbered from 0 (the user default `dbIndex` ends at the number
    // of lines), in one transaction: a failure (or the end of the process) half-way leaves the cart
    // as it was. False when the cart could not be written.
    static bool save(const QString &dataFolder, const Lines &lines);
    // Empties both tables in one transaction, as an order made from this cart does; the tables stay.
    static bool clear(const QString &dataFolder);
};

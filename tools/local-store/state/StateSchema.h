#pragma once

#include <QString>

class StateDatabase;

// The shape of the state's tables, by version, kept in the state file itself (SQLite's user_version).
// A new state gets kCurrentVersion. An older state is migrated to it at start, one step a version,
// before the areas make their tables; a state of a newer or unknown version, written by another store,
// is refused and left as it is.
//
// A change to a table that states already hold (a column, a constraint) is a new version: it raises
// kCurrentVersion by one and adds the step from the version before. A new table is none: CREATE TABLE
// IF NOT EXISTS makes it in any state.
//   0  a state from before versions, its sessions with or without the time of their last use
//   1  sessions keep the time of their last use, and end after a while without one
//   2  orders know the purchase they were made in, and order lines whether they have the add-on offer;
//      writes without an account spend from a budget of their kind
namespace stateschema {

constexpr int kCurrentVersion = 2;

// The state's version.
int version(StateDatabase &database);
// Brings the state of `folder` (empty for one in memory) up to kCurrentVersion, all steps in one
// transaction. False with *error, which names the folder, when the version is not one this store
// knows or a step fails; the state is then as it was.
bool bringUpToDate(StateDatabase &database, const QString &folder, QString *error);

}  // namespace stateschema

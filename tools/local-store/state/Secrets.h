#pragma once

#include <QString>
#include <QStringList>

// The store's secrets: random tokens, their digests (what the state keeps, so a copy of the state
// file opens no session) and password hashes from libsodium's Argon2id. The hash cost is a store
// setting: for a store people use, the least that OWASP recommends for Argon2id (19 MiB of memory,
// two passes, one lane), which keeps a crowd of logins within the client's time-out; the library's
// minimum for tests, which make many. A hash carries its cost, so a hash made at another cost is still
// checked as it was made. Hashing and checking a password are slow work (SlowWork): a call of the
// store that does either may run twice.
namespace secrets {

enum class HashCost { Standard, Minimum };

// Initialises libsodium; false when it cannot run (the store then refuses to start).
bool initialise();
// 32 random bytes as 64 hexadecimal digits.
QString randomToken();
// A random decimal code of `digits` digits (leading zeros kept).
QString randomDigits(int digits);
// BLAKE2b of the text, as hexadecimal digits.
QString digest(const QString &text);
// HMAC-SHA-256 of the text under `key`, as hexadecimal digits.
QString signature(const QString &key, const QString &text);
// Whether two texts are equal, taking as long whichever of their characters differ, so that a caller
// cannot learn a secret a character at a time from how fast it is refused.
bool sameText(const QString &a, const QString &b);
// The key kept in `path`: 64 hexadecimal digits, made at random (readable by the owner only) when the
// file is not there yet. Empty with *error when the file cannot be made or holds no such key.
QString keyInFile(const QString &path, QString *error);
// An encoded Argon2id hash with its salt and cost; empty when the library ran out of memory.
QString hashPassword(const QString &password, HashCost cost);
// Whether the password is the one of `hash`. It is checked against each of `alongside` as well, side by
// side, and those answers thrown away, so that the call costs what checking against all of them costs.
bool passwordMatches(const QString &password, const QString &hash, const QStringList &alongside = {});
// The cost a hash was made at: its text before the salt ("$argon2id$v=19$m=19456,t=2,p=1").
QString costOf(const QString &hash);
// Whether the hash was made at another cost than `cost` (and should be made again once its password
// is known).
bool madeAtAnotherCost(const QString &hash, HashCost cost);

}  // namespace secrets

/*
 * Wraps libsodium for the store's secrets: random hex tokens, random digit codes, an unkeyed
 * digest under which tokens are stored, and password hashing and checking. The two password calls
 * run their libsodium work inside SlowWork::result under a key built from their inputs. A call
 * that runs again with the same inputs therefore takes the stored result instead of hashing again.
 */
#include "Secrets.h"

#include <sodium.h>

#include "SlowWork.h"

namespace secrets {

// sodium_init gives 0 on first success, 1 when already initialised and -1 on failure, so both
// non-negative values count as ready.
bool initialise() { return sodium_init() >= 0; }

QString randomToken()
{
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    // 32 random bytes become a 64-character lowercase hex string.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes).toHex());
}

QString randomDigits(int digits)
{
    QString code;
    // randombytes_uniform(10) gives 0 to 9 without modulo bias. Leading zeros are kept, so digits
    // = 4 can give "0371", and digits <= 0 gives an empty string.
    for (int i = 0; i < digits; ++i) code.append(QChar(u'0' + randombytes_uniform(10)));
    return code;
}

QString digest(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    unsigned char hash[crypto_generichash_BYTES];
    // No key is passed, so the same text always gives the same digest, which lets a stored digest
    // be found again from a presented token.
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char *>(bytes.constData()),
                       quint64(bytes.size()), nullptr, 0);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(hash), sizeof hash).toHex());
}

QString hashPassword(const QString &password, HashCost cost)
{
    // Any hash of the password will do (each has its own salt), so a call run again takes the first.
    const QString key = QStringLiteral("hash %1 %2").arg(int(cost)).arg(password);
    return SlowWork::result(
               key,
               [password, cost] {
                   const QByteArray bytes = password.toUtf8();
                   const bool minimum = cost == HashCost::Minimum;
                   char hash[crypto_pwhash_STRBYTES];
                   // A failed libsodium call makes the stored result an empty string; a successful
                   // one is a string that carries its own salt and cost settings.
                   if (crypto_pwhash_str(
                           hash, bytes.constData(), quint64(bytes.size()),
                           minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                           minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
                       return QString();
                   return QString::fromLatin1(hash);
               })
        .toString();
}

bool passwordMatches(const QString &password, const QString &hash)
{
    // An empty stored hash never matches, and no verify work is run for it.
    if (hash.isEmpty()) return false;
    const QString key = QStringLiteral("check %1 %2").arg(hash, password);
    return SlowWork::result(key,
                            [password, hash] {
                                const QByteArray bytes = password.toUtf8();
                                return crypto_pwhash_str_verify(hash.toLatin1().constData(),
                                                                bytes.constData(),
                                                                quint64(bytes.size())) == 0;
                            })
        .toBool();
}

}  // namespace secrets

#include "Secrets.h"

#include <sodium.h>

namespace secrets {

bool initialise() { return sodium_init() >= 0; }

QString randomToken()
{
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes).toHex());
}

QString randomDigits(int digits)
{
    QString code;
    for (int i = 0; i < digits; ++i) code.append(QChar(u'0' + randombytes_uniform(10)));
    return code;
}

QString digest(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char *>(bytes.constData()),
                       quint64(bytes.size()), nullptr, 0);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(hash), sizeof hash).toHex());
}

QString hashPassword(const QString &password, HashCost cost)
{
    const QByteArray bytes = password.toUtf8();
    const bool minimum = cost == HashCost::Minimum;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, bytes.constData(), quint64(bytes.size()),
                          minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return QString();
    return QString::fromLatin1(hash);
}

bool passwordMatches(const QString &password, const QString &hash)
{
    const QByteArray bytes = password.toUtf8();
    const QByteArray encoded = hash.toLatin1();
    return !encoded.isEmpty() &&
           crypto_pwhash_str_verify(encoded.constData(), bytes.constData(), quint64(bytes.size())) == 0;
}

}  // namespace secrets

/*
 * Hashes text with MD5 over its UTF-8 bytes and returns the digest as hex text.
 */
#include "net/MD5Des.h"

#include <QCryptographicHash>

QString MD5Des::md5(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

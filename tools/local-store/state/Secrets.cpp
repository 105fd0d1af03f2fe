/*
 * Wraps libsodium for the store's random tokens and codes, BLAKE2b digests, HMAC-SHA-256
 * signatures, constant-time comparison, the key file and Argon2id password hashes. Hashing and
 * checking run through SlowWork under keys built from their inputs, so a call run again after slow
 * work takes the answer already computed. `initialise` calls sodium_init, which libsodium needs
 * before its other functions are used.
 */
#include "state/Secrets.h"

#include <QFile>
#include <QRegularExpression>

#include <sodium.h>

#include "server/SlowWork.h"

namespace secrets {

bool initialise() { return sodium_init() >= 0; }

QString randomToken()
{
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    // The 32 bytes become 64 lowercase hexadecimal digits, the shape `keyInFile` checks for.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes).toHex());
}

QString randomDigits(int digits)
{
    QString code;
    // randombytes_uniform(10) yields 0 to 9 without modulo bias, and each digit is appended as a
    // character, so "007" keeps its zeros.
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

QString signature(const QString &key, const QString &text)
{
    const QByteArray keyBytes = key.toUtf8();
    const QByteArray bytes = text.toUtf8();
    crypto_auth_hmacsha256_state state;
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char *>(keyBytes.constData()),
                                size_t(keyBytes.size()));
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char *>(bytes.constData()),
                                  quint64(bytes.size()));
    crypto_auth_hmacsha256_final(&state, mac);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(mac), sizeof mac).toHex());
}

bool sameText(const QString &a, const QString &b)
{
    const QByteArray left = a.toUtf8();
    const QByteArray right = b.toUtf8();
    // Texts of different UTF-8 lengths are refused at once; sodium_memcmp compares equal-length
    // contents in a time that does not depend on where they differ.
    return left.size() == right.size() &&
           sodium_memcmp(left.constData(), right.constData(), size_t(left.size())) == 0;
}

QString keyInFile(const QString &path, QString *error)
{
    QFile file(path);
    // Made only where there is none yet, readable by the owner from the start.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        const QByteArray made = randomToken().toLatin1() + '\n';
        if (file.write(made) != made.size() || !file.flush()) {
            *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
            // The partly written file is removed so that the next start makes a new one rather
            // than failing the shape check.
            file.remove();
            return QString();
        }
        file.close();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return QString();
    }
    static const QRegularExpression shape(QStringLiteral("^[0-9a-f]{64}$"));
    // At most 200 bytes are read and then trimmed, so a trailing newline passes the check, while
    // longer content fails it.
    const QString key = QString::fromLatin1(file.read(200)).trimmed();
    if (!shape.match(key).hasMatch()) {
        *error = QStringLiteral("%1 holds no key (64 hexadecimal digits); remove it to have a new one made")
                     .arg(path);
        return QString();
    }
    return key;
}

namespace {

struct Limits {
    // `passes` is libsodium's opslimit and `memoryBytes` its memlimit.
    unsigned long long passes;
    size_t memoryBytes;
};

Limits limitsOf(HashCost cost)
{
    if (cost == HashCost::Minimum)
        return {crypto_pwhash_argon2id_OPSLIMIT_MIN, crypto_pwhash_argon2id_MEMLIMIT_MIN};
    // 19 * 1024 * 1024 = 19922944 bytes, with two passes.
    return {2, size_t(19) * 1024 * 1024};
}

}  // namespace

QString hashPassword(const QString &password, HashCost cost)
{
    // Any hash of the password will do (each has its own salt), so a call run again takes the first.
    const QString key = QStringLiteral("hash %1 %2").arg(int(cost)).arg(password);
    return SlowWork::result(
               key,
               [password, cost] {
                   const QByteArray bytes = password.toUtf8();
                   const Limits limits = limitsOf(cost);
                   char hash[crypto_pwhash_STRBYTES];
                   if (crypto_pwhash_str_alg(hash, bytes.constData(), quint64(bytes.size()), limits.passes,
                                             limits.memoryBytes, crypto_pwhash_ALG_ARGON2ID13) != 0)
                       return QString();
                   return QString::fromLatin1(hash);
               })
        .toString();
}

bool madeAtAnotherCost(const QString &hash, HashCost cost)
{
    const Limits limits = limitsOf(cost);
    // Any nonzero answer counts as another cost, including the library's error for a text it
    // cannot parse.
    return crypto_pwhash_str_needs_rehash(hash.toLatin1().constData(), limits.passes, limits.memoryBytes) !=
           0;
}

bool passwordMatches(const QString &password, const QString &hash, const QStringList &alongside)
{
    if (hash.isEmpty()) return false;
    std::vector<SlowWork::Task> checks;
    // The real hash comes first so that constFirst takes its answer; the answers for `alongside`
    // only add their cost to the call.
    for (const QString &checked : QStringList{hash} + alongside) {
        checks.push_back({QStringLiteral("check %1 %2").arg(checked, password), [password, checked] {
                              const QByteArray bytes = password.toUtf8();
                              return QVariant(crypto_pwhash_str_verify(checked.toLatin1().constData(),
                                                                       bytes.constData(),
                                                                       quint64(bytes.size())) == 0);
                          }});
    }
    return SlowWork::results(checks).constFirst().toBool();
}

// "$argon2id$v=19$m=19456,t=2,p=1$salt$hash" split on '$' has an empty section 0, and sections 0
// to 3 rejoin as "$argon2id$v=19$m=19456,t=2,p=1".
QString costOf(const QString &hash) { return hash.section(QLatin1Char('$'), 0, 3); }

}  // namespace secrets

/*
 * Turns passwords into stored strings and checks typed ones against them. PasswordEncode joins
 * marker, iteration count, salt and digest with dollar signs. PasswordVerify has parse split such
 * a string, derives a digest from the typed password with the stored salt and count, and compares
 * the two; a value without the marker is compared as text. The state shared between calls is one
 * atomic counter, raised by each derivation.
 */
#include "KVR/storage/modSecurity.h"

#include "KVR/storage/cHmacSha256.h"

#include <QRandomGenerator>
#include <QStringList>

#include <openssl/crypto.h>

#include <atomic>
#include <cstring>

namespace modSecurity {

namespace {

constexpr int kIterations = 120000;
constexpr int kSaltBytes = 16;
// parse refuses counts outside these bounds, so kIterations must stay between them or freshly
// stored passwords would no longer verify.
constexpr int kMinIterations = 1000;
constexpr int kMaxIterations = 10000000;

std::atomic<quint64> digests{0};

QByteArray freshSalt()
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // The salt is filled as whole 32-bit words, so kSaltBytes must stay a multiple of 4: 16 bytes
    // make four words.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(salt.data()),
                                         reinterpret_cast<quint32*>(salt.data() + salt.size()));
    return salt;
}

QString encodeWith(const QByteArray& password, const QByteArray& salt, int iterations)
{
    return HashMarker() + QString::number(iterations) + u'$' + QString::fromLatin1(salt.toBase64()) + u'$'
        + QString::fromLatin1(Pbkdf2Sha256(password, salt, iterations).toBase64());
}

struct HashedForm {
    int iterations = 0;
    QByteArray salt;
    QByteArray digest;
};

// The parts of a hashed stored value; iterations 0 when it is damaged.
HashedForm parse(const QString& stored)
{
    // Base64 has no dollar sign, so "120000$salt$digest" splits into exactly three parts.
    const QStringList parts = stored.mid(HashMarker().size()).split(u'$');
    HashedForm form;
    if (parts.size() != 3)
        return form;
    bool ok = false;
    const int iterations = parts[0].toInt(&ok);
    form.salt = QByteArray::fromBase64(parts[1].toLatin1());
    form.digest = QByteArray::fromBase64(parts[2].toLatin1());
    // The count is set last and only when every part holds, so a caller needs to test iterations
    // alone. The upper bound keeps a damaged count from stalling a login.
    if (ok && iterations >= kMinIterations && iterations <= kMaxIterations && !form.salt.isEmpty()
        && form.digest.size() == 32)
        form.iterations = iterations;
    return form;
}

} // namespace

QString HashMarker()
{
    return QStringLiteral("$pbkdf2-sha256$");
}

QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations)
{
    if (iterations < 1)
        return QByteArray();
    ++digests;
    constexpr int digestBytes = cHmacSha256::DigestBytes;
    const cHmacSha256 mac(password);
    unsigned char block[cHmacSha256::BlockBytes] = {};
    mac.First(salt, block);
    unsigned char sum[digestBytes];
    std::memcpy(sum, block, digestBytes);
    // The sum starts as the first block and each later block is XORed in: a count of 1 skips this
    // loop, 3 runs it twice.
    for (int i = 1; i < iterations; ++i) {
        mac.Next(block);
        for (int j = 0; j < digestBytes; ++j)
            sum[j] ^= block[j];
    }
    const QByteArray result(reinterpret_cast<const char*>(sum), digestBytes);
    // A plain memset of buffers about to die may be optimized away; this call is not.
    OPENSSL_cleanse(block, sizeof block);
    OPENSSL_cleanse(sum, sizeof sum);
    return result;
}

bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    // Differences are gathered with OR and no early exit, so the position of the first wrong byte
    // does not show in the time.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

QString PasswordEncode(const QString& Password)
{
    return encodeWith(Password.toUtf8(), freshSalt(), kIterations);
}

QString PasswordDecode(const QString& Stored)
{
    return Stored;
}

bool PasswordVerifyNone(const QString& Password)
{
    const QByteArray none(cHmacSha256::DigestBytes, '\0');
    // The comparison's result is dropped; the derivation costs as much as one for a value stored
    // with kIterations.
    ConstantTimeEquals(Pbkdf2Sha256(Password.toUtf8(), QByteArray(kSaltBytes, '\0'), kIterations), none);
    return false;
}

quint64 DigestsComputed()
{
    return digests;
}

bool IsPlainPassword(const QString& Stored)
{
    return !Stored.startsWith(HashMarker());
}

bool PasswordVerify(const QString& Password, const QString& Stored)
{
    if (IsPlainPassword(Stored))
        return ConstantTimeEquals(Password.toUtf8(), Stored.toUtf8());
    const HashedForm form = parse(Stored);
    if (form.iterations == 0)
        return false;
    // The stored count is used, not kIterations, so older hashes survive a change of that
    // constant.
    return ConstantTimeEquals(Pbkdf2Sha256(Password.toUtf8(), form.salt, form.iterations), form.digest);
}

} // namespace modSecurity

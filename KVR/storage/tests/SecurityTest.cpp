/*
 * Checks password hashing from the bottom up: first the derivation against fixed digests and
 * libcrypto, then stored values, hashed and plain, through PasswordVerify. The fixed stored string
 * and digests guard compatibility, since a derivation that changed would lock out users whose
 * hashes are already saved.
 */
#include "KVR/storage/modSecurity.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

// One iteration tests the first block alone, 4096 also the XOR loop.
TEST(Security, Pbkdf2GivesTheKnownDigests)
{
    EXPECT_EQ(modSecurity::Pbkdf2Sha256("passwd", "salt", 1).toHex(),
              QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"));
    EXPECT_EQ(modSecurity::Pbkdf2Sha256("password", "salt", 4096).toHex(),
              QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"));
}

// The digest of libcrypto's PBKDF2, the former way of the login.
QByteArray LibcryptoPbkdf2(const QByteArray& password, const QByteArray& salt, int iterations)
{
    QByteArray result(32, '\0');
    const int ok = PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                                     reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                                     iterations, EVP_sha256(), int(result.size()),
                                     reinterpret_cast<unsigned char*>(result.data()));
    return ok == 1 ? result : QByteArray();
}

// Keys up to a block and longer (hashed first), salts that fill the first block or spill over.
TEST(Security, Pbkdf2GivesLibcryptosDigestForEveryLength)
{
    // HMAC-SHA256 works in 64-byte blocks, hence passwords of 63, 64 and 65 bytes. PBKDF2 appends
    // a 4-byte block number to the salt, so 59 bytes make 63, 60 fill a block exactly and 64 spill
    // over.
    for (const int passwordBytes : {0, 1, 13, 63, 64, 65, 200}) {
        for (const int saltBytes : {0, 16, 59, 60, 64, 100}) {
            for (const int iterations : {1, 2, 1000}) {
                QByteArray password(passwordBytes, '\0');
                QByteArray salt(saltBytes, '\0');
                // The patterns also put zero bytes inside the data: at i = 73 the password's value
                // is 512, which wraps to 0, and the salt reaches 0 at i = 85. A length taken from
                // a terminator would show up in the longest cases.
                for (int i = 0; i < passwordBytes; ++i)
                    password[i] = char(i * 7 + 1);
                for (int i = 0; i < saltBytes; ++i)
                    salt[i] = char(255 - i * 3);
                EXPECT_EQ(modSecurity::Pbkdf2Sha256(password, salt, iterations).toHex(),
                          LibcryptoPbkdf2(password, salt, iterations).toHex())
                    << passwordBytes << " " << saltBytes << " " << iterations;
            }
        }
    }
    // A count below 1 gives an empty array, not a digest.
    EXPECT_TRUE(modSecurity::Pbkdf2Sha256("passwd", "salt", 0).isEmpty());
}

// Stored by the program's former own PBKDF2 loop: it must keep letting its user in.
TEST(Security, AHashStoredByTheFormerLoopStillVerifies)
{
    const QString stored = QStringLiteral("$pbkdf2-sha256$120000$S2F2ZXIw5W4gU2FsdCE/IQ==$qpbfdKZBGvBEKgB7kp2RRTtTiUkznN97mnWfVjh+Jio=");
    EXPECT_TRUE(modSecurity::PasswordVerify(QStringLiteral("Správce 2026"), stored));
    // One missing accent changes the UTF-8 bytes, as "á" takes two and "a" one, and so the whole
    // digest.
    EXPECT_FALSE(modSecurity::PasswordVerify(QStringLiteral("Spravce 2026"), stored));
    EXPECT_EQ(modSecurity::Pbkdf2Sha256("Password", "NaCl", 80000).toHex(),
              QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"));
}

TEST(Security, HashedPasswordsVerifyOnlyTheSamePassword)
{
    const QString stored = modSecurity::PasswordEncode(QStringLiteral("Heslo123"));
    EXPECT_TRUE(stored.startsWith(modSecurity::HashMarker()));
    EXPECT_FALSE(stored.contains(QStringLiteral("Heslo123")));
    EXPECT_FALSE(modSecurity::IsPlainPassword(stored));
    EXPECT_NE(stored, modSecurity::PasswordEncode(QStringLiteral("Heslo123")));   // fresh salt each time
    EXPECT_EQ(modSecurity::PasswordDecode(stored), stored);
    // The typed text is neither trimmed nor case-folded: a trailing space or a small first letter
    // is a different password.
    const struct {
        const char* typed;
        bool valid;
    } cases[] = {{"Heslo123", true}, {"heslo123", false}, {"Heslo12", false}, {"", false}, {"Heslo123 ", false}};
    for (const auto& c : cases)
        EXPECT_EQ(modSecurity::PasswordVerify(QString::fromUtf8(c.typed), stored), c.valid) << c.typed;
    // A damaged stored form lets nobody in.
    EXPECT_FALSE(modSecurity::PasswordVerify(QStringLiteral("Heslo123"), stored.left(stored.size() - 4)));
    // The cut above leaves 40 of the digest's 44 Base64 characters, which decode to 30 bytes
    // instead of 32. The marker alone splits into one empty part instead of three. Both make parse
    // report 0 iterations.
    EXPECT_FALSE(modSecurity::PasswordVerify(QString(), modSecurity::HashMarker()));
}

TEST(Security, PlainOldValuesCompareExactly)
{
    EXPECT_TRUE(modSecurity::IsPlainPassword(QStringLiteral("tajne")));
    EXPECT_TRUE(modSecurity::PasswordVerify(QStringLiteral("tajne"), QStringLiteral("tajne")));
    EXPECT_FALSE(modSecurity::PasswordVerify(QStringLiteral("TAJNE"), QStringLiteral("tajne")));
    EXPECT_TRUE(modSecurity::PasswordVerify(QStringLiteral("žluťoučký"), QStringLiteral("žluťoučký")));
    EXPECT_TRUE(modSecurity::ConstantTimeEquals("abc", "abc"));
    EXPECT_FALSE(modSecurity::ConstantTimeEquals("abc", "abd"));
    // Unequal lengths are refused before any byte is compared.
    EXPECT_FALSE(modSecurity::ConstantTimeEquals("abc", "ab"));
}

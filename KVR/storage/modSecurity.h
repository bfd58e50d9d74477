#pragma once
// Passwords of the system's users. The stored form is a salted PBKDF2-HMAC-SHA256 digest behind
// a marker; a stored value without the marker is an older plain password, which still serves
// until the login replaces it. Typed passwords are never logged, shown or kept.
#include <QByteArray>
#include <QString>

namespace modSecurity {

// The marker at the start of every hashed stored value.
QString HashMarker();
// The stored form of a password: marker, iteration count, fresh random salt and digest.
QString PasswordEncode(const QString& Password);
// The value read from the user table, as it stays in the user object.
QString PasswordDecode(const QString& Stored);
// True when the typed password belongs to the stored value (hashed or plain); constant time.
bool PasswordVerify(const QString& Password, const QString& Stored);
// For a name no user has: the digest a wrong password costs, so that the answer's time tells
// nothing of which names exist; always false.
bool PasswordVerifyNone(const QString& Password);
// The digests this process has computed: a test sees what a login costs without timing it.
quint64 DigestsComputed();
// True for an older plain stored value, which the login replaces by its hash.
bool IsPlainPassword(const QString& Stored);

// PBKDF2 with HMAC-SHA256, one 32-byte block.
QByteArray Pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations);
// Compares in time that depends on the lengths only.
bool ConstantTimeEquals(const QByteArray& a, const QByteArray& b);

} // namespace modSecurity

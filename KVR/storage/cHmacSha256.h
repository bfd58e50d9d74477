#pragma once
// HMAC-SHA256 under one key for the iterations of PBKDF2: the key pads are hashed once, and
// each later iteration is two compressions of one block holding the former digest. libcrypto's
// own PBKDF2 copies whole digest contexts, with their allocations, twice an iteration and takes
// three times as long for the same count.
#include <QByteArray>

#include <openssl/sha.h>

class cHmacSha256 {
public:
    static constexpr int BlockBytes = 64;
    static constexpr int DigestBytes = 32;

    explicit cHmacSha256(const QByteArray& key);
    ~cHmacSha256();
    cHmacSha256(const cHmacSha256&) = delete;
    cHmacSha256& operator=(const cHmacSha256&) = delete;

    // The MAC of `salt` followed by the block number 1 into the first 32 bytes of `block`, the
    // padding of a 32-byte message after them, ready for Next.
    void First(const QByteArray& salt, unsigned char* block) const;
    // The MAC of the digest in the first 32 bytes of `block`, in its place.
    void Next(unsigned char* block) const;

private:
    static void start(SHA256_CTX& state, const unsigned char* key, unsigned char mask);
    static void store(const SHA256_CTX& state, unsigned char* digest);

    SHA256_CTX m_Inner;
    SHA256_CTX m_Outer;
};

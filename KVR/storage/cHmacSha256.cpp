/*
 * Computes HMAC-SHA256 from two saved hash states: the constructor absorbs the inner and the outer
 * key pad once, and First and Next work on copies of those states. First lays its digest out as a
 * complete, padded SHA-256 block; Next relies on that layout and replaces only the digest, so it
 * can be called repeatedly on the same buffer, but not before First.
 */
#include "KVR/storage/cHmacSha256.h"

#include <openssl/crypto.h>

#include <cstring>

// The one-block compression of SHA-256 is deprecated in libcrypto 3 but kept; it is what makes
// an iteration two compressions only.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

cHmacSha256::cHmacSha256(const QByteArray& key)
{
    unsigned char padded[BlockBytes] = {};
    // A key of exactly 64 bytes is taken as it is; a longer one becomes its 32-byte digest, and
    // the rest of the pad stays zero.
    if (key.size() > BlockBytes)
        SHA256(reinterpret_cast<const unsigned char*>(key.constData()), size_t(key.size()), padded);
    else
        std::memcpy(padded, key.constData(), size_t(key.size()));
    start(m_Inner, padded, 0x36);
    start(m_Outer, padded, 0x5c);
    OPENSSL_cleanse(padded, sizeof padded);
}

cHmacSha256::~cHmacSha256()
{
    OPENSSL_cleanse(&m_Inner, sizeof m_Inner);
    OPENSSL_cleanse(&m_Outer, sizeof m_Outer);
}

void cHmacSha256::First(const QByteArray& salt, unsigned char* block) const
{
    static const unsigned char blockNumber[4] = {0, 0, 0, 1};
    SHA256_CTX state = m_Inner;
    SHA256_Update(&state, salt.constData(), size_t(salt.size()));
    SHA256_Update(&state, blockNumber, sizeof blockNumber);
    SHA256_Final(block, &state);
    // The outer pass reads the inner digest out of block before SHA256_Final overwrites it.
    state = m_Outer;
    SHA256_Update(&state, block, DigestBytes);
    SHA256_Final(block, &state);
    OPENSSL_cleanse(&state, sizeof state);
    // The message after the 64-byte pad is the 32-byte digest: 96 bytes, 768 bits.
    std::memset(block + DigestBytes, 0, BlockBytes - DigestBytes);
    // 768 is 0x0300, so in the big-endian length at the block's end byte 62 is 0x03 and byte 63
    // stays 0.
    block[DigestBytes] = 0x80;
    block[BlockBytes - 2] = 0x03;
}

void cHmacSha256::Next(unsigned char* block) const
{
    SHA256_CTX state = m_Inner;
    // The transform adds no padding, so the block must carry its own. The same padding serves both
    // passes, as each hashes a 64-byte pad and a 32-byte digest.
    SHA256_Transform(&state, block);
    store(state, block);
    state = m_Outer;
    SHA256_Transform(&state, block);
    store(state, block);
    OPENSSL_cleanse(&state, sizeof state);
}

void cHmacSha256::start(SHA256_CTX& state, const unsigned char* key, unsigned char mask)
{
    unsigned char pad[BlockBytes];
    for (int i = 0; i < BlockBytes; ++i)
        pad[i] = key[i] ^ mask;
    SHA256_Init(&state);
    SHA256_Update(&state, pad, BlockBytes);
    OPENSSL_cleanse(pad, sizeof pad);
}

void cHmacSha256::store(const SHA256_CTX& state, unsigned char* digest)
{
    // Digest bytes are big-endian whatever the machine: the word 0x01020304 is stored as 01 02 03
    // 04.
    for (int i = 0; i < 8; ++i) {
        digest[4 * i] = static_cast<unsigned char>(state.h[i] >> 24);
        digest[4 * i + 1] = static_cast<unsigned char>(state.h[i] >> 16);
        digest[4 * i + 2] = static_cast<unsigned char>(state.h[i] >> 8);
        digest[4 * i + 3] = static_cast<unsigned char>(state.h[i]);
    }
}

#pragma GCC diagnostic pop

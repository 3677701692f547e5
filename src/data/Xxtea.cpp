/*
 * Encrypts and decrypts byte strings with the XXTEA block cipher, treating the whole input as one
 * block of 32-bit words. Encrypt packs the bytes into words, appends the byte length and
 * enciphers; Decrypt runs the steps backwards and uses the recovered length both to cut off the
 * padding and to reject a result that does not fit. Both directions take their key words from
 * KeyWords, so they match only under the same first 16 key bytes.
 */
#include "data/Xxtea.h"

#include <array>
#include <bit>
#include <cstring>

namespace VornQel::Xxtea {
namespace {

constexpr std::uint32_t kDelta = 0x9E3779B9u;

// Key byte i lands in word i / 4 at bit 8 * (i % 4): the key bytes 01 02 give the first word
// 0x0201 and leave the other three zero.
std::array<std::uint32_t, 4> KeyWords(std::string_view key) {
    std::array<std::uint32_t, 4> k{};
    // Only the first 16 bytes count; shorter keys are zero-extended.
    for (std::size_t i = 0; i < key.size() && i < 16; ++i)
        k[i / 4] |= static_cast<std::uint32_t>(static_cast<unsigned char>(key[i])) << (8 * (i % 4));
    return k;
}

// The mixing step of both directions: y is the word after position p and z the one before it,
// wrapping round at the ends of the block.
inline std::uint32_t Mx(std::uint32_t sum, std::uint32_t y, std::uint32_t z, std::uint32_t p, std::uint32_t e,
                        const std::array<std::uint32_t, 4>& k) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

void Encipher(std::span<std::uint32_t> v, const std::array<std::uint32_t, 4>& k) {
    std::uint32_t n = static_cast<std::uint32_t>(v.size());
    if (n < 2) return;
    // Short blocks get more rounds: 2 words take 6 + 26 = 32, and from 53 words on it is 6.
    std::uint32_t rounds = 6 + 52 / n, sum = 0, z = v[n - 1], y;
    while (rounds-- > 0) {
        sum += kDelta;
        std::uint32_t e = (sum >> 2) & 3, p;
        for (p = 0; p < n - 1; ++p) {
            y = v[p + 1];
            z = v[p] += Mx(sum, y, z, p, e, k);
        }
        y = v[0];
        // p has left the loop as n - 1. This step uses the v[0] already changed in this round, so
        // Decipher has to undo the last word first.
        z = v[n - 1] += Mx(sum, y, z, p, e, k);
    }
}

void Decipher(std::span<std::uint32_t> v, const std::array<std::uint32_t, 4>& k) {
    std::uint32_t n = static_cast<std::uint32_t>(v.size());
    if (n < 2) return;
    // Starts from the sum that Encipher reached in its last round, modulo 2^32, and takes kDelta
    // off after each round.
    std::uint32_t rounds = 6 + 52 / n, sum = rounds * kDelta, y = v[0], z;
    while (rounds-- > 0) {
        std::uint32_t e = (sum >> 2) & 3, p;
        for (p = n - 1; p > 0; --p) {
            z = v[p - 1];
            y = v[p] -= Mx(sum, y, z, p, e, k);
        }
        z = v[n - 1];
        y = v[0] -= Mx(sum, y, z, p, e, k);
        sum -= kDelta;
    }
}

// Bytes and words are little-endian: on such a machine the copies are plain memory copies.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

std::vector<std::uint8_t> ToBytes(const std::vector<std::uint32_t>& words, std::size_t count) {
    std::vector<std::uint8_t> out(count);
    if constexpr (kLittleEndian) {
        if (count) std::memcpy(out.data(), words.data(), count);
    } else {
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<std::uint8_t>(words[i / 4] >> (8 * (i % 4)));
    }
    return out;
}

// The words must come in zeroed and be enough for the data, since the last one may be filled only
// in part.
void ToWords(std::span<const std::uint8_t> data, std::vector<std::uint32_t>& words) {
    if constexpr (kLittleEndian) {
        if (!data.empty()) std::memcpy(words.data(), data.data(), data.size());
    } else {
        for (std::size_t i = 0; i < data.size(); ++i)
            words[i / 4] |= static_cast<std::uint32_t>(data[i]) << (8 * (i % 4));
    }
}

}  // namespace

void EncipherWords(std::span<std::uint32_t> words, std::string_view key) { Encipher(words, KeyWords(key)); }
void DecipherWords(std::span<std::uint32_t> words, std::string_view key) { Decipher(words, KeyWords(key)); }

std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> data, std::string_view key) {
    if (data.empty()) return {};
    // Rounded up to whole words: 5 bytes take 2 data words, and with the length word the result is
    // 12 bytes.
    std::size_t dataWords = (data.size() + 3) / 4;
    std::vector<std::uint32_t> v(dataWords + 1, 0);
    ToWords(data, v);
    v[dataWords] = static_cast<std::uint32_t>(data.size());
    Encipher(v, KeyWords(key));
    return ToBytes(v, v.size() * 4);
}

std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> data, std::string_view key) {
    if (data.empty() || data.size() % 4 != 0) return std::nullopt;
    std::size_t w = data.size() / 4;
    std::vector<std::uint32_t> v(w, 0);
    ToWords(data, v);
    Decipher(v, KeyWords(key));
    // The length word must name a byte inside the last data word: 4(w - 2) < m <= 4(w - 1). A lone word
    // has no data word, so only the length 0 (the empty text) fits.
    const std::int64_t m = v[w - 1];
    const std::int64_t words = static_cast<std::int64_t>(w);
    // For 12 bytes w is 3 and the lengths 5 to 8 pass. The signed type matters for a lone word,
    // where the lower bound is -4.
    if (m <= 4 * (words - 2) || m > 4 * (words - 1)) return std::nullopt;
    return ToBytes(v, static_cast<std::size_t>(m));
}

}  // namespace VornQel::Xxtea

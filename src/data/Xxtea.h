#pragma once
// The XXTEA block form shared by the local files and the server transport: the bytes as
// little-endian words, zero-padded, followed by one word holding the byte length.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace VornQel::Xxtea {

// 4 * (ceil(L / 4) + 1) bytes. Empty input gives an empty result (there is nothing to encipher).
std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> data, std::string_view key);
// Empty when the byte count is not a multiple of 4 or the trailing length word is out of range. A single
// word passes the cipher unchanged; holding 0, it is the empty text.
std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> data, std::string_view key);

// The cipher on a block of words in place (blocks of fewer than 2 words pass unchanged), for callers
// that build their own block.
void EncipherWords(std::span<std::uint32_t> words, std::string_view key);
void DecipherWords(std::span<std::uint32_t> words, std::string_view key);

inline std::span<const std::uint8_t> Bytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace VornQel::Xxtea

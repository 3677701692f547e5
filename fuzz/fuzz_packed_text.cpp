// The packed text of the local files and the arena team data from arbitrary bytes. The first byte picks
// what the rest is: 0 packed text to unpack, 1 a text to pack. Unpacking either gives a text or fails
// cleanly (an empty text or a PackedTextError); every text that packs unpacks to itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "data/Util.h"
#include "engine/core/Utf8.h"

namespace {

using VornQel::Util;

constexpr std::string_view kKey = "FuzzPackedText1";

void Unpack(std::string_view packed) {
    std::string plain;
    try {
        plain = Util::UnpackText(packed, kKey);
    } catch (const VornQel::PackedTextError&) {
        return;
    }
    qelfuzz::Require(engine::IsValidUtf8(plain), "unpacked text is UTF-8");
    if (!plain.empty())
        qelfuzz::Require(Util::UnpackText(Util::PackText(plain, kKey), kKey) == plain,
                         "an unpacked text packs and unpacks to itself");
}

void Pack(std::string_view text) {
    if (text.empty() || !engine::IsValidUtf8(text)) return;  // the game packs only non-empty UTF-8 text
    const std::string packed = Util::PackText(text, kKey);
    qelfuzz::Require(!packed.empty(), "a non-empty text packs");
    qelfuzz::Require(Util::UnpackText(packed, kKey) == text, "a packed text unpacks to itself");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qelfuzz::Prepare();
    if (size == 0) return 0;
    const std::string_view rest = qelfuzz::Text(data + 1, size - 1);
    if (data[0] % 2 == 0)
        Unpack(rest);
    else
        Pack(rest);
    return 0;
}

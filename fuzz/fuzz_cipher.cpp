// Base64 and the XXTEA block form from arbitrary bytes: decoding fails cleanly or round-trips.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/Xxtea.h"
#include "engine/core/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto bytes = engine::Base64Decode(text)) {
        if (engine::Base64Encode(*bytes) != text) std::abort();
        auto plain = VornQel::Xxtea::Decrypt(*bytes, "fuzz-key-0123456");
        if (plain && !plain->empty()) {
            auto again = VornQel::Xxtea::Encrypt(*plain, "fuzz-key-0123456");
            if (again.size() != bytes->size()) std::abort();
        }
    }
    return 0;
}

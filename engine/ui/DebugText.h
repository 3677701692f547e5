#pragma once
// The toolkit's on-screen debug text: lines that developer output adds, kept as data (nothing is drawn in
// the headless build), oldest first. Only the newest kMaxLines are kept, as a screen would show them.
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class DebugText {
public:
    static constexpr std::size_t kMaxLines = 64;

    static void Add(std::string_view line);
    static const std::vector<std::string>& Lines();
    static void Clear();
};

}  // namespace engine::ui

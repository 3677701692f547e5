/*
 * Keeps the lines in one list built on first use; Add appends one line and drops at most one, so
 * the size stays within kMaxLines.
 */
#include "engine/ui/DebugText.h"

namespace engine::ui {
namespace {

std::vector<std::string>& Store() {
    static std::vector<std::string> lines;
    return lines;
}

}  // namespace

void DebugText::Add(std::string_view line) {
    auto& lines = Store();
    lines.emplace_back(line);
    if (lines.size() > kMaxLines) lines.erase(lines.begin());
}

const std::vector<std::string>& DebugText::Lines() { return Store(); }
void DebugText::Clear() { Store().clear(); }

}  // namespace engine::ui

#pragma once
// The one way the game replaces a file it keeps (the save file, the caches, the settings): the new bytes
// go to a sibling temporary file, which is synced and then renamed over the target, and the folder is
// synced so that the rename itself lasts. The file on disc is always either the old one or the new one.
// Links are never followed: a target or temporary file that is a symbolic link is refused.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Runs once the new file is written and synced, just before it replaces the old one (tests); returning
// false fails the write at that point.
using BeforeReplace = std::function<bool(const std::string& tempPath)>;

// Replaces `path` with `bytes` (mode 0600). The folder must exist. False with a reason in `error` when
// the write failed; the previous file is then untouched.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error,
                         const BeforeReplace& beforeReplace = {});

}  // namespace engine

#pragma once
// The network wait of the uncapped loop, which steps frames of the target rate's length one after another.
#include <chrono>

namespace qelapp {

// Uncapped, game time runs ahead of the clock. While a request is out (the game's, or the boot's version
// file), this waits for it until `frameSeconds` have passed since `lastStep`, when the last step began:
// game time then runs no faster than the clock while a reply is awaited, so a deadline counted in game
// time never passes before the server had that long to answer. Returns at once when no request is out or
// the time has passed, and as soon as a request ends.
void WaitForReplies(std::chrono::steady_clock::time_point lastStep, double frameSeconds);

}  // namespace qelapp

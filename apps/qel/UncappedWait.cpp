/*
 * Holds the uncapped loop back only while HTTP requests are open, up to one frame's length.
 */
#include "qel/UncappedWait.h"

#include "engine/net/HttpClient.h"

namespace qelapp {

void WaitForReplies(std::chrono::steady_clock::time_point lastStep, double frameSeconds) {
    using Clock = std::chrono::steady_clock;
    engine::net::HttpClient& http = engine::net::HttpClient::Instance();
    if (http.OpenCount() == 0) return;
    const auto end =
        lastStep + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
    // Rounded up, so a remainder of 0.4 ms still waits 1 ms instead of none.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left > 0) http.WaitForEnd(static_cast<int>(left));
}

}  // namespace qelapp

/*
 * Records the latest movie request and hands it to an installed player, or returns at once when
 * there is none.
 */
#include "engine/services/Movie.h"

namespace engine {
namespace {

struct MovieState {
    std::string last;
    Movie::ControlMode mode = Movie::ControlMode::Full;
    int count = 0;
    std::function<void(const std::string&, Movie::ControlMode)> player;
};

MovieState& S() {
    static MovieState s;
    return s;
}

}  // namespace

void Movie::Play(const std::string& path, const Color&, ControlMode mode) {
    MovieState& s = S();
    s.last = path;
    s.mode = mode;
    ++s.count;
    // Called after the record is updated, so a player that asks sees its own movie already
    // counted.
    if (s.player) s.player(path, mode);
}

const std::string& Movie::LastPlayed() { return S().last; }
Movie::ControlMode Movie::LastMode() { return S().mode; }
int Movie::PlayCount() { return S().count; }
void Movie::SetPlayer(std::function<void(const std::string&, ControlMode)> player) {
    S().player = std::move(player);
}
void Movie::Reset() { S() = MovieState{}; }

}  // namespace engine

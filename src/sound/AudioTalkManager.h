#pragma once
// A hero's voice lines. So far it only takes the calls the battle makes; the lines themselves and their
// random choice come with the voice-line manager.
namespace VornQel {

class Player;

class AudioTalkManager {
public:
    explicit AudioTalkManager(Player* owner) : m_owner(owner) {}

    void PlayKill() {}
    Player* Owner() const { return m_owner; }

private:
    Player* m_owner;
};

}  // namespace VornQel

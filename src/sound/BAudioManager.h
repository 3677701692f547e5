#pragma once
// The sound manager. So far it carries the music and sound switches that the player model's options
// write; while a switch is off, no music or no sound effect starts.
namespace VornQel {

class BAudioManager {
public:
    // The process-wide manager, made on first use; it outlives every scene.
    static BAudioManager& instance();

    bool m_isMusicOn = true;
    bool m_isSoundOn = true;
};

}  // namespace VornQel

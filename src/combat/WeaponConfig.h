#pragma once
// The weapons' configuration holder, made on first use; it has nothing to load yet.
#include <memory>

namespace VornQel {

class WeaponConfig {
public:
    static WeaponConfig* Instance();
    void LoadConfig() {}

private:
    WeaponConfig() = default;

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        std::unique_ptr<WeaponConfig> instance;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline WeaponConfig::Statics WeaponConfig::s_statics;
inline void WeaponConfig::ResetStatics() { s_statics = {}; }

}  // namespace VornQel

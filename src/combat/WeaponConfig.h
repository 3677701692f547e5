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
    static inline std::unique_ptr<WeaponConfig> m_instance;
};

}  // namespace VornQel

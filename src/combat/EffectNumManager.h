#pragma once
// The floating numbers of the battle (damage, heal, crit, miss, ignore, shield) shown at a world point.
// So far it keeps the numbers asked for; their widgets come with the visual effects.
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class EffectNumber {
public:
    enum class EffectNumType { Damge = 0, Heal = 1, Crit = 2, Miss = 3, Ignore = 4, Shield = 5 };
};

class EffectNumManager : public engine::Component {
    ENGINE_COMPONENT(EffectNumManager)
public:
    struct Shown {
        EffectNumber::EffectNumType type;
        int number;
        engine::Vector3 position;
    };

    static EffectNumManager* instance() { return s_instance.Get(); }

    void Awake() override { s_instance = this; }
    // Miss and Ignore show no value.
    void GenerageEffectNum(EffectNumber::EffectNumType type, int number, const engine::Vector3& position) {
        m_shown.push_back({type, number, position});
    }
    const std::vector<Shown>& ShownNumbers() const { return m_shown; }

private:
    std::vector<Shown> m_shown;
    static inline engine::Ref<EffectNumManager> s_instance;
};

}  // namespace VornQel

#pragma once
// The reward icons of the HUD: one icon per chest reward, which starts at the chest's screen point,
// flies into the bonus grid in 1.2 s, fades during the last 5 s of its reward and goes when it ends.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace VornQel {

class UtilUIBattleBuffsManager : public engine::Component {
    ENGINE_COMPONENT(UtilUIBattleBuffsManager)
public:
    static constexpr float kFlyTime = 1.2f;
    static constexpr float kFadeTime = 5.0f;

    struct BuffIcon {
        int rewardType = 0;
        std::string iconName;
        engine::Vector3 from;  // the chest's screen point
        float duration = 0.0f;
        float elapsed = 0.0f;

        bool Arrived() const { return elapsed >= kFlyTime; }
        // 1 until the last 5 s of the reward, then down to 0 at its end.
        float Alpha() const;
    };

    static UtilUIBattleBuffsManager*& m_instance;
    // The statics above, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        UtilUIBattleBuffsManager* instance = nullptr;
    };
    static Statics s_statics;
    static void ResetStatics();

    void CreateBuffControl(const engine::Vector3& chestPosition, int rewardType, float duration,
                           const std::string& iconName);
    void RemoveAllBuff() { m_icons.clear(); }
    const std::vector<BuffIcon>& Icons() const { return m_icons; }

    void Awake() override { m_instance = this; }
    void OnDestroy() override {
        if (m_instance == this) m_instance = nullptr;
    }
    void Update() override;

private:
    std::vector<BuffIcon> m_icons;
};

inline UtilUIBattleBuffsManager::Statics UtilUIBattleBuffsManager::s_statics;
inline decltype(UtilUIBattleBuffsManager::Statics::instance)& UtilUIBattleBuffsManager::m_instance =
    UtilUIBattleBuffsManager::s_statics.instance;
inline void UtilUIBattleBuffsManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel

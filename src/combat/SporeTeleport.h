#pragma once
// The spore boss's teleport mark: a warning where the boss will land, and the effects of its jump. It
// only follows the boss's calls and is never updated by the battle.
#include "battle/QelActiveObject.h"

namespace VornQel {

class SporeTeleport : public QelActiveObject {
public:
    SporeTeleport();

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using QelActiveObject::Initialize;
    void Update(float) override {}

    // Shows the warning and moves the mark there.
    void SetAttackIndicate(const engine::Vector3& position);
    void TeleportStart();
    void TeleportEnd();

    engine::Ref<engine::SceneObject> m_attackIndicate;
};

}  // namespace VornQel

#include "battle/Player.h"

#include "data/EnumName.h"
#include "data/PlayerData.h"
#include "sound/AudioTalkManager.h"

namespace VornQel {

Player::Player() = default;

Player::~Player() = default;

std::string Player::Name(CharacterType type) {
    if (type == CharacterType::Zombie_Eva) return "Zombie_Eva";
    if (type == CharacterType::Zombie_Shepard) return "Zombie_Shepard";
    return SequentialName(
        type, {"Mike", "Chris", "Lili", "Vasily", "Claire", "FireDragon", "Zero", "Arnoud", "XJohnX", "Clint",
               "Eva", "Jason", "Tanya", "Bourne", "Rock", "Wesker", "Halbrecht", "Shepard"});
}

void Player::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                        const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    Character::Initialize(templ, objectName, position, rotation, layer);
    m_skillTotalCDTime = 20.0f;
}

void Player::SetGameData(const PlayerData& playerData) {
    hpMax = playerData.Hp();
    baseAttribute.hpMax = hpMax;
}

void Player::Restart() {
    Reset();
    ResumeNav();
    if (engine::Transform* spawn = GetSpawnTransform())
        if (engine::Transform* t = GetTransform()) {
            t->Position(spawn->Position());
            t->Rotation(spawn->Rotation());
        }
    if (std::shared_ptr<AIState> idle = GetAIState("Idle")) SwitchFSM(idle);
}

std::shared_ptr<HitInfo> Player::GetHitInfo() {
    std::shared_ptr<HitInfo> own = Character::GetHitInfo();
    return own ? std::make_shared<HitInfo>(*own) : nullptr;
}

}  // namespace VornQel

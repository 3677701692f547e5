#pragma once
// The invisible squad leader that the sticks steer in squad mode. Every hero keeps a formation point on
// a circle around it, fires where it fires and picks targets from what lies ahead of it; it waits when
// the heroes fall behind. It is on no list of the registry, so nothing ticks or targets it but the
// battle controller.
#include <array>
#include <vector>

#include "battle/Character.h"

namespace engine {
class Renderer;
}

namespace VornQel {

class SquadController : public Character {
public:
    enum class SquadControllerStateType {
        SquadControllerStateIdle = 0,
        SquadControllerStateMove = 1,
        SquadControllerStateAttack = 2,
        SquadControllerStateMoveAttack = 3,
    };
    using State = SquadControllerStateType;

    static constexpr int kPointCount = 5;

    SquadController() { objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_SQUADCONTROLLER; }

    // Always on the squad leader's own layer, whatever layer is passed.
    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using Character::Initialize;
    // Look-ahead, formation carry, state step, waiting for the squad.
    void Update(float deltaTime) override;
    // The two sticks as magnitude and angle (radians from x towards z); the right magnitude is unused.
    void UpdateInput(float left_wparam, float left_lparam, float right_wparam, float right_lparam);
    // Lays the points out again when the number of living player-side objects changed.
    void UpdatePointsPosition() { LayOutPoints(false); }

    float SquadRadius() const { return m_squadRadius; }
    // Also widens the controller and lays the points out again even for an unchanged count.
    void SquadRadius(float value);
    float TeammemberGuardDistance() const { return m_teammemberGuardDistance; }
    void TeammemberGuardDistance(float value) { m_teammemberGuardDistance = value; }
    float OriginalSpeed() const { return m_originalSpeed; }
    void OriginalSpeed(float value) { m_originalSpeed = value; }
    State SquadControllerState() const { return m_state; }
    void SquadControllerState(State state) { m_state = state; }
    bool FaceToMoveDirection() const { return m_bFaceToMoveDirection; }
    void FaceToMoveDirection(bool value) { m_bFaceToMoveDirection = value; }
    bool MoveKeyDown() const { return m_moveKeyDown; }
    void MoveKeyDown(bool value);
    bool FireKeyDown() const { return m_fireKeyDown; }
    void FireKeyDown(bool value);

    // Only the flag: the heroes aim on their own.
    void SetFire(bool fire, const engine::Vector3& fireDirection) override;
    using Character::SetMove;
    // Unless waiting for the squad: direction x move speed x frame time.
    void Move(const engine::Vector3& direction);
    std::vector<QelActiveObject*> GetEnemyListInTargetArea() const { return m_enemiesInTargetArea; }
    // The nearest living object ahead; the first of the list when none of the others is nearer.
    QelActiveObject* GetNeareastEnemyInTargetArea(Character* source) const;
    void ShowSquadController();
    // The leader has no stats: only its controller.
    void CreateCharacterAttribute() override;
    engine::Transform* GetMoveTransform() override { return GetSpawnTransform(); }
    IPathFinding* GetPathFinding() override { return nullptr; }
    void OnHurt(bool) override {}
    void OnDeath() override {}

    std::array<engine::Vector3, kPointCount> SquadSite{};
    std::array<engine::Transform*, kPointCount> points{};
    engine::Ref<engine::SceneObject> m_squadPoints;
    float m_squadRadius = 0.5f;
    float m_teammemberGuardDistance = 5.0f;
    int m_teamCount = -1;
    float m_originalSpeed = 0.0f;  // the slowest hero's speed
    float neareastDistanceFromTeammember;
    bool m_stayToWait = false;
    float m_left_lparam = 0.0f;
    float m_left_last_lparam = 0.0f;
    float m_right_last_lparam = 0.0f;
    bool m_tempShowSC = false;

private:
    void LayOutPoints(bool always);
    void RefreshSites();
    void FaceAlong(const engine::Vector3& direction);

    State m_state = State::SquadControllerStateIdle;
    bool m_moveKeyDown = false;
    bool m_fireKeyDown = false;
    bool m_bFaceToMoveDirection = true;
    std::vector<QelActiveObject*> m_enemiesInTargetArea;
    std::vector<engine::Ref<engine::Renderer>> m_meshRenderer;
};

}  // namespace VornQel

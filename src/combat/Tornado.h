#pragma once
// A tornado that circles an elite, carrying an hp aura: it rests 3 s, runs straight at its speed to a
// fresh point 5 to 15 units around the object it circles, rests again, and so on. The aura does the
// damage; the tornado itself takes none. All tornadoes share one ring of seats, so that they spread
// around their centre.
#include "battle/AllySeat.h"
#include "battle/QelActiveObject.h"

namespace engine {
class CharacterController;
}

namespace VornQel {

class BuffTrigger;
class Character;

class Tornado : public QelActiveObject {
public:
    Tornado();

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    // The same set-up around an existing scene object.
    void Initialize(engine::SceneObject* sceneObject) override;
    void Destroy(bool destroy) override;
    // Counts as a hit and takes nothing.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override;

    // The value of the hp aura; negative values drain.
    void SetDamage(float damage);
    void SetAroundObj(QelActiveObject* obj) { m_aroundObj = obj; }
    // Hides it; or shows it on the creator's side (the rest-and-run cycle goes on where it was).
    void SetActive(bool active, Character* creator);

    float m_timer = 0.0f;
    float m_time = 0.0f;  // travel time to the current target point
    Character* m_creator = nullptr;
    engine::Ref<BuffTrigger> buffTriggerHp;
    QelActiveObject* m_aroundObj = nullptr;
    int m_currSeat = -1;
    engine::Vector3 m_targetPosition;
    float m_moveSpeed = 5.0f;
    engine::Vector3 m_moveDirection;
    engine::Ref<engine::CharacterController> m_characterController;
    float m_damage = 0.0f;  // the aura strength last set

    // One ring for all tornadoes, made by the pool manager at a battle's first tornado batch.
    static AllySeat& s_allySeat;
    // The statics above, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        AllySeat allySeat;
    };
    static Statics s_statics;
    static void ResetStatics();

private:
    void SetUp();
    void OnIdle(AIState::AIPhase phase);
    void OnFindSeat(AIState::AIPhase phase);

    float m_frameTime = 0.0f;  // the frame time the current state update runs with
};

inline Tornado::Statics Tornado::s_statics;
inline decltype(Tornado::Statics::allySeat)& Tornado::s_allySeat = Tornado::s_statics.allySeat;
inline void Tornado::ResetStatics() { s_statics = {}; }

}  // namespace VornQel

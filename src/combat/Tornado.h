#pragma once
// A tornado that circles an elite, carrying an hp aura: it rests 3 s, runs straight at its speed to a
// fresh point 5 to 15 units around the object it circles, rests again, and so on. The aura does the
// damage; the tornado itself takes none. Hidden and shown again, it goes on with its cycle where it was.
// All tornadoes share one ring of seats, so that they spread around their centre.
#include "battle/AllySeat.h"
#include "combat/PlacedObject.h"

namespace engine {
class CharacterController;
}

namespace VornQel {

class BuffTrigger;

class Tornado : public ElitePlacedObject {
public:
    // The value of the hp aura; negative values drain.
    void SetDamage(float damage);
    void SetAroundObj(QelActiveObject* obj) { m_aroundObj = obj; }

    float m_time = 0.0f;  // travel time to the current target point
    engine::Ref<BuffTrigger> buffTriggerHp;
    QelActiveObject* m_aroundObj = nullptr;
    int m_currSeat = -1;
    engine::Vector3 m_targetPosition;
    float m_moveSpeed = 5.0f;
    engine::Vector3 m_moveDirection;
    engine::Ref<engine::CharacterController> m_characterController;
    float m_damage = 0.0f;  // the aura strength last set

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        // One ring for all tornadoes, made by the pool manager at a battle's first tornado batch.
        AllySeat allySeat;
    };
    static Statics s_statics;
    static void ResetStatics();

protected:
    void SetUpKind(engine::SceneObject& wrap) override;
    void OnIdle(AIState::AIPhase phase) override;

private:
    void OnFindSeat(AIState::AIPhase phase);
};

inline Tornado::Statics Tornado::s_statics;
inline void Tornado::ResetStatics() { s_statics = {}; }

}  // namespace VornQel

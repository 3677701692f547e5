#include "combat/PlacedObject.h"

#include "battle/GameBattle.h"
#include "battle/QelActiveObject.h"
#include "battle/QelObjectStub.h"
#include "combat/BattleBufferManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace VornQel {

void PlacedObject::List(QelObject* obj, bool showcase) {
    if (GameBattle* battle = GameBattle::Instance())
        battle->AddObjToInteractObjectList(obj);
    else if (showcase)
        BattleBufferManager::Instance()->AddObjToInteractObjectListForUIExhibition(obj);
}

void PlacedObject::Unlist(QelObject* obj, bool showcase) {
    if (GameBattle* battle = GameBattle::Instance())
        battle->AddToInteractObjectNeedDeleteList(obj);
    else if (showcase)
        BattleBufferManager::Instance()->AddToInteractObjectNeedDeleteListForUIExhibition(obj);
}

void PlacedObject::Blast(const engine::Vector3& centre, float radius, int mask,
                         const std::shared_ptr<HitInfo>& record,
                         const std::function<void(HitInfo&, QelActiveObject&)>& prepare) {
    if (!record) return;
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, radius, mask)) {
        engine::SceneObject& object = collider->GetObject();
        auto* target = dynamic_cast<QelActiveObject*>(QelObjectStub::GetObject<QelObject>(&object));
        if (!target) {
            engine::Log::Error("ERROR!!------activeObj is null! " + object.Name());
            continue;
        }
        if (prepare) prepare(*record, *target);
        target->OnHit(record);
    }
}

void PlacedObject::RepelFrom(const engine::Vector3& centre, HitInfo& record, QelActiveObject& target) {
    if (engine::Transform* t = target.GetTransform()) record.repelDirection = t->Position() - centre;
}

void PlacedObject::Quake(Defined::CameraQuakeType quake) {
    if (GameBattle* battle = GameBattle::Instance()) battle->SetCameraQuake(quake);
}

void PlacedObject::Effect(Defined::EFFECT_TYPE type, const engine::Vector3& position, float time) {
    BattleBufferManager::Instance()->GenerateEffectFromBuffer(type, position, time, nullptr, true);
}

bool PlacedObject::Reached(float elapsed, float due) { return elapsed + engine::Clock::kDueTolerance >= due; }

}  // namespace VornQel

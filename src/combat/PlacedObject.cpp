/*
 * Holds the shared steps of placed objects: joining and leaving the per-frame list, hitting
 * everything in a sphere, and the life cycle of what an elite places. An elite's object is
 * initialized once, which parks it, lets the kind add its parts and enters "Idle"; SetActive then
 * shows or hides it, and Destroy also queues its removal from the list. The static helpers pick
 * the battle or the showcase by whether a battle instance exists at the moment of the call.
 */
#include "combat/PlacedObject.h"

#include "battle/Character.h"
#include "battle/GameBattle.h"
#include "battle/QelActiveObject.h"
#include "battle/QelObjectStub.h"
#include "combat/BattleBufferManager.h"
#include "combat/HitResultInfo.h"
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

// The choice of list is made afresh here, not remembered from List, so pass the same showcase
// value as was given there.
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
    // An object with several colliders on the mask can come up more than once here, as nothing
    // filters repeats; each one then calls OnHit again.
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, radius, mask)) {
        engine::SceneObject& object = collider->GetObject();
        auto* target = dynamic_cast<QelActiveObject*>(QelObjectStub::GetObject<QelObject>(&object));
        if (!target) {
            engine::Log::Error("ERROR!!------activeObj is null! " + object.Name());
            continue;
        }
        // One record serves all targets in turn, so prepare has to overwrite whatever it set for
        // the target before, or that value carries over.
        if (prepare) prepare(*record, *target);
        target->OnHit(record);
    }
}

void PlacedObject::RepelFrom(const engine::Vector3& centre, HitInfo& record, QelActiveObject& target) {
    // The difference is not normalized: its length is the distance from the centre. A target
    // without a transform leaves the record's previous direction standing.
    if (engine::Transform* t = target.GetTransform()) record.repelDirection = t->Position() - centre;
}

void PlacedObject::Quake(Defined::CameraQuakeType quake) {
    if (GameBattle* battle = GameBattle::Instance()) battle->SetCameraQuake(quake);
}

void PlacedObject::Effect(Defined::EFFECT_TYPE type, const engine::Vector3& position, float time) {
    BattleBufferManager::Instance()->GenerateEffectFromBuffer(type, position, time, nullptr, true);
}

// The tolerance is added to the elapsed side, so a sum of frame times that rounding leaves a hair
// under the due time still counts as reached.
bool PlacedObject::Reached(float elapsed, float due) { return elapsed + engine::Clock::kDueTolerance >= due; }

// ---- The objects an elite places ----

void ElitePlacedObject::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                                   const engine::Vector3& position, const engine::Quaternion& rotation,
                                   int layer) {
    QelActiveObject::Initialize(templ, objectName, position, rotation, layer);
    SetUp();
}

void ElitePlacedObject::Initialize(engine::SceneObject* sceneObject) {
    QelActiveObject::Initialize(sceneObject);
    SetUp();
}

void ElitePlacedObject::SetUp() {
    objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_OTHERS;
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    BattleBufferManager::ParkUnderActiveRoot(*wrap);
    // The kind's parts come before "Idle" is entered, so its record and other states already exist
    // when the first phase runs.
    SetUpKind(*wrap);
    auto idle = AddPlacedState("Idle", [this](AIState::AIPhase p) { OnIdle(p); });
    SetDefaultAIState(idle);
    SwitchFSM(idle);
}

std::shared_ptr<AIState> ElitePlacedObject::AddPlacedState(const std::string& stateName,
                                                           AIState::CustomFunc fn) {
    // The state keeps a reference to m_frameTime and a callback that usually captures this object,
    // so it must not be run after the object is gone.
    auto state = std::make_shared<PlacedObjectState>(this, stateName, m_frameTime, std::move(fn));
    AddAIState(stateName, state);
    return state;
}

void ElitePlacedObject::Destroy(bool destroy) {
    QelActiveObject::Destroy(destroy);
    PlacedObject::Unlist(this, false);
}

HitResultInfo ElitePlacedObject::OnHit(std::shared_ptr<HitInfo>) {
    HitResultInfo result;
    result.isHit = true;
    return result;
}

void ElitePlacedObject::SetActive(bool active, Character* creator) {
    engine::SceneObject* wrap = GetSceneObject();
    if (!wrap) return;
    if (!active) {
        wrap->SetActive(false);
        return;
    }
    // Creator and side are set before OnShown, so an override can rely on both. Without a creator
    // the object keeps the side it had.
    m_creator = creator;
    wrap->SetActive(true);
    if (creator) clique = creator->clique;
    OnShown();
}

}  // namespace VornQel

/*
 * Ties a destructible prop's scene component to the battle object that takes its hits. Awake
 * builds the Item and hands it the scene object; hits then lower the Item's hit points, and Update
 * polls them and runs the ending for the prop's type. The ending therefore happens in Update,
 * outside the call that delivered the hit. Break closes both endings and sets the flag that stops
 * further polling.
 */
#include "combat/Item.h"

#include "battle/GameLayer.h"
#include "battle/QelObjectStub.h"
#include "combat/BattleBufferManager.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace VornQel {

// ---- Item ----

void Item::Initialize(engine::SceneObject* sceneObject) {
    QelActiveObject::Initialize(sceneObject);
    objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_ITEM;
}

HitResultInfo Item::OnHit(std::shared_ptr<HitInfo> hit) {
    HitResultInfo result = QelActiveObject::OnHit(std::move(hit));
    // A hit that takes the last hit points starts no flash, since the prop is about to go.
    if (result.isHit && Alive()) SetSplash(true);
    return result;
}

// ---- ItemSceneObject ----

void ItemSceneObject::Awake() {
    m_itemCallBack = std::make_unique<Item>();
    m_itemCallBack->hpMax = hp;
    m_itemCallBack->Hp(hp);
    m_itemCallBack->clique = QelActiveObject::Clique::Neutral;
    // The battle object, the scene object and this component are one thing.
    m_itemCallBack->Initialize(&GetObject());
    GetObject().Layer(GameLayer::ActiveItem);
}

// Prepares the explosion effect ahead of time, for fuel cans alone.
void ItemSceneObject::Start() {
    if (type == static_cast<int>(Item::ItemType::Jerrican))
        BattleBufferManager::Instance()->CreateEffectBufferByType(Defined::EFFECT_TYPE::EFFECT_BOMB_1, 1, 1);
}

void ItemSceneObject::Update() {
    if (m_broken || !m_itemCallBack) return;
    if (type == static_cast<int>(Item::ItemType::Jerrican)) {
        updateJerrican();
    } else if (type == static_cast<int>(Item::ItemType::Box)) {
        updateBox1();
    }
}

void ItemSceneObject::updateJerrican() {
    Item& item = *m_itemCallBack;
    if (item.Hp() > 0) return;
    const engine::Vector3 at = GetTransform().Position();
    BattleBufferManager::Instance()->GenerateEffectFromBuffer(
        Defined::EFFECT_TYPE::EFFECT_BOMB_1, {at.x, 1.0f, at.z}, kBombEffectTime, nullptr, true);
    // Enemies only: a fuel can never hurts heroes, whoever shot it.
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, m_explodeRange, GameLayer::BitEnemy)) {
        engine::SceneObject& object = c->GetObject();
        // The bound object is fetched by its base type and then cast, so one that cannot take hits
        // is logged and skipped while the blast goes on to the rest.
        auto* target = dynamic_cast<QelActiveObject*>(QelObjectStub::GetObject<QelObject>(&object));
        if (!target) {
            engine::Log::Error("ERROR!!------activeObj is null! " + object.Name());
            continue;
        }
        // A separate record for each collider found, because the push direction differs and OnHit
        // takes shared ownership.
        auto hit = std::make_shared<HitInfo>();
        // A damage of 10 gives a range of 7.5 to 12.5.
        hit->damage = MakeSection(0.75f * damage, 1.25f * damage);
        hit->repelTime = 0.2f;
        hit->repelDirection = object.GetTransform().Position() - at;
        hit->repelDistance = MakeSection(3.0f, 5.0f);
        hit->hitPoint = at;
        hit->source = &item;
        target->OnHit(hit);
    }
    Break();
}

void ItemSceneObject::updateBox1() {
    if (m_itemCallBack->Hp() > 0) return;
    Break();
}

// The flag comes first, so Update returns early from now on and a can explodes once.
void ItemSceneObject::Break() {
    m_broken = true;
    m_itemCallBack->SetSplash(false);
    m_itemCallBack->Destroy(true);
}

}  // namespace VornQel

#pragma once
// Stage items: destructible props the level designer places in a battle scene. The scene component
// ItemSceneObject builds an Item, a neutral battle object on the ActiveItem layer, around its own scene
// object, so that weapons and blasts reaching that layer damage it. A fuel can (Jerrican) explodes when
// it is shot to pieces and hurts the enemies around it; a box simply breaks. Both are then removed for
// good.
#include <memory>

#include "battle/QelActiveObject.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class Item : public QelActiveObject {
public:
    enum class ItemType { Jerrican = 0, Box = 1 };

    void Initialize(engine::SceneObject* sceneObject) override;
    using QelActiveObject::Initialize;
    // The plain hit; a hit that leaves it standing makes it flash.
    HitResultInfo OnHit(std::shared_ptr<HitInfo> hit) override;
};

class ItemSceneObject : public engine::Component {
    ENGINE_COMPONENT(ItemSceneObject)
public:
    static constexpr float kBombEffectTime = 2.0f;

    int hp = 50;
    int type = static_cast<int>(Item::ItemType::Jerrican);
    float damage = 10.0f;  // the fuel can's blast, rolled from 0.75 to 1.25 times it
    std::unique_ptr<Item> m_itemCallBack;
    float m_explodeRange = 3.0f;

    static void Describe(engine::TypeDescriber<ItemSceneObject>& d) {
        d.Param("hp", &ItemSceneObject::hp);
        d.Param("type", &ItemSceneObject::type);
        d.Param("damage", &ItemSceneObject::damage);
        d.Param("explodeRange", &ItemSceneObject::m_explodeRange);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider&) override {}

private:
    void updateJerrican();
    void updateBox1();
    // Once: the item goes for good with its scene object.
    void Break();

    bool m_broken = false;
};

}  // namespace VornQel

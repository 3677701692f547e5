#pragma once
// A collidable prop without hp (pick-ups): it answers as its own collider and takes no hits.
#include "battle/BattleInterfaces.h"
#include "battle/QelObject.h"

namespace VornQel {

class QelStaticObject : public QelObject, public ICollider {
public:
    ICollider* GetCollider() override { return this; }
    IFighter* GetFighter() override { return nullptr; }
    void OnCollide(ICollider*) override {}
};

}  // namespace VornQel

#pragma once
// A reward buff applied to one hero: Begin changes the hero, End undoes exactly that change.
#include <memory>

namespace VornQel {

class BuffBase;
class Player;

class BuffData {
public:
    BuffData(std::shared_ptr<BuffBase> buff, Player* hero) : buffBase(std::move(buff)), target(hero) {}

    void Begin();
    void Loop() {}
    void End();

    float buffStartTime = 0.0f;
    std::shared_ptr<BuffBase> buffBase;
    Player* target = nullptr;
};

}  // namespace VornQel

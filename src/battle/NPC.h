#pragma once
// The base of the non-player units: a character that exposes its navigation.
#include "battle/Character.h"

namespace VornQel {

class NPC : public Character {
public:
    IPathFinding* GetPathFinding() override { return this; }
};

}  // namespace VornQel

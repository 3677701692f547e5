#pragma once
// An extra effect that a hit carries for one special-hit kind (stun, freeze, frozen nova, camera quake).
#include "data/NumberSection.h"

namespace VornQel {

class SpecialHitInfo {
public:
    SpecialHitInfo() = default;
    SpecialHitInfo(SharedSection<float> repel, float seconds, bool isDisposable)
        : repelDistance(std::move(repel)), time(seconds), disposable(isDisposable) {}

    SharedSection<float> repelDistance = MakeSection(0.0f, 0.0f);  // carried, not read by the hit pipeline
    float time = 0.0f;                                             // seconds of stun or freeze
    float specialHitParam = 0.0f;     // frozen nova: extra damage factor against a frozen target
    int specialHitProbability = 100;  // percent; happens when a draw of 0..99 is below it
    bool disposable = false;          // used up by the first freeze it causes
};

}  // namespace VornQel

#pragma once
// What one hit did, returned by the target and reported to the hit's source.
namespace VornQel {

class QelActiveObject;

class HitResultInfo {
public:
    bool isHit = false;   // passed god time, ignore and the hit roll
    bool isCirt = false;  // critical
    float damage = 0.0f;  // -1 for a hit between units of the same side
    QelActiveObject* target = nullptr;
};

}  // namespace VornQel

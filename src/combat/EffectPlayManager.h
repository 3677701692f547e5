#pragma once
// The named effects of one active battle object. So far it only knows its owner; finding and playing
// the effects under the owner's "Effects" child comes with the visual effects.
namespace VornQel {

class QelActiveObject;

class EffectPlayManager {
public:
    explicit EffectPlayManager(QelActiveObject* owner) : m_owner(owner) {}

    QelActiveObject* Owner() const { return m_owner; }

private:
    QelActiveObject* m_owner;
};

}  // namespace VornQel

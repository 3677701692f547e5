#pragma once
// The touch layer's dispatcher on the root object of the battle HUD. Each frame of the battle state Game
// it offers every entry of the frame's touch snapshot to the registered touch consumers in registration
// order; the first that takes an entry ends that entry's offering. While a HUD button is held, the first
// entry that is not Ended stops the frame: Ended entries before it still let their sticks go.
#include <vector>

#include "battle_ui/BUIInput.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

// A touch consumer: true when it took the entry.
class BUIInputHandle {
public:
    virtual ~BUIInputHandle() = default;
    virtual bool HandleInput(const BUIInput& input) = 0;
};

class BUIHandleManager : public engine::Component {
    ENGINE_COMPONENT(BUIHandleManager)
public:
    // The consumer is offered touches while its component lives.
    void AddHandle(engine::Component* owner, BUIInputHandle* handle);
    std::size_t HandleCount() const { return m_handles.size(); }

protected:
    void Update() override;

private:
    struct Handle {
        engine::Ref<engine::Component> owner;
        BUIInputHandle* handle = nullptr;
    };
    std::vector<Handle> m_handles;
    // The screen the HUD's anchors were last placed for.
    int m_anchoredWidth = -1;
    int m_anchoredHeight = -1;

public:
    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        // Set with BattleUIEvent::s_statics.anyButtonDown while a HUD button is held.
        bool anyUIButtonDown = false;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline BUIHandleManager::Statics BUIHandleManager::s_statics;
inline void BUIHandleManager::ResetStatics() { s_statics = {}; }

}  // namespace VornQel

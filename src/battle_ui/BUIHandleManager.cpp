#include "battle_ui/BUIHandleManager.h"

#include "battle/GameBattle.h"
#include "battle_ui/BUIInputManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Anchor.h"

namespace VornQel {

void BUIHandleManager::AddHandle(engine::Component* owner, BUIInputHandle* handle) {
    if (owner && handle) m_handles.push_back(Handle{engine::Ref<engine::Component>(owner), handle});
}

void BUIHandleManager::Update() {
    // Only while the fight runs.
    GameBattle* battle = GameBattle::Instance();
    if (!battle || battle->GameState() != GameBattle::State::Game) return;
    // The edge anchors follow this frame's screen before any stick tests a touch against its rectangle.
    // On an unchanged screen they already stand where their own frame (or their enabling) put them.
    const int width = engine::Screen::Width(), height = engine::Screen::Height();
    if (width != m_anchoredWidth || height != m_anchoredHeight) {
        m_anchoredWidth = width;
        m_anchoredHeight = height;
        for (engine::ui::Anchor* anchor : GetObject().GetComponentsInChildren<engine::ui::Anchor>())
            anchor->Apply();
    }
    std::erase_if(m_handles, [](const Handle& h) { return !h.owner; });
    // A copy: a consumer's event may run code that reads the snapshot again.
    const std::vector<BUIInput> inputs = BUIInputManager::GetInput();
    for (const BUIInput& input : inputs) {
        if (input.inputType != BUIInputType::Ended && s_statics.anyUIButtonDown) break;
        for (const Handle& h : m_handles)
            if (h.owner && h.handle->HandleInput(input)) break;
    }
}

}  // namespace VornQel

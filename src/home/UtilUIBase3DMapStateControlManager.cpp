/*
 * Switches the marker objects of a world node to match its progress. The manager picks the node's
 * marker by index and passes the flags on; the marker then hides everything and shows one state.
 */
#include "home/UtilUIBase3DMapStateControlManager.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "ui/UIUtil.h"

namespace VornQel {

namespace {

// The colour is set on each showing because the same object serves as both the yellow and the grey
// marker.
void ShowWithColour(engine::SceneObject& marker, const engine::Color& colour) {
    marker.SetActive(true);
    if (auto* renderer = marker.GetComponent<engine::Renderer>())
        if (auto material = renderer->GetMaterial()) material->SetColor("_Color", colour);
}

}  // namespace

void UtilUIBase3DMapStateControlInfo::SetState(bool bCurrent, bool /*bUnlock*/, bool bClear) {
    // Everything is hidden first, so a node that goes from current to cleared does not keep its
    // old effects.
    if (bUnlockEffctGO) bUnlockEffctGO->SetActive(false);
    for (const auto& effect : bCurrentEffectGO)
        if (effect) effect->SetActive(false);
    // A cleared node without this object shows nothing; it does not fall back to the current
    // effects.
    if (bClear) {
        if (bUnlockEffctGO) ShowWithColour(*bUnlockEffctGO, UIUtil::UIBASEMAPYELLOWColor);
    } else if (bCurrent) {
        for (const auto& effect : bCurrentEffectGO)
            if (effect) effect->SetActive(true);
    } else if (bUnlockEffctGO) {
        ShowWithColour(*bUnlockEffctGO, UIUtil::UIBASEMAPGrayColor);
    }
}

void UtilUIBase3DMapStateControlManager::SetState(int worldIndex, bool bCurrent, bool /*bUnlock*/,
                                                  bool bClear) {
    if (worldIndex < 0 || static_cast<std::size_t>(worldIndex) >= arr3DMapStateControl.size()) return;
    // Passing false for the unlock flag loses nothing, since the marker does not read it.
    if (UtilUIBase3DMapStateControlInfo* info =
            arr3DMapStateControl[static_cast<std::size_t>(worldIndex)].Get())
        info->SetState(bCurrent, false, bClear);
}

}  // namespace VornQel

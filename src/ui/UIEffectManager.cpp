/*
 * Switches the overlay objects in lsEffectGOS on and off, picking each by its EffectType used as
 * an index. ShowEffect and HideEffect count holders through ids, so an overlay requested under
 * several ids stays until the last one is released. ShowEffectParticle goes round that record: it
 * places an overlay and plays its particles without an id. ClearEffects resets both kinds at once.
 */
#include "ui/UIEffectManager.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/ui/PlayTween.h"
#include "ui/UIUtil.h"

namespace VornQel {

std::string UIEffectManager::Name(EffectType type) {
    switch (type) {
        case EffectType::E_Loading:
            return "E_Loading";
        case EffectType::E_Team_LevelUp:
            return "E_Team_LevelUp";
        case EffectType::E_Team_Break:
            return "E_Team_Break";
        case EffectType::E_Team_Unlock:
            return "E_Team_Unlock";
    }
    // A value outside the enum is given as its number, so log lines stay readable.
    return std::to_string(static_cast<int>(type));
}

void UIEffectManager::Describe(engine::TypeDescriber<UIEffectManager>& d) {
    d.Param("camera", &UIEffectManager::camera);
    // References separated by ";", since the overlay paths run under "Effect Dialog", a name with a blank.
    d.Custom(
        "lsEffectGOS",
        [](UIEffectManager& m, std::string_view text, engine::ValueContext& ctx) -> std::string {
            // The list is rebuilt from the text, in the order written, and that order must follow
            // EffectType. "A; B" gives A at index 0 and B at index 1, with the blanks trimmed off.
            // A ";" at the very end adds no further entry. On an error the entries read so far
            // stay in the list.
            m.lsEffectGOS.clear();
            while (!text.empty()) {
                std::size_t end = text.find(';');
                std::string_view part = text.substr(0, end);
                while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
                while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
                engine::Ref<engine::SceneObject> ref;
                if (std::string error = engine::detail::ParseInto(part, ref, ctx); !error.empty())
                    return error;
                m.lsEffectGOS.push_back(ref);
                text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            }
            return {};
        },
        [](const UIEffectManager& src, UIEffectManager& dst, const engine::CloneMap& map) {
            dst.lsEffectGOS = engine::detail::RemapValue(src.lsEffectGOS, map);
        });
    d.Param("usedMaxIDS", &UIEffectManager::usedMaxIDS);
}

// Null when no cached manager is left and no "Effect Dialog" is found, so callers have to check
// the result.
UIEffectManager* UIEffectManager::Instance() {
    if (!s_statics.mInstance)
        if (engine::SceneObject* dialog = engine::SceneObject::Find("Effect Dialog"))
            s_statics.mInstance = dialog->GetComponent<UIEffectManager>();
    return s_statics.mInstance.Get();
}

void UIEffectManager::Awake() {
    engine::DontDestroyOnLoad(&GetObject());
    for (auto& overlay : lsEffectGOS)
        if (overlay) overlay->SetActive(false);
}

// Null for a type outside the list as well as for an entry whose reference is empty.
engine::SceneObject* UIEffectManager::GetEffectObject(EffectType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(lsEffectGOS.size())) return nullptr;
    return lsEffectGOS[static_cast<std::size_t>(index)].Get();
}

engine::SceneObject* UIEffectManager::GetCameraObject() const {
    return camera ? &camera->GetObject() : nullptr;
}

void UIEffectManager::ShowEffect(EffectType type, int id) {
    // An id shows one overlay at a time.
    if (ids.Contains(id)) {
        UIUtil::PDebug("Effect " + Name(type) + "," + std::to_string(id) + "is already show!!!", "1-4");
        return;
    }
    // Show it and record the id. A scene without this overlay would fail here; it is told and skipped.
    engine::SceneObject* overlay = GetEffectObject(type);
    // Returning before the id is recorded keeps ids limited to overlays that were really switched
    // on; a later HideEffect for this id then just logs.
    if (!overlay) {
        engine::Log::Error("Effect " + Name(type) + " has no overlay object");
        return;
    }
    overlay->SetActive(true);
    ids.Set(id, type);
    // The sound starts for each newly recorded id, even when the overlay was already visible, but
    // stays silent in scenes whose name begins with "UIEntry".
    if (auto* sound = overlay->GetComponent<engine::ui::PlaySound>())
        if (!engine::SceneLoader::ActiveSceneName().starts_with("UIEntry")) sound->Play();
}

void UIEffectManager::HideEffect(EffectType type, int id) {
    // Only a recorded id can be released.
    if (!ids.Contains(id)) {
        UIUtil::PDebug("Effect " + Name(type) + "is already hide!!!", "1-4");
        return;
    }
    // The overlay stays while another id still holds its type.
    ids.Remove(id);
    // The id has to be removed before this scan, or it would find itself and the overlay would
    // never hide. If ids 7 and 12 both hold E_Loading, releasing 7 leaves the overlay on and
    // releasing 12 switches it off.
    for (const auto& [other, otherType] : ids)
        if (otherType == type) return;
    if (engine::SceneObject* overlay = GetEffectObject(type)) overlay->SetActive(false);
}

void UIEffectManager::ClearEffects() {
    const std::string scene = engine::SceneLoader::ActiveSceneName();
    for (const auto& [id, type] : ids)
        engine::Log::Warning("In " + scene + " effects " + std::to_string(id) + " , " + Name(type) +
                             " is still active.");
    // Goes over the whole list rather than over ids, since overlays shown by ShowEffectParticle
    // have no id to be found by.
    for (auto& overlay : lsEffectGOS)
        if (overlay) overlay->SetActive(false);
    ids.Clear();
}

void UIEffectManager::ShowEffectParticle(engine::Transform& anchor, EffectType type) {
    engine::Vector3 p = anchor.Position();
    // Turns the anchor's world position into the overlay camera's local space; with no camera set,
    // the world position is used as it is.
    if (engine::SceneObject* cam = GetCameraObject()) p = cam->GetTransform().InverseTransformPoint(p);
    ShowEffectParticle(type, p.x, p.y, p.z);
}

void UIEffectManager::ShowEffectParticle(EffectType type, float x, float y, float z) {
    engine::SceneObject* overlay = GetEffectObject(type);
    if (!overlay) {
        engine::Log::Error("Effect " + Name(type) + " has no overlay object");
        return;
    }
    overlay->SetActive(true);
    overlay->GetTransform().Position(engine::Vector3(x, y, z));
    // The particle system is expected on the overlay's first child. Without it the overlay is
    // still shown, but nothing is played.
    if (engine::Transform* first = overlay->GetTransform().GetChild(0))
        if (auto* particles = first->GetObject().GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace VornQel

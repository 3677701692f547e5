/*
 * Lays out up to five models on a ring of fixed positions and turns them by one position at a time
 * with position tweens. InitTargets must run first: it picks the row of positions for the team
 * size and gives each model a tween that reports back to this component. Turning then works out
 * each model's next position and starts its tween, and TurnFinished makes that position the
 * current one. bTurning is the shared lock that drops turn requests while a turn runs.
 */
#include "home/UtilUIArenaTeamModelControl.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "ui/UIUtil.h"

namespace VornQel {

UtilUIArenaTeamModelControl::UtilUIArenaTeamModelControl() {
    using V = engine::Vector3;
    // Each row lists its positions in order around the ring, so a step of one index moves a model
    // to a neighbouring place. The empty V() entries only fill the row; InitTargets copies just
    // the first count columns.
    vc3DefaultePos = {{
        {V(0, 0, 0), V(), V(), V(), V()},
        {V(0, 0, 0), V(1.5f, 0, 0.5f), V(), V(), V()},
        {V(0, 0, 0), V(1.5f, 0, 0.5f), V(-1.5f, 0, 0.5f), V(), V()},
        {V(0, 0, 0), V(1.5f, 0, 0.5f), V(0, 0, 2), V(-1.5f, 0, 0.5f), V()},
        {V(0, 0, 0), V(1.5f, 0, 0.5f), V(0.7f, 0, 2), V(-0.7f, 0, 2), V(-1.5f, 0, 0.5f)},
    }};
}

void UtilUIArenaTeamModelControl::Awake() {
    if (!gCamera) gCamera = GetComponent<engine::Camera>();
    InitPosAndSize();
}

// Fits the camera's viewport to the reference texture. Without a texture or a root above it the
// viewport stays as it was, but the camera is still switched off.
void UtilUIArenaTeamModelControl::InitPosAndSize() {
    engine::Camera* camera = gCamera.Get();
    if (!camera) return;
    engine::ui::Texture* reference = gReferenceTex.Get();
    engine::ui::Root* root =
        reference ? reference->GetObject().GetComponentInParent<engine::ui::Root>() : nullptr;
    if (reference && root) {
        const float W = static_cast<float>(engine::Screen::Width());
        const float H = static_cast<float>(engine::Screen::Height());
        float Hp = H;
        if (auto* panel = root->GetObject().FindChild<engine::ui::Panel>("Content Root/Arena Content"))
            Hp = panel->m_clipSize.y;
        // The texture's position is taken in the root's local space, not in world space.
        const engine::Vector3 p =
            root->GetTransform().InverseTransformPoint(reference->GetTransform().Position());
        const float w = static_cast<float>(reference->Width());
        const float h = static_cast<float>(reference->Height());
        // The viewport is given in fractions of the screen, so a zero size must not reach the
        // divisions. A texture 400 wide on a screen 1600 wide gives a viewport width of 0.25.
        if (W > 0 && H > 0 && Hp > 0)
            camera->m_rect =
                engine::Rect((W / 2 - std::fabs(p.x)) / W, (H / 2 - std::fabs(p.y)) / Hp, w / W, h / H);
    }
    // The models stay undrawn by this camera until SetVisable(true).
    camera->Enabled(false);
}

void UtilUIArenaTeamModelControl::SetVisable(bool show) {
    if (engine::Camera* camera = gCamera.Get()) camera->Enabled(show);
}

// The returned pointer points into lsGOS, so it is valid only until the next call, which clears
// that list.
const UtilUIArenaTeamModelControl::ITEMINFO* UtilUIArenaTeamModelControl::InitTargets(
    const std::vector<engine::SceneObject*>& models) {
    lsGOS.clear();
    dictItems.clear();
    bTurning = false;
    vc3BasePos.clear();
    // The table has rows for one to five models; further models are ignored.
    const std::size_t count = std::min<std::size_t>(models.size(), 5);
    if (count == 0) return nullptr;
    vc3BasePos.assign(vc3DefaultePos[count - 1].begin(),
                      vc3DefaultePos[count - 1].begin() + static_cast<long>(count));
    for (std::size_t i = 0; i < count; ++i) {
        engine::SceneObject* model = models[i];
        // A null entry is skipped but keeps its position. With {A, null, B}, B stands at position
        // 2 yet is entry 1 of lsGOS, which is why dictItems stores the list entry and not the
        // position.
        if (!model) continue;
        model->Name(std::to_string(i));
        if (goParent) model->GetTransform().SetParent(&goParent->GetTransform(), false);
        model->GetTransform().LocalScale({1, 1, 1});
        model->GetTransform().LocalPosition(vc3BasePos[i]);
        auto* tween = model->AddComponent<engine::ui::TweenPosition>();
        tween->m_duration = kTurnSeconds;
        tween->m_from = tween->m_to = vc3BasePos[i];
        tween->m_eventReceiver = &GetObject();
        // This text must match the message name registered in Describe, or the end of a turn would
        // not reach TurnFinished.
        tween->m_callWhenFinished = "TurnFinished";
        tween->Enabled(false);
        const int index = static_cast<int>(i);
        dictItems[model] = lsGOS.size();
        lsGOS.push_back(ITEMINFO{model, tween, index, index, index});
    }
    return lsGOS.empty() ? nullptr : &lsGOS.front();
}

// With three models a left turn moves positions 0, 1, 2 to 2, 0, 1, so the model at 1 comes to the
// front; a right turn moves them to 1, 2, 0.
void UtilUIArenaTeamModelControl::Turning(bool left) {
    // A turn that is running finishes first.
    if (bTurning) return;
    for (ITEMINFO& item : lsGOS) {
        if (left)
            TurnLeft(item);
        else
            TurnRight(item);
        UpdateTurning(item);
    }
}

void UtilUIArenaTeamModelControl::TurnLeft(ITEMINFO& item) {
    const int last = static_cast<int>(vc3BasePos.size()) - 1;
    item.nextSiteIndex = item.nowSiteIndex == 0 ? last : item.nowSiteIndex - 1;
}

void UtilUIArenaTeamModelControl::TurnRight(ITEMINFO& item) {
    const int last = static_cast<int>(vc3BasePos.size()) - 1;
    item.nextSiteIndex = item.nowSiteIndex == last ? 0 : item.nowSiteIndex + 1;
}

void UtilUIArenaTeamModelControl::UpdateTurning(ITEMINFO& item) {
    // This is the case of a single model, whose next position wraps back to 0. bTurning stays
    // false, as no tween would ever come to clear it.
    if (item.nextSiteIndex == item.nowSiteIndex) {
        engine::Log::Info((item.go ? item.go->Name() : std::string()) + "don't need turning.");
        return;
    }
    engine::ui::TweenPosition* tween = item.tweenPos.Get();
    if (!tween) return;
    tween->m_from = vc3BasePos[static_cast<std::size_t>(item.nowSiteIndex)];
    tween->m_to = vc3BasePos[static_cast<std::size_t>(item.nextSiteIndex)];
    // A tween that has already run stands at its end, so it is rewound before it plays between the
    // new end points.
    tween->ResetToBeginning();
    tween->PlayForward();
    bTurning = true;
}

// Runs once for each tween that finishes. The tween's owner is the model, which leads through
// dictItems to its entry; a sender that is no component or no known model is ignored.
void UtilUIArenaTeamModelControl::TurnFinished(engine::Object* tween) {
    auto* component = dynamic_cast<engine::Component*>(tween);
    if (!component) return;
    auto found = dictItems.find(&component->GetObject());
    if (found == dictItems.end()) return;
    ITEMINFO& item = lsGOS[found->second];
    // The delegate runs before nowSiteIndex is updated, so it sees both the position left and the
    // position reached.
    if (truningFinishedDelegate)
        truningFinishedDelegate(item);
    else
        UIUtil::PDebug("Delegate Event Is NULL!!!", "1-4");
    // Without this the carousel would never turn again.
    item.nowSiteIndex = item.nextSiteIndex;
    bTurning = false;
}

}  // namespace VornQel

/*
 * Chooses the child closest to a reference point and springs the panel until that child lies on
 * it. Recenter finds the scroll view, computes the point and picks the child; CenterOn then
 * records the child through SetCurrentGO and starts the spring. SetCurrentGO sends the message
 * only when the child differs from the current one. CenterOn depends on mDrag, which Recenter
 * fills in, and does nothing visible without it.
 */
#include "ui/UIAutoTypeOnChild.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SpringPanel.h"

namespace VornQel {

void UIAutoTypeOnChild::Describe(engine::TypeDescriber<UIAutoTypeOnChild>& d) {
    d.Param("bWholePage", &UIAutoTypeOnChild::bWholePage);
    d.Param("offect", &UIAutoTypeOnChild::offect);
    d.Param("target", &UIAutoTypeOnChild::target);
    d.Param("functionName", &UIAutoTypeOnChild::functionName);
    d.Param("includeChildren", &UIAutoTypeOnChild::includeChildren);
    d.Param("customPositionType", &UIAutoTypeOnChild::customPositionType,
            {{"FrontH", CustomPositionType::FrontH},
             {"FrontV", CustomPositionType::FrontV},
             {"BehindH", CustomPositionType::BehindH},
             {"BehindV", CustomPositionType::BehindV},
             {"Center", CustomPositionType::Center}});
    d.Param("springStrength", &UIAutoTypeOnChild::springStrength);
}

// The subscriptions stay in place while the component is disabled, so drags that end during that
// time are ignored here.
void UIAutoTypeOnChild::OnDragFinished() {
    if (IsActiveAndEnabled()) Recenter();
}

void UIAutoTypeOnChild::Recenter() {
    // The scroll view among the parents, found once.
    if (!mDrag) {
        engine::ui::ScrollView* view = GetObject().GetComponentInParent<engine::ui::ScrollView>();
        if (!view) {
            engine::Log::Warning(std::string(TypeName()) + " requires " +
                                 std::string(engine::ui::ScrollView::TypeName()) +
                                 " on a parent object in order to work");
            // With the component disabled OnDragFinished does nothing; enabling it again repeats
            // the search through OnEnable.
            Enabled(false);
            return;
        }
        mDrag = view;
    }
    engine::ui::ScrollView& view = *mDrag;
    // Recenter runs on every enable and after every drag, so without this flag each run would add
    // another set of handlers and one drag would recenter several times.
    if (!m_subscribed) {
        m_subscribed = true;
        view.onDragFinished.Add(this, [this] { OnDragFinished(); });
        for (engine::ui::ScrollBar* bar : {view.m_horizontalScrollBar.Get(), view.m_verticalScrollBar.Get()})
            if (bar) bar->onDragFinished.Add(this, [this] { OnDragFinished(); });
    }
    engine::ui::Panel* panel = view.GetPanel();
    // The handlers are already added at this point, so the next finished drag tries again.
    if (!panel) return;

    // The reference point.
    const std::array<engine::Vector3, 4> corners = panel->WorldCorners();
    // Opposite corners of the panel; half their sum is its centre, the default reference point.
    const engine::Vector3 bl = corners[0], tl = corners[1], tr = corners[2];
    engine::Vector3 p = (bl + tr) * 0.5f;
    const engine::Transform& own = GetTransform();
    engine::Vector3 spacing;
    // The step from the first child to the second stands for the spacing of the whole row. It
    // stays zero with fewer than two children or when bWholePage is set.
    if (own.ChildCount() > 1 && !bWholePage)
        spacing = own.Children()[1]->Position() - own.Children()[0]->Position();
    // Half a step in from the left edge, less offect: a step of 200 and an offect of 20 put the
    // point 80 to the right of the corner.
    if (customPositionType == CustomPositionType::FrontH)
        p = bl + engine::Vector3(spacing.x / 2 - offect, 0, 0);
    // The same from the top edge. Children running downwards have a negative step, so -100 with an
    // offect of 10 gives 60 below the corner.
    if (customPositionType == CustomPositionType::FrontV)
        p = tl + engine::Vector3(0, spacing.y / 2 - offect, 0);

    // The picking point leads by the content's coasting; the coasting stops.
    const engine::Vector3 picking = p - view.m_currentMomentum * (view.m_momentumAmount * 0.1f);
    // Left in place, the momentum would go on moving the content against the spring started below.
    view.m_currentMomentum = engine::Vector3::Zero();
    engine::SceneObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (engine::Transform* child : own.Children()) {
        const engine::Vector3 d = child->Position() - picking;
        // Squared distances order the children just as real ones do, without a square root. The
        // strict comparison keeps the first of two equally near children.
        const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
        if (squared < best) {
            best = squared;
            nearest = &child->GetObject();
        }
    }
    // The child was picked from the leading point but is aligned with p itself. With no children
    // nearest is null, and CenterOn then only clears mCenteredObject.
    CenterOn(nearest, p);
}

// Aligns with the panel's centre whatever customPositionType says. Without a view or panel
// mCenteredObject keeps its value.
void UIAutoTypeOnChild::CenterOn(engine::SceneObject* child) {
    engine::ui::Panel* panel = mDrag ? mDrag->GetPanel() : nullptr;
    if (!panel) return;
    const std::array<engine::Vector3, 4> corners = panel->WorldCorners();
    CenterOn(child, (corners[0] + corners[2]) * 0.5f);
}

void UIAutoTypeOnChild::CenterOn(engine::SceneObject* child, const engine::Vector3& panelCenter) {
    engine::ui::Panel* panel = mDrag ? mDrag->GetPanel() : nullptr;
    if (!child || !panel) {
        mCenteredObject.Reset();
        return;
    }
    // The message goes out before mCenteredObject is updated and the spring starts, so a receiver
    // should take the child from the message, not from centeredObject().
    SetCurrentGO(child);
    mCenteredObject = child;
    engine::Transform& panelT = panel->GetTransform();
    // How far the child is from the point, measured in the panel's own space. The panel moves by
    // the opposite amount: with the child at x 150, the point at 0 and the panel at -50, the
    // spring's goal is -200.
    engine::Vector3 offset = panelT.InverseTransformPoint(child->GetTransform().Position()) -
                             panelT.InverseTransformPoint(panelCenter);
    const auto movement = mDrag->m_movement;
    using Movement = engine::ui::ScrollView::Movement;
    // A view that scrolls along one axis must not be shifted along the other, even if the child is
    // off the point there.
    if (movement == Movement::Vertical) offset.x = 0;
    if (movement == Movement::Horizontal) offset.y = 0;
    offset.z = 0;
    if (engine::ui::SpringPanel* spring = engine::ui::SpringPanel::Begin(
            panel->GetObject(), panelT.LocalPosition() - offset, springStrength))
        spring->onFinished = onFinished;
}

// The first child ever recorded sits in slot 0, so slot 0 is the current one until slot 1 is
// filled.
engine::SceneObject* UIAutoTypeOnChild::GetCurrentGO() const {
    return lastCurrentGOs[1] ? lastCurrentGOs[1].Get() : lastCurrentGOs[0].Get();
}

// Keeps the last two children: A gives [A, empty], B gives [A, B], C gives [B, C]. A child that is
// already current returns early, which is what limits the message to one per change.
void UIAutoTypeOnChild::SetCurrentGO(engine::SceneObject* go) {
    if (CheckBSameGO(go)) return;
    if (!lastCurrentGOs[0]) {
        lastCurrentGOs[0] = go;
    } else if (!lastCurrentGOs[1]) {
        lastCurrentGOs[1] = go;
    } else {
        lastCurrentGOs[0] = lastCurrentGOs[1];
        lastCurrentGOs[1] = go;
    }
    SendMSG();
}

void UIAutoTypeOnChild::SendMSG() {
    if (functionName.empty()) return;
    // The fallback is stored, so target refers to the own object from then on.
    if (!target) target = &GetObject();
    engine::SceneObject* receiver = target.Get();
    engine::Object* current = GetCurrentGO();
    if (includeChildren)
        receiver->BroadcastMessage(functionName, current, false);
    else
        receiver->SendMessage(functionName, current, false);
}

}  // namespace VornQel

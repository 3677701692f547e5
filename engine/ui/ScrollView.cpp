/*
 * Moves a panel's transform in answer to drags, scroll bars, leftover momentum and springs. The
 * moves of a view meet in MoveRelative, which shifts the position, shifts the clip offset the
 * other way and refreshes the bars. DragScrollView hands touches to Press and Drag; Drag builds up
 * m_currentMomentum, and UpdateAll spends it through Coast in each Tweens phase, over one static
 * list that views join in Awake. View and bars drive each other, and m_updatingBars breaks that
 * loop.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/math/Math.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

// Below this speed (units per second) coasting stops.
constexpr float kRestSpeed = 1.0f;
// Offsets below this (units) count as inside.
constexpr float kSlack = 0.001f;

struct State {
    std::vector<Ref<ScrollView>> views;  // in the order they woke
    // Stays true through Reset, which clears only the list, so the phase handler is added once.
    bool registered = false;
};

State& S() {
    static State s;
    return s;
}

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The offset that moves [cmin, cmax] to cover [vmin, vmax] when larger, or inside it when smaller.
float AxisOffset(float cmin, float cmax, float vmin, float vmax) {
    // Content that fits is pushed back by its overhang: 0..50 in a view of 10..100 gives +10.
    if (cmax - cmin <= vmax - vmin) {
        if (cmin < vmin) return vmin - cmin;
        if (cmax > vmax) return vmax - cmax;
        return 0.0f;
    }
    // Larger content must leave no gap: 30..300 in a view of 0..100 gives -30, while -20..200
    // already covers it and gives 0. Being longer than the view, it cannot leave a gap at both
    // ends at once.
    if (cmin > vmin) return vmin - cmin;
    if (cmax < vmax) return vmax - cmax;
    return 0.0f;
}

}  // namespace

// ---- ScrollView ----

void ScrollView::Describe(TypeDescriber<ScrollView>& d) {
    d.Param("movement", &ScrollView::m_movement,
            {{"Horizontal", Movement::Horizontal},
             {"Vertical", Movement::Vertical},
             {"Unrestricted", Movement::Unrestricted}});
    d.Param("dragEffect", &ScrollView::m_dragEffect,
            {{"None", DragEffect::None},
             {"Momentum", DragEffect::Momentum},
             {"MomentumAndSpring", DragEffect::MomentumAndSpring}});
    d.Param("restrictWithinPanel", &ScrollView::m_restrictWithinPanel);
    d.Param("disableDragIfFits", &ScrollView::m_disableDragIfFits);
    d.Param("momentumAmount", &ScrollView::m_momentumAmount);
    d.Param("dampenStrength", &ScrollView::m_dampenStrength);
    d.Param("horizontalScrollBar", &ScrollView::m_horizontalScrollBar);
    d.Param("verticalScrollBar", &ScrollView::m_verticalScrollBar);
    DescribeBindings(d, "onDragFinished", &ScrollView::m_onDragFinished);
}

// The first view to wake installs the handler for all of them. The lambda captures nothing, so it
// does not depend on that view staying alive.
void ScrollView::Awake() {
    State& s = S();
    s.views.emplace_back(this);
    if (!s.registered) {
        s.registered = true;
        Runtime::AddPhaseHandler(FramePhase::Tweens, [] { ScrollView::UpdateAll(); });
    }
}

void ScrollView::Start() {
    // Linked once: the bars' handlers are bound to this view and die with it.
    if (!m_linked) {
        m_linked = true;
        for (ScrollBar* bar : {m_horizontalScrollBar.Get(), m_verticalScrollBar.Get()})
            if (bar) bar->onChange.Add(this, [this] { OnScrollBarChange(); });
    }
    // The view's position wins over the values the bars woke with; ScrollBar::Set replaces them
    // without notifying.
    UpdateScrollbars();
}

// Press ignores a release that arrives while the view is disabled, so the held state has to be
// dropped here, or the view would still count as dragged when enabled again.
void ScrollView::OnDisable() {
    m_pressed = false;
    m_currentMomentum = Vector3::Zero();
}

void ScrollView::UpdateAll() {
    State& s = S();
    std::erase_if(s.views, [](const Ref<ScrollView>& v) { return !v; });
    const float dt = Clock::UnscaledDeltaTime();
    const std::vector<Ref<ScrollView>> views = s.views;  // handlers may add or destroy views
    // Each reference is tested again at its turn, because a handler run by an earlier view may
    // have destroyed or disabled this one. A view added meanwhile is not in the copy and first
    // coasts on the next update.
    for (const auto& v : views)
        if (v && v->IsActiveAndEnabled()) v->Coast(dt);
}

// Views that outlive this call stop coasting, since only Awake puts a view on the list.
void ScrollView::Reset() { S().views.clear(); }

Panel* ScrollView::GetPanel() const { return GetComponent<Panel>(); }

// A mask of ones and zeros: it is multiplied into movements and tested per axis. Its z is 0 for
// every movement, so drags and coasting never change the panel's depth.
Vector3 ScrollView::Scale() const {
    switch (m_movement) {
        case Movement::Horizontal:
            return Vector3(1, 0, 0);
        case Movement::Vertical:
            return Vector3(0, 1, 0);
        case Movement::Unrestricted:
            break;
    }
    return Vector3(1, 1, 0);
}

Bounds ScrollView::ContentBounds() const { return Widget::RelativeBounds(GetTransform(), GetObject()); }

Rect ScrollView::ViewRect() const {
    const Panel* panel = GetPanel();
    if (!panel) return Rect();
    if (panel->m_clipping == Panel::Clipping::Clip) return panel->FinalClipRegion();
    // Corners 0 and 2 serve as the minimum and maximum corners, brought from world space into the
    // panel's space so they compare directly with the content's box.
    const auto corners = panel->WorldCorners();
    const Vector3 a = GetTransform().InverseTransformPoint(corners[0]);
    const Vector3 b = GetTransform().InverseTransformPoint(corners[2]);
    return Rect(a.x, a.y, b.x - a.x, b.y - a.y);
}

// Half a unit of overflow is tolerated, so rounding in widget sizes does not make fitting content
// draggable: with a view 100 wide, 100.4 fits and 100.6 overflows.
bool ScrollView::ShouldMove() const {
    const Bounds b = ContentBounds();
    const Rect v = ViewRect();
    const Vector3 scale = Scale();
    constexpr float kFitSlack = 0.5f;
    return (scale.x != 0.0f && b.Size().x > v.width + kFitSlack) ||
           (scale.y != 0.0f && b.Size().y > v.height + kFitSlack);
}

Vector3 ScrollView::ConstrainOffset() const {
    const Bounds b = ContentBounds();
    const Rect v = ViewRect();
    const Vector3 scale = Scale();
    Vector3 offset;
    if (scale.x != 0.0f) offset.x = AxisOffset(b.Min().x, b.Max().x, v.XMin(), v.XMax());
    if (scale.y != 0.0f) offset.y = AxisOffset(b.Min().y, b.Max().y, v.YMin(), v.YMax());
    return offset;
}

void ScrollView::MoveRelative(const Vector3& relative) {
    // Each move adds to the last position, so a single NaN let through here would stay in the
    // transform for good.
    if (!Finite(relative)) return;
    Transform& t = GetTransform();
    t.LocalPosition(t.LocalPosition() + relative);
    // The clip region lives in the panel's space and would travel with it. Moving the panel by (0,
    // 30) lowers the offset's y by 30, which cancels the move.
    if (Panel* panel = GetPanel()) panel->m_clipOffset -= Vector2(relative.x, relative.y);
    UpdateScrollbars();
}

// Turned into a difference so that the clip offset and the bars follow as for any other move.
void ScrollView::MoveAbsolute(const Vector3& position) {
    if (Finite(position)) MoveRelative(position - GetTransform().LocalPosition());
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    const Vector3 offset = ConstrainOffset();
    if (offset.Magnitude() <= kSlack) return false;
    if (instant || m_dragEffect != DragEffect::MomentumAndSpring) {
        // A spring still running would pull the panel back towards its older target on the next
        // update, so it is stopped before the jump.
        SpringPanel::Stop(GetObject());
        MoveRelative(offset);
        m_currentMomentum = Vector3::Zero();
    } else {
        // The momentum is left alone on this path; Press and Coast clear it themselves, as
        // otherwise coasting and spring would both move the panel.
        SpringPanel::Begin(GetObject(), GetTransform().LocalPosition() + offset, kSpringStrength);
    }
    return true;
}

void ScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    // Spring and momentum would carry the panel away from the requested place on the next update.
    SpringPanel::Stop(GetObject());
    m_currentMomentum = Vector3::Zero();
    const Bounds b = ContentBounds();
    const Rect v = ViewRect();
    const Vector3 scale = Scale();
    Vector3 offset;
    if (scale.x != 0.0f) {
        // The excess is the distance the content can travel. With content 300 wide, a view of
        // 0..100 and x = 0.5 it is 200, and the content's left edge goes to 0 - 100 = -100. For
        // content that fits it is 0, so any amount gives the start edge.
        const float excess = std::max(0.0f, b.Size().x - v.width);
        offset.x = (v.XMin() - Math::Clamp01(x) * excess) - b.Min().x;
    }
    if (scale.y != 0.0f) {
        const float excess = std::max(0.0f, b.Size().y - v.height);
        // Here the top edges are matched and the sign is reversed: a larger amount lifts the
        // content to uncover what lies below.
        offset.y = (v.YMax() + Math::Clamp01(y) * excess) - b.Max().y;
    }
    // OnScrollBarChange calls with the flag already set, so the earlier state is restored
    // afterwards instead of plain false.
    const bool wasUpdating = m_updatingBars;
    m_updatingBars = m_updatingBars || !updateScrollbars;  // keeps the bars as they are
    MoveRelative(offset);
    m_updatingBars = wasUpdating;
}

// The inverse of SetDragAmount: a left edge at -100 against a view edge at 0 with an excess of 200
// reads 0.5. Content dragged past an edge reads as exactly 0 or 1, and an axis without excess
// reads 0, which also avoids dividing by zero.
Vector2 ScrollView::DragAmount() const {
    const Bounds b = ContentBounds();
    const Rect v = ViewRect();
    const float ex = b.Size().x - v.width, ey = b.Size().y - v.height;
    return Vector2(ex > 0.0f ? Math::Clamp01((v.XMin() - b.Min().x) / ex) : 0.0f,
                   ey > 0.0f ? Math::Clamp01((b.Max().y - v.YMax()) / ey) : 0.0f);
}

void ScrollView::ResetPosition() { SetDragAmount(0.0f, 0.0f, true); }

void ScrollView::UpdateScrollbars() {
    if (m_updatingBars) return;
    ScrollBar* h = m_horizontalScrollBar.Get();
    ScrollBar* vb = m_verticalScrollBar.Get();
    if (!h && !vb) return;
    const Bounds b = ContentBounds();
    const Rect v = ViewRect();
    const Vector2 amount = DragAmount();
    // The visible share sets the thumb's size: a view of 100 over content of 300 gives a third,
    // and empty content a full-length thumb.
    auto share = [](float view, float content) {
        return content > 0.0f ? Math::Clamp01(view / content) : 1.0f;
    };
    m_updatingBars = true;
    if (h) h->Set(amount.x, share(v.width, b.Size().x));
    if (vb) vb->Set(amount.y, share(v.height, b.Size().y));
    m_updatingBars = false;
}

void ScrollView::OnScrollBarChange() {
    if (m_updatingBars) return;
    const Vector2 amount = DragAmount();
    const ScrollBar* h = m_horizontalScrollBar.Get();
    const ScrollBar* v = m_verticalScrollBar.Get();
    m_updatingBars = true;
    // An axis without a bar keeps its present amount. The bars are not written back, so the one
    // under the finger is not disturbed by its own change.
    SetDragAmount(h ? h->Value() : amount.x, v ? v->Value() : amount.y, false);
    m_updatingBars = false;
}

void ScrollView::Press(bool pressed) {
    if (!IsActiveAndEnabled()) return;
    if (pressed) {
        // A refused press leaves m_pressed false, so the drags and the release that follow it are
        // ignored too, and onDragFinished does not fire.
        if (m_disableDragIfFits && !ShouldMove()) return;
        m_pressed = true;
        m_currentMomentum = Vector3::Zero();
        SpringPanel::Stop(GetObject());
        return;
    }
    if (!m_pressed) return;
    m_pressed = false;
    if (m_dragEffect == DragEffect::None) m_currentMomentum = Vector3::Zero();
    if (m_restrictWithinPanel && RestrictWithinBounds(m_dragEffect != DragEffect::MomentumAndSpring))
        m_currentMomentum = Vector3::Zero();
    // A handler may destroy this view, so the bindings are copied beforehand and the reference is
    // checked before any further use of the object.
    Ref<ScrollView> self(this);
    const Bindings bindings = m_onDragFinished;
    InvokeCopy(onDragFinished);
    if (self) InvokeBindings(bindings);
}

void ScrollView::Drag(Vector2 pixelDelta) {
    if (!m_pressed || !IsActiveAndEnabled() || !Finite(pixelDelta)) return;
    // The pixel movement is converted into the parent's space, the one LocalPosition is measured
    // in, and then stripped of the axes this view does not move.
    Vector3 offset = Vector3::Scale(EventSystem::PixelDeltaIn(GetTransform().Parent(), pixelDelta), Scale());
    if (!Finite(offset)) return;
    // Dragged past an edge, the content follows the finger at half speed.
    if (m_restrictWithinPanel && m_dragEffect == DragEffect::MomentumAndSpring) {
        const Vector3 outside = ConstrainOffset();
        if (std::fabs(outside.x) > kSlack) offset.x *= 0.5f;
        if (std::fabs(outside.y) > kSlack) offset.y *= 0.5f;
    }
    MoveRelative(offset);
    const float dt = Clock::UnscaledDeltaTime();
    // The velocity goes halfway to the newest sample on each drag, which smooths jitter. An offset
    // of 5 in 0.02 s with amount 1 is 250 units per second: from rest the momentum becomes 125,
    // then 187.5. The test on dt prevents a division by zero.
    if (dt > 0.0f && m_dragEffect != DragEffect::None)
        m_currentMomentum = Vector3::Lerp(m_currentMomentum, offset * (m_momentumAmount / dt), 0.5f);
}

void ScrollView::Coast(float dt) {
    if (!Finite(m_currentMomentum)) m_currentMomentum = Vector3::Zero();
    if (m_pressed) {
        // A finger held still lets the release velocity die down.
        m_currentMomentum = m_currentMomentum * std::exp(-m_dampenStrength * dt);
        return;
    }
    // Exponential decay never reaches zero by itself, so slow motion is cut off here.
    if (m_currentMomentum.Magnitude() < kRestSpeed) {
        m_currentMomentum = Vector3::Zero();
        return;
    }
    // At 250 units per second and a dt of 0.02 the content moves 5 units; a dampening of 9 then
    // leaves about 209.
    MoveRelative(Vector3::Scale(m_currentMomentum * dt, Scale()));
    m_currentMomentum = m_currentMomentum * std::exp(-m_dampenStrength * dt);
    // Coasting past an edge ends the coast: the content springs back (or stops at the edge).
    if (m_restrictWithinPanel && m_dragEffect != DragEffect::None && ConstrainOffset().Magnitude() > kSlack) {
        m_currentMomentum = Vector3::Zero();
        RestrictWithinBounds(m_dragEffect != DragEffect::MomentumAndSpring);
    }
}

// ---- DragScrollView ----

ScrollView* DragScrollView::View() {
    // Looked up on first use and kept; once the reference is empty again, the next touch repeats
    // the search.
    if (!m_scrollView) m_scrollView = GetObject().GetComponentInParent<ScrollView>();
    return m_scrollView.Get();
}

void DragScrollView::OnPress(bool pressed) {
    // Only presses are refused while disabled. A release still goes through, so a view pressed
    // earlier is not left held.
    if (!IsActiveAndEnabled() && pressed) return;
    if (ScrollView* v = View()) v->Press(pressed);
}

void DragScrollView::OnDrag(Vector2 delta) {
    if (!IsActiveAndEnabled()) return;
    if (ScrollView* v = View()) v->Drag(delta);
}

// ---- ScrollBar ----

void ScrollBar::Describe(TypeDescriber<ScrollBar>& d) {
    d.Param("background", &ScrollBar::m_background);
    d.Param("foreground", &ScrollBar::m_foreground);
    d.Param("direction", &ScrollBar::m_direction,
            {{"Horizontal", Direction::Horizontal}, {"Vertical", Direction::Vertical}});
    d.Param("value", &ScrollBar::m_value);
    d.Param("barSize", &ScrollBar::m_barSize);
    DescribeBindings(d, "onChange", &ScrollBar::m_onChange);
    d.Message("OnPress", &ScrollBar::OnPress);
    d.Message("OnDrag", &ScrollBar::OnDrag);
}

void ScrollBar::Awake() {
    // Written straight to the fields, so waking does not notify onChange.
    m_value = std::isfinite(m_value) ? Math::Clamp01(m_value) : 0.0f;
    m_barSize = std::isfinite(m_barSize) ? Math::Clamp01(m_barSize) : 1.0f;
    Show();
}

Widget* ScrollBar::Background() const { return m_background ? m_background.Get() : GetComponent<Widget>(); }

void ScrollBar::Value(float value) {
    if (!std::isfinite(value)) return;
    value = Math::Clamp01(value);
    // Compared after clamping, so pushing on past an end, say 1.2 and then 1.5, notifies at most
    // once.
    if (value == m_value) return;
    m_value = value;
    Show();
    // Copied before the handlers run, as one of them may destroy the bar.
    const Bindings bindings = m_onChange;
    Ref<ScrollBar> self(this);
    InvokeCopy(onChange);
    if (self) InvokeBindings(bindings);
}

void ScrollBar::BarSize(float size) {
    if (!std::isfinite(size)) return;
    m_barSize = Math::Clamp01(size);
    Show();
}

// Each argument is checked alone: a non-finite one leaves its field as it was while the other
// still applies.
void ScrollBar::Set(float value, float barSize) {
    if (std::isfinite(value)) m_value = Math::Clamp01(value);
    if (std::isfinite(barSize)) m_barSize = Math::Clamp01(barSize);
    Show();
}

void ScrollBar::Show() {
    Widget* bg = Background();
    Widget* fg = m_foreground.Get();
    // With one widget in both roles, resizing the thumb would change the very rectangle it is
    // measured against.
    if (!bg || !fg || bg == fg) return;
    const Rect r = bg->LocalRect();
    const bool horizontal = m_direction == Direction::Horizontal;
    const float length = horizontal ? r.width : r.height;
    // With a length of 200 and a bar size of 0.25 the thumb is 50 long, and its centre runs from
    // 25 at value 0 through 100 at 0.5 to 175 at value 1.
    const float thumb = length * m_barSize;
    if (horizontal)
        fg->Width(static_cast<int>(std::lround(thumb)));
    else
        fg->Height(static_cast<int>(std::lround(thumb)));
    // The thumb's centre, in the background's space; vertical bars start at the top.
    const float along = (length - thumb) * m_value + thumb * 0.5f;
    const Vector3 centre =
        horizontal ? Vector3(r.XMin() + along, r.Center().y) : Vector3(r.Center().x, r.YMax() - along);
    // Place the thumb so that the centre of its own rectangle lands there.
    const Rect own = fg->LocalRect();
    Transform& ft = fg->GetTransform();
    // The position passes through world space because thumb and background need not share a
    // parent.
    const Vector3 world = bg->GetTransform().TransformPoint(centre);
    const Vector3 target = ft.Parent() ? ft.Parent()->InverseTransformPoint(world) : world;
    const Vector3 ownCentre(own.Center().x, own.Center().y);
    // Removing the offset of the rectangle's centre from the thumb's origin makes the placement
    // independent of its pivot. The rectangle was read after the resize, so it has the new size.
    Vector3 p = target - ownCentre;
    p.z = ft.LocalPosition().z;
    ft.LocalPosition(p);
}

void ScrollBar::OnPress(bool down) {
    if (down) {
        FollowTouch();
        return;
    }
    InvokeCopy(onDragFinished);
}

void ScrollBar::OnDrag(Vector2) { FollowTouch(); }

// Undoes the placement in Show: with length 200 and bar size 0.25, a touch 100 from the start
// gives (100 - 25) / 150 = 0.5. Touches beyond the ends are clamped by Value.
void ScrollBar::FollowTouch() {
    if (!IsActiveAndEnabled()) return;
    Widget* bg = Background();
    const Camera* camera = EventSystem::CurrentCamera();
    Vector2 local;
    if (!bg || !camera ||
        !EventSystem::ScreenToLocal(*camera, bg->GetTransform(), EventSystem::CurrentTouchPosition(), local))
        return;
    const Rect r = bg->LocalRect();
    const bool horizontal = m_direction == Direction::Horizontal;
    const float length = horizontal ? r.width : r.height;
    const float free = length * (1.0f - m_barSize);
    // A thumb that fills the bar has no travel, so no value can be read from the touch; the
    // negated test also catches NaN.
    if (!(free > 0.0f)) return;
    const float half = length * m_barSize * 0.5f;
    const float pos = horizontal ? local.x - r.XMin() - half : r.YMax() - local.y - half;
    Value(pos / free);
}

}  // namespace engine::ui

#pragma once
// A scrolling view over the content of a clipping panel: the panel's object moves (and its clip offset
// the opposite way, so the visible window stays put) while DragScrollView children are dragged. After a
// release the content coasts with its momentum, which decays in real (unscaled) time, and content left
// outside the view springs back (SpringPanel). A ScrollBar shows and sets the view's position.
//
// The content is the box around the enabled widgets of the panel's object and everything below it, in the
// panel's space; the view is the panel's clip region (the screen when it does not clip). Restricting keeps
// content larger than the view covering it, and content smaller than the view inside it. An empty content
// is a zero box at the panel's origin. Non-finite deltas and positions are ignored.
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Panel;
class ScrollBar;

class ScrollView : public Component {
    ENGINE_COMPONENT(ScrollView)
public:
    enum class Movement { Horizontal = 0, Vertical = 1, Unrestricted = 2 };
    enum class DragEffect { None = 0, Momentum = 1, MomentumAndSpring = 2 };

    // Strength of the spring that brings content back inside the view.
    static constexpr float kSpringStrength = 13.0f;

    Movement m_movement = Movement::Horizontal;
    DragEffect m_dragEffect = DragEffect::MomentumAndSpring;
    bool m_restrictWithinPanel = true;
    // Ignores drags while the content fits inside the view on every axis it moves.
    bool m_disableDragIfFits = false;
    // Share of the drag velocity that the content keeps when released (0: none).
    float m_momentumAmount = 1.0f;
    // How fast the momentum dies: it shrinks by exp(-dampenStrength * dt) each frame.
    float m_dampenStrength = 9.0f;
    Ref<ScrollBar> m_horizontalScrollBar;
    Ref<ScrollBar> m_verticalScrollBar;
    // After a drag is released (once the spring back, if any, has started).
    Event<> onDragFinished;
    Bindings m_onDragFinished;

    // Velocity of the content in the panel's parent space, units per second.
    Vector3 m_currentMomentum;

    Panel* GetPanel() const;
    bool IsDragging() const { return m_pressed; }
    // Whether the content overflows the view on an axis the view moves.
    bool ShouldMove() const;
    Bounds ContentBounds() const;
    // The view in the panel's space.
    Rect ViewRect() const;

    // Drag amount: 0 puts the content's left (top) edge on the view's, 1 its right (bottom) edge on the
    // view's; axes the view does not move, or where the content fits, stay at their start edge.
    void SetDragAmount(float x, float y, bool updateScrollbars);
    Vector2 DragAmount() const;
    // Content's left and top edges on the view's, momentum and spring stopped.
    void ResetPosition();
    // Moves the panel by a local offset (the clip region stays where it is on screen).
    void MoveRelative(const Vector3& relative);
    // Moves the panel to a local position.
    void MoveAbsolute(const Vector3& position);
    // Brings content inside the view: at once, or by a spring. True when it had to move.
    bool RestrictWithinBounds(bool instant);
    // The offset that would bring the content inside the view, on the axes the view moves.
    Vector3 ConstrainOffset() const;
    // Shows the position on the linked scroll bars.
    void UpdateScrollbars();

    // Touch handling, normally called by DragScrollView: a press stops the motion, a drag moves the
    // content by the pointer's movement (pixels), a release lets it coast.
    void Press(bool pressed);
    void Drag(Vector2 pixelDelta);

    // Coasting of every view in unscaled time (the frame's tween step calls it).
    static void UpdateAll();
    static void Reset();

    static void Describe(TypeDescriber<ScrollView>& d);

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    Vector3 Scale() const;
    void Coast(float dt);
    void OnScrollBarChange();

    bool m_pressed = false;
    bool m_updatingBars = false;
    bool m_linked = false;
};

// Put on a touch target inside a scroll view's content: dragging it drags the view.
class DragScrollView : public Component {
    ENGINE_COMPONENT(DragScrollView)
public:
    // The nearest scroll view above when not set.
    Ref<ScrollView> m_scrollView;

    void OnPress(bool pressed);
    void OnDrag(Vector2 delta);

    static void Describe(TypeDescriber<DragScrollView>& d) {
        d.Param("scrollView", &DragScrollView::m_scrollView);
        d.Message("OnPress", &DragScrollView::OnPress);
        d.Message("OnDrag", &DragScrollView::OnDrag);
    }

private:
    ScrollView* View();
};

// A value from 0 to 1 with a bar size (the visible share, 0..1): the foreground (thumb) is laid over the
// background at the value, as long as the background times the bar size. Pressing or dragging on the bar
// centres the thumb under the finger. Vertical bars count from the top. Every change of the value
// notifies onChange; a linked scroll view follows it and updates it without echo.
class ScrollBar : public Component {
    ENGINE_COMPONENT(ScrollBar)
public:
    enum class Direction { Horizontal = 0, Vertical = 1 };

    Ref<Widget> m_background;  // the one on this object when not set
    Ref<Widget> m_foreground;
    Direction m_direction = Direction::Horizontal;
    Event<> onChange;
    Bindings m_onChange;
    // After the finger leaves the bar.
    Event<> onDragFinished;

    float Value() const { return m_value; }
    void Value(float value);
    float BarSize() const { return m_barSize; }
    void BarSize(float size);
    // Sets both without notifying (the linked view's echo-free update).
    void Set(float value, float barSize);

    void OnPress(bool down);
    void OnDrag(Vector2 delta);

    static void Describe(TypeDescriber<ScrollBar>& d);

protected:
    void Awake() override;

private:
    Widget* Background() const;
    void Show();
    void FollowTouch();

    float m_value = 0.0f;
    float m_barSize = 1.0f;
};

}  // namespace engine::ui

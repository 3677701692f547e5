#pragma once
// The touch snapshot of a frame, shared by the touch layer and the battle's tap selection of heroes:
// built at most once per engine frame, on the first GetInput of the frame. The device form serves every
// platform; the mouse form is kept for desktop trials and called by nothing.
#include <vector>

#include "battle_ui/BUIInput.h"

namespace VornQel {

class BUIInputManager {
public:
    static inline int m_lastFrameCount = -1;  // the frame the snapshot was last built for

    static const std::vector<BUIInput>& GetInput();
};

// The device's touches in their order: Began, Moved and Ended give an entry; Stationary gives none. A
// touch the system cancels gives an Ended entry, so that a cancelled finger never keeps a stick held.
class BUIInputManageriOS {
public:
    static inline std::vector<BUIInput> m_input;

    static void UpdateInput();
    static const std::vector<BUIInput>& GetInput() { return m_input; }
};

// The left mouse button as finger 0: Began on the first frame it is held, Moved while the pointer moves
// (nothing while it rests), Ended on its release.
class BUIInputManagerWindows {
public:
    static inline std::vector<BUIInput> m_input;
    static inline bool m_buttonDown = false;
    static inline engine::Vector2 m_lastPosition;

    static void UpdateInput();
    static const std::vector<BUIInput>& GetInput() { return m_input; }
};

}  // namespace VornQel

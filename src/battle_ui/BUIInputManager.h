#pragma once
// The touch snapshot of a frame, shared by the touch layer and the battle's tap selection of heroes:
// built at most once per engine frame, on the first GetInput of the frame. The device form serves every
// platform; the mouse form is kept for desktop trials and called by nothing.
#include <vector>

#include "battle_ui/BUIInput.h"

namespace VornQel {

class BUIInputManager {
public:
    static const std::vector<BUIInput>& GetInput();

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        int lastFrameCount = -1;  // the frame the snapshot was last built for; -1 at start
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline BUIInputManager::Statics BUIInputManager::s_statics;
inline void BUIInputManager::ResetStatics() { s_statics = {}; }

// The device's touches in their order: Began, Moved and Ended give an entry; Stationary gives none. A
// touch the system cancels gives an Ended entry, so that a cancelled finger never keeps a stick held.
class BUIInputManageriOS {
public:
    static void UpdateInput();
    static const std::vector<BUIInput>& GetInput() { return s_statics.input; }

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        std::vector<BUIInput> input;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline BUIInputManageriOS::Statics BUIInputManageriOS::s_statics;
inline void BUIInputManageriOS::ResetStatics() { s_statics = {}; }

// The left mouse button as finger 0: Began on the first frame it is held, Moved while the pointer moves
// (nothing while it rests), Ended on its release.
class BUIInputManagerWindows {
public:
    static void UpdateInput();
    static const std::vector<BUIInput>& GetInput() { return s_statics.input; }

    // The class's statics, held together so that ResetStatics gives back a new process's values.
    struct Statics {
        std::vector<BUIInput> input;
        bool buttonDown = false;
        engine::Vector2 lastPosition;
    };
    static Statics s_statics;
    static void ResetStatics();
};

inline BUIInputManagerWindows::Statics BUIInputManagerWindows::s_statics;
inline void BUIInputManagerWindows::ResetStatics() { s_statics = {}; }

}  // namespace VornQel

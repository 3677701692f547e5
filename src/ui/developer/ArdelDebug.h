#pragma once
// The play-testing panel of developer builds. In a battle its cheat keys buff the squad, bring a golden
// goblin or a reward chest, or hurt the squad; its window (drawn wherever a GUI step draws DebugWindow)
// has switches and a text command line that changes tuning values of the player model and asks the game
// server to grant currencies. Every text it writes goes through UIUtil::PDebug.
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/ui/ScrollView.h"

namespace VornQel {

class ArdelDebug : public engine::Component {
    ENGINE_COMPONENT(ArdelDebug)
public:
    bool bStartRemember = false;  // the text command line is open
    std::string gInputString;
    engine::Rect windowRect;
    engine::Ref<engine::ui::ScrollView> scrollView;
    bool bMoveRelative = false;
    bool bMoveAbsolute = false;
    bool bReset = false;
    bool bRestrictWithinBounds = false;
    engine::Vector3 scrollViewVec3;
    engine::Ref<engine::SceneObject> targetT;
    engine::Ref<engine::SceneObject> targetUITemplate;
    engine::Ref<engine::SceneObject> targetUIGO;
    engine::Ref<engine::SceneObject> targetUIParent;

    // The window's content, for a GUI step's window.
    void DebugWindow(int windowId);
    // One text command: a tag ("[1]" .. "[8]", "[999]") followed by its value.
    void ProcessKeyString(const std::string& text);
    static std::string ShowKeyCodePrefixMean();
    static void ShowDebugNotifaction();

    static void Describe(engine::TypeDescriber<ArdelDebug>& d);

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override { CheatKeys(); }

private:
    void CheatKeys();
    void FollowTarget();
    void ScrollViewTools();
};

}  // namespace VornQel

#pragma once
// Snaps a scroll view so that the child nearest a reference point of its panel is aligned with that
// point, and tells a target which child is current (the message functionName with the child), once per
// new child. Runs when enabled and after every finished drag of the view or its scroll bars.
#include <array>
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollView.h"

namespace VornQel {

class UIAutoTypeOnChild : public engine::Component {
    ENGINE_COMPONENT(UIAutoTypeOnChild)
public:
    enum class CustomPositionType { FrontH = 0, FrontV = 1, BehindH = 2, BehindV = 3, Center = 4 };

    bool bWholePage = false;
    float offect = 0.0f;
    engine::Ref<engine::SceneObject> target;  // the own object when empty
    std::string functionName;
    bool includeChildren = false;
    CustomPositionType customPositionType = CustomPositionType::Center;
    float springStrength = 8.0f;
    std::function<void()> onFinished;                                // handed to the spring motion
    std::array<engine::Ref<engine::SceneObject>, 2> lastCurrentGOs;  // previous, current
    engine::Ref<engine::ui::ScrollView> mDrag;
    engine::Ref<engine::SceneObject> mCenteredObject;

    void Recenter();
    void CenterOn(engine::SceneObject* child);
    void CenterOn(engine::SceneObject* child, const engine::Vector3& panelCenter);
    void SetCurrentGO(engine::SceneObject* go);
    engine::SceneObject* GetCurrentGO() const;
    bool CheckBSameGO(const engine::SceneObject* go) const { return go && go == GetCurrentGO(); }
    void SendMSG();
    engine::SceneObject* centeredObject() const { return mCenteredObject.Get(); }

    static void Describe(engine::TypeDescriber<UIAutoTypeOnChild>& d);

protected:
    void OnEnable() override { Recenter(); }

private:
    void OnDragFinished();
    bool m_subscribed = false;
};

}  // namespace VornQel

#pragma once
// A test world booted the way the game boots: a scene index of small test scenes, the boot scene
// "UICheckUpdate" (build index 0) making the persistent UI objects from the shipped templates, and the
// shipped "Loading" scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameComponents.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/testing/World.h"
#include "engine/ui/DebugText.h"
#include "engine/ui/TestDriver.h"
#include "ui/FadeInfoScript.h"
#include "ui/SceneManager.h"
#include "ui/UIDialogManager.h"
#include "ui/UIEffectManager.h"

namespace qeltest {

// A plain UI scene with its own root, so that the layer's fitting has something to fit.
inline std::string PlainScene(const std::string& rootName = "UIRoot") {
    return "<Scene><Object name=\"" + rootName +
           "\"><Root scalingStyle=\"FixedSize\" manualHeight=\"640\" "
           "minimumHeight=\"100\"/></Object></Scene>";
}

class UiWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        VornQel::RegisterGameComponents();
        engine::ui::DebugText::Clear();
        BeforeBoot();
        std::string index = "<Scenes>";
        for (const char* name : {"UICheckUpdate", "Loading", "UIBase", "UIShop", "UIMail", "UIEntry",
                                 "Level_1_01", "NEW MAP", "UINewPlayerCGExcessive"})
            index += std::string("<Scene name=\"") + name + "\"/>";
        world.RegisterResource("Scenes/index.xml", index + "</Scenes>");
        world.RegisterResource("Scenes/UICheckUpdate.xml", R"(<Scene><Object name="Boot">
            <UIPersistentObjects templates="UI/FadeAnchor UI/UIDialog UI/EffectDialog"/></Object></Scene>)");
        for (const char* name : {"UIBase", "UIShop", "UIMail", "UIEntry", "NEW MAP"})
            world.RegisterResource(std::string("Scenes/") + name + ".xml", PlainScene());
        world.RegisterResource("Scenes/Level_1_01.xml",
                               R"(<Scene><Object name="Battle"><GameBattle/></Object></Scene>)");
        engine::SceneLoader::LoadIndex();
        ASSERT_TRUE(world.LoadScene("UICheckUpdate"));
        world.Step();
    }
    // Runs before the boot scene loads (screen size, tables).
    virtual void BeforeBoot() {}

    VornQel::UIDialogManager& Dialog() { return *VornQel::UIDialogManager::Instance(); }
    VornQel::UIEffectManager& Effects() { return *VornQel::UIEffectManager::Instance(); }
    VornQel::SceneManager& Switcher() { return *VornQel::SceneManager::Instance(); }
    engine::ui::TweenAlpha& Fade() { return *VornQel::FadeInfoScript::Instance()->tweenAlpha; }
    // An object under "UI Dialog" by path.
    engine::SceneObject* Under(const char* root, const char* path) {
        engine::Transform* t = world.Find(root)->GetTransform().Find(path);
        return t ? &t->GetObject() : nullptr;
    }
    engine::SceneObject* InDialog(const char* path) { return Under("UI Dialog", path); }
    static const std::string& Scene() { return engine::SceneLoader::ActiveSceneName(); }

    engine::testing::World world;
    engine::ui::TestDriver driver;
};

}  // namespace qeltest

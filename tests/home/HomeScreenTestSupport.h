#pragma once
// The meta screens of the home side against the loopback servers of one in-memory player: the shipped
// scenes of the screens are loaded as the game loads them, in a booted world with the dialog layer.
#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/TestDriver.h"
#include "fixtures/PlayerTestSupport.h"

namespace qeltest {

class HomeScreenTest : public PlayerDispatcherTest {
protected:
    // Every scene of the shipped index beside the test world's own; the shipped texts of the screens.
    void SetUp() override {
        PlayerDispatcherTest::SetUp();
        std::string index = "<Scenes>";
        for (const char* name :
             {"UICheckUpdate", "Loading", "UIBase", "UIEntry", "Level_1_01", "NEW MAP",
              "UINewPlayerCGExcessive", "UIArena", "PVPMAP", "UIMail", "UIAchievements", "UIShop"})
            index += std::string("<Scene name=\"") + name + "\"/>";
        engine::Resources::Register("Scenes/index.xml", index + "</Scenes>");
        for (const char* name : {"UIMail", "UIShop", "UIArena", "UIAchievements", "PVPMAP"})
            engine::Resources::Unregister(std::string("Scenes/") + name + ".xml");
        engine::SceneLoader::LoadIndex();
    }
    // Loads the scene now and runs its first frame (the controller's Start).
    bool Open(const std::string& name) {
        if (!world.LoadScene(name)) return false;
        world.Step();
        return Scene() == name;
    }
    // Steps until nothing is busy (no block id left), with a little real time for the servers.
    bool Settle() {
        return StepUntil([&] { return Dialog().blockIds.empty(); });
    }
    // Frames of 0.1 s (fades and the loading scene take seconds) until the scene is the given one.
    bool ReachScene(const std::string& name) {
        for (int i = 0; i < 200 && Scene() != name; ++i) world.Step(0.1f);
        return Scene() == name;
    }
    engine::SceneObject* At(const std::string& path) {
        const auto slash = path.find('/');
        engine::SceneObject* root = world.Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::Transform* t = root->GetTransform().Find(path.substr(slash + 1));
        return t ? &t->GetObject() : nullptr;
    }
    std::string TextAt(const std::string& path) { return engine::ui::TestDriver::TextOf(At(path)); }
    std::string SpriteAt(const std::string& path) { return engine::ui::TestDriver::SpriteOf(At(path)); }
    // The shown look's button of a stage or wave point the home map's overlay made.
    engine::SceneObject* PointButton(const std::string& point) {
        engine::SceneObject* object = At("UIBase/Map/" + point);
        if (!object) return nullptr;
        for (engine::Transform* look : object->GetTransform().Children()) {
            for (engine::Transform* inner :
                 {look, look->Find("Won"), look->Find("Current"), look->Find("Other")}) {
                if (!inner || !inner->GetObject().ActiveInHierarchy()) continue;
                if (engine::Transform* button = inner->Find("Button")) return &button->GetObject();
            }
        }
        return nullptr;
    }
    bool Shown(const std::string& path) {
        engine::SceneObject* o = At(path);
        return o && o->ActiveInHierarchy();
    }
};

}  // namespace qeltest

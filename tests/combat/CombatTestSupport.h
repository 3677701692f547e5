#pragma once
// A test world for the combat code: the game's components, resources from tests/fixtures/combat, a
// running sound manager, and helpers to make objects from templates and read what was heard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameComponents.h"
#include "engine/assets/AssetDocument.h"
#include "engine/audio/AudioMixer.h"
#include "engine/testing/World.h"
#include "fixtures/TestSupport.h"
#include "sound/BAudioManager.h"

namespace qeltest {

class CombatWorld : public ::testing::Test {
protected:
    void SetUp() override {
        VornQel::RegisterGameComponents();
        m_world.SetResourceRoot(FixturePath("combat"));
        ASSERT_NE(VornQel::BAudioManager::instance(), nullptr);
    }
    // A live copy of a template resource (nullptr when missing).
    static engine::SceneObject* Spawn(const std::string& path, engine::SceneObject* parent = nullptr) {
        engine::SceneObject* templ = engine::AssetDocument::LoadTemplate(path);
        return templ ? engine::Instantiate(*templ, parent) : nullptr;
    }
    // Clip names started since the world began, in order.
    static std::vector<std::string> Heard() {
        std::vector<std::string> out;
        for (const auto& s : engine::AudioMixer::History()) out.push_back(s.clip);
        return out;
    }

    engine::testing::World m_world;
};

}  // namespace qeltest

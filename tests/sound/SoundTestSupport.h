#pragma once
// A test world for the sound library: the game's components, a running sound manager, and helpers to
// read what the virtual mixer plays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/testing/World.h"
#include "fixtures/TestSupport.h"
#include "sound/BAudioController.h"
#include "sound/BAudioManager.h"

namespace qeltest {

class SoundWorld : public ::testing::Test {
protected:
    void SetUp() override {
        VornQel::RegisterGameComponents();
        m_manager = VornQel::BAudioManager::instance();
        ASSERT_NE(m_manager, nullptr);
        VornQel::BAudioManager::ClearMemory();
    }
    // Resources from tests/fixtures/sound instead of the shipped assets.
    void UseFixtures() { m_world.SetResourceRoot(FixturePath("sound")); }

    static std::shared_ptr<const engine::AudioClip> MakeClip(const std::string& name, float length) {
        return std::make_shared<const engine::AudioClip>(name, length);
    }
    // An object with a silent-at-start source.
    static engine::AudioSource* MakeSource(const std::string& name, float volume = 1.0f) {
        auto* go = engine::SceneObject::Create(name);
        auto* source = go->AddComponent<engine::AudioSource>();
        source->PlayOnAwake(false);
        source->Volume(volume);
        return source;
    }
    // A controller on a new object; its events load from "SoundEvent/".
    static VornQel::BAudioController* MakeController(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<VornQel::BAudioController>();
    }
    // The loaded copy of an event under a controller ("Audio/" + short name), or nullptr.
    template <class T>
    static T* Loaded(const VornQel::BAudioController& controller, const std::string& shortName) {
        engine::Transform* t = controller.GetTransform().Find("Audio/" + shortName);
        return t ? t->GetObject().GetComponent<T>() : nullptr;
    }
    // Clip names the mixer plays right now, in its order.
    static std::vector<std::string> PlayingClips() {
        std::vector<std::string> out;
        for (const auto& v : engine::AudioMixer::Playing()) out.push_back(v.clip->Name());
        return out;
    }
    // Object names of the sources the mixer plays right now, in its order.
    static std::vector<std::string> PlayingObjects() {
        std::vector<std::string> out;
        for (const auto& v : engine::AudioMixer::Playing()) out.push_back(v.source->GetObject().Name());
        return out;
    }
    // Object names of the sources started since the last clear, in order.
    static std::vector<std::string> StartedObjects() {
        std::vector<std::string> out;
        for (const auto& s : engine::AudioMixer::History()) out.push_back(s.object);
        return out;
    }
    // Clip names started since the last clear, in order.
    static std::vector<std::string> Started() {
        std::vector<std::string> out;
        for (const auto& s : engine::AudioMixer::History()) out.push_back(s.clip);
        return out;
    }

    engine::testing::World m_world;
    VornQel::BAudioManager* m_manager = nullptr;
};

}  // namespace qeltest

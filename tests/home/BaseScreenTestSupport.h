#pragma once
// The shipped home scene "UIBase" on the meta screens' fixture: the world map table, a returning player's
// world progress, and the few session and world actions the home screen sends besides the player's own
// (heartbeat, lesson, level reward, name, world progress).
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "HomeScreenTestSupport.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/GameProgressData.h"
#include "engine/core/Resources.h"
#include "engine/ui/TestDriver.h"
#include "home/SolidMapCameraControl.h"
#include "home/UINewBaseManager.h"
#include "ui/UIUtil.h"

namespace qeltest {

class BaseScreenTest : public HomeScreenTest {
public:
    using json = nlohmann::json;

    void SetUp() override {
        HomeScreenTest::SetUp();
        // The shipped scene, not the test world's plain one.
        engine::Resources::Unregister("Scenes/UIBase.xml");
        VornQel::DataCenter::Conf().LoadGameLevelNodeDataFromDisk();
        Save().bNewUser = false;
        Progress({2});
        game->On("userHandler.heartbeat", [](const json&) {
            return json{{"code", "0"}, {"newAchievement", 1}, {"unreadMsgs", 2}};
        });
        game->On("userHandler.lesson", [](const json&) { return json{{"code", "0"}}; });
        game->On("userHandler.getWorldAreaReward", [](const json&) { return LevelReward(); });
        game->On("userHandler.loadWorldNodes", [](const json&) {
            return json{{"code", "0"}, {"worldNodeIndex", 0}, {"worldNodes", json::array({WorldNode(1)})}};
        });
        game->On("userHandler.createUserName", [this](const json& request) {
            json reply = Player().Answer("userHandler.loadProfile", request);
            for (const char* k : {"loginCode", "userName", "moneyExchangeRate", "honorExchangeRate"})
                reply.erase(k);
            reply["lesson"] = "3";
            return reply;
        });
    }

    // The servers stop before the player they answer from goes: a poll may still be under way.
    void TearDown() override {
        game.reset();
        chat.reset();
        account.reset();
    }

    // One world progress entry per value: that many normal levels open, two stars each.
    static json WorldNode(int normalOpen) {
        return json{{"modeProgress", 0},
                    {"normalProgress", normalOpen},
                    {"hardProgress", 0},
                    {"hellProgress", 0},
                    {"normalStars", json::array({2, 2, 0})},
                    {"hardStars", json::array()},
                    {"hellStars", json::array()}};
    }
    static json LevelReward() {
        return json{{"code", "0"},          {"monsterlevel", 3},
                    {"money", 300},         {"exp", 40},
                    {"honor", 5},           {"extraHonor", 0},
                    {"extraMoney", 0},      {"extraCrystal", 0},
                    {"battlepoints", 900},  {"stuffs", json::array()},
                    {"killTime", "45"},     {"dropGoldenMonster", "0"},
                    {"dropMoney", "0"},     {"dropCrystal", "0"},
                    {"allReviveTimes", "2"}};
    }
    // The world progress: one entry per unlocked node with its open normal levels and stars.
    void Progress(const std::vector<int>& normalOpen, int modeProgress = 0) {
        std::vector<std::shared_ptr<VornQel::GameProgressData>> list;
        for (int open : normalOpen) {
            auto entry = std::make_shared<VornQel::GameProgressData>();
            entry->levelProgress = {static_cast<std::uint16_t>(open), 1, 0};
            entry->modeProgress = static_cast<std::uint16_t>(modeProgress);
            entry->levelStars.Set(VornQel::Defined::LevelMode::Normal, {2, 0, 0});
            entry->levelStars.Set(VornQel::Defined::LevelMode::Hard, {0, 0, 0});
            entry->levelStars.Set(VornQel::Defined::LevelMode::Hell, {0, 0, 0});
            list.push_back(entry);
        }
        Save().SetWorldNodeProgress(std::move(list));
    }

    // Loads the home scene as the scene switcher would and runs its first frame.
    void OpenHome() {
        ASSERT_TRUE(world.LoadScene("UIBase"));
        world.Step(0.02f);
        ASSERT_NE(Home(), nullptr);
    }
    static VornQel::UINewBaseManager* Home() { return VornQel::UINewBaseManager::Instance(); }
    static VornQel::SolidMapCameraControl& Camera() {
        return *VornQel::SolidMapCameraControl::s_statics.mInstance;
    }
    bool Click(const std::string& path) {
        const bool clicked = driver.Click(At(path));
        EXPECT_TRUE(clicked) << path << ": " << driver.Error();
        return clicked;
    }
    // The actions the game server received, in order, from the given one on.
    std::vector<std::string> GameActionsSince(std::size_t from) const {
        std::vector<std::string> actions;
        const auto requests = game->Requests();
        for (std::size_t i = from; i < requests.size(); ++i) actions.push_back(requests[i].action);
        return actions;
    }
    std::string Toast() { return Dialog().driftMessageReminderScript->label->Text(); }
};

}  // namespace qeltest

#pragma once
// The fixture of the hero kind tests: a battle for unit tests (the controller is there but steps
// nothing by itself), the shipped clip and bullet tables, the fixture skill records, and heroes of any
// kind made the way the character builder makes them, from their shipped models. Frames step the world
// (clips and their events) and then tick the heroes and the objects the battle lists.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/CharacterBuilder.h"
#include "battle/GameBattle.h"
#include "battle/GameLayer.h"
#include "battle/Player.h"
#include "combat/BattleBufferManager.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "fixtures/BattleFixture.h"

namespace qeltest {

class HeroKindFixture : public BattleFixture {
protected:
    using CT = VornQel::Player::CharacterType;
    using Clique = VornQel::QelActiveObject::Clique;
    static constexpr float kFrame = 1.0f / 30.0f;

    HeroKindFixture() {
        // The shipped hero models, over the battle fixture's small stand-in of the same name.
        std::ifstream mike(std::string(QEL_SOURCE_DIR) + "/assets/Models/NewCharacters/Mike.xml");
        world.RegisterResource("Models/NewCharacters/Mike",
                               std::string(std::istreambuf_iterator<char>(mike), {}));
        VornQel::DataConf& conf = VornQel::DataCenter::Conf();
        conf.LoadAnimationData(*engine::Resources::LoadText("Configs/Animation"));
        conf.LoadBulletData(*engine::Resources::LoadText("Configs/Bullet"));
        conf.LoadEffectData(*engine::Resources::LoadText("Configs/Effect"));
        VornQel::DataSave& save = VornQel::DataCenter::Save();
        m_saved = {save.squadMode, save.m_bManualUseSkill};
        save.squadMode = false;
        save.m_bManualUseSkill = true;
        VornQel::DataCenter::State().isPVPMode(false);
        VornQel::GameBattle::s_statics.bInputLocked = false;
        engine::Random::Reset();
        StartBattle();
    }
    // The battle and the preview list go before the heroes whose objects they list.
    ~HeroKindFixture() override {
        if (VornQel::GameBattle::Instance()) engine::DestroyImmediate(&battle->GetObject());
        if (VornQel::BattleBufferManager::HasInstance())
            VornQel::BattleBufferManager::Instance()->RemoveAllObjFromActiveObjectListForUIExhibition();
        VornQel::DataSave& save = VornQel::DataCenter::Save();
        save.squadMode = m_saved[0];
        save.m_bManualUseSkill = m_saved[1];
        VornQel::DataCenter::State().isPVPMode(false);
        VornQel::GameBattle::s_statics.bInputLocked = false;
        engine::Random::Reset();
    }

    // A hero of the kind from its shipped model, standing in "Idle", on the battle's list of its side.
    // `recordAs` names the type whose skill record it takes (the kind's own by default).
    VornQel::Player* Hero(CT kind, engine::Vector3 at = {}, Clique side = Clique::Player, int hp = 1000) {
        return Hero(kind, kind, at, side, hp);
    }
    VornQel::Player* Hero(CT kind, CT recordAs, engine::Vector3 at, Clique side, int hp,
                          const std::string& model = "") {
        std::unique_ptr<VornQel::Player> hero = VornQel::CharacterBuilder::NewHero(kind);
        const std::string kindName = VornQel::Player::Name(kind);
        hero->name = kindName;
        hero->characterType = recordAs;
        hero->m_fixedWeapon = true;  // what the roster record's set-up says for every hero
        if (m_prepare) m_prepare(*hero);
        // The builder's heroes are heroes on either side (an arena opponent too).
        hero->objectType = VornQel::Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER;
        hero->clique = side;
        const std::string path = model.empty() ? "Models/NewCharacters/" + kindName : model;
        engine::SceneObject* templ = engine::AssetDocument::LoadTemplate(path);
        EXPECT_NE(templ, nullptr) << path;
        if (!templ) return nullptr;
        hero->Initialize(*templ, kindName, at, engine::Quaternion::Identity(),
                         side == Clique::Player ? VornQel::GameLayer::Player : VornQel::GameLayer::Enemy);
        hero->clique = side;
        hero->hpMax = hp;
        hero->Hp(hp);
        if (std::shared_ptr<VornQel::AIState> idle = hero->GetAIState("Idle")) {
            hero->SetDefaultAIState(idle);
            hero->SwitchFSM(idle);
        }
        VornQel::Player* raw = hero.get();
        if (side == Clique::Player) {
            battle->AddObjToPlayerList(raw);
        } else {
            battle->AddObjToComputerList(raw);
        }
        m_heroes.push_back(std::move(hero));
        // Its clips start with the next frame: a skill is never used in the frame the hero appears.
        world.Step(kFrame, 1);
        return raw;
    }
    // A walker of the computer side standing there, on the battle's computer list.
    VornQel::Enemy* Foe(engine::Vector3 at, int hp = 100000) {
        VornQel::Enemy* foe =
            MakeUnit<VornQel::Enemy>(Clique::Computer, hp, "Models/Characters/Enemies/Zombie", at);
        battle->AddObjToComputerList(foe);
        m_foes.push_back(foe);
        return foe;
    }
    // The controlled hero outside squad mode.
    void Control(VornQel::Player* hero) {
        hero->m_bCurrentController = true;
        battle->m_player = hero;
    }
    // Frames of the world (clips and their events), each followed by the heroes' and the listed
    // objects' ticks.
    void Frames(int count = 1, float dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            world.Step(dt, 1);
            for (const auto& hero : m_heroes) hero->Update(dt);
            for (VornQel::Enemy* foe : m_foes) foe->Update(dt);
            for (std::size_t k = 0; k < battle->m_interactObjectList.size(); ++k)
                if (VornQel::QelObject* obj = battle->m_interactObjectList[k]) obj->Update(dt);
            battle->DeleteObjectsFromList();
        }
    }
    static std::string Current(const VornQel::Player* hero) {
        const std::shared_ptr<VornQel::AIState>& s = hero->GetCurrentAIState();
        return s ? s->name : "";
    }

    std::vector<std::unique_ptr<VornQel::Player>> m_heroes;
    std::vector<VornQel::Enemy*> m_foes;
    // Runs on each new hero before its Initialize (its roster record, its team).
    std::function<void(VornQel::Player&)> m_prepare;

private:
    std::array<bool, 2> m_saved{};
};

}  // namespace qeltest

// Every clip a player of a model asks for is on that model: the shipped hero and enemy templates against
// the animation table, the clip kinds the states and kinds ask for, and the skill rows of the enemy table
// the development server hands out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "battle/CharacterBuilder.h"
#include "battle/Enemy.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/anim/Animation.h"
#include "engine/assets/AssetDocument.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/World.h"

namespace qeltest {
namespace {

using namespace VornQel;
using Type = Enemy::EnemyType;
using Clips = std::set<std::string>;

std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(QEL_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The clips of a template's "Model" object; empty when the template or its animation is missing.
Clips ClipsOf(const std::string& path) {
    Clips clips;
    engine::SceneObject* templ = engine::AssetDocument::LoadTemplate(path);
    if (!templ) return clips;
    engine::Transform* model = templ->GetTransform().Find("Model");
    engine::Animation* anim = model ? model->GetObject().GetComponent<engine::Animation>() : nullptr;
    if (!anim) return clips;
    for (engine::AnimationState* state : anim->States()) clips.insert(state->Name());
    return clips;
}

// The clips a record row stands for: its clip, or the numbered variants the code appends.
std::vector<std::string> Variants(const DataConf::AnimData& row) {
    if (row.count < 2) return {row.name};
    std::vector<std::string> names;
    for (int n = 1; n <= row.count; ++n) names.push_back(row.name + "0" + std::to_string(n));
    return names;
}

// Every asked kind of one animation record has a row, and every clip the row names is on the model.
template <typename Lookup>
void ExpectRowsOnModel(const std::string& record, const std::vector<std::string>& kinds, const Clips& clips,
                       Lookup lookup) {
    for (const std::string& kind : kinds) {
        const auto row = lookup(record, kind);
        EXPECT_NE(row, nullptr) << record << " has no row " << kind;
        if (!row) continue;
        for (const std::string& clip : Variants(*row))
            EXPECT_TRUE(clips.count(clip)) << record << " " << kind << ": no clip " << clip;
    }
}

// The type names of one record of the animation table's part (heroes or enemies).
std::map<std::string, std::vector<std::string>> TableRows(const char* part, const char* record) {
    static const std::string text = ReadSource("assets/Configs/Animation.xml");
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(text.c_str()));
    std::map<std::string, std::vector<std::string>> rows;
    for (pugi::xml_node r : doc.document_element().child(part).children(record))
        for (pugi::xml_node a : r.children("Anim"))
            rows[r.attribute("name").value()].push_back(a.attribute("typeName").value());
    return rows;
}

class ModelClipsTest : public ::testing::Test {
protected:
    ModelClipsTest() {
        RegisterGameComponents();
        DataConf& conf = DataCenter::Conf();
        conf.LoadAnimationData(*engine::Resources::LoadText("Configs/Animation"));
        conf.LoadEnemyData(ReadSource("tools/devserver/tables/Enemies.xml"));
    }
    engine::testing::World world;
};

// What the hero states ask every hero's record for, through its fixed weapon: idle, the show on the
// team screen, hurt, reload, weapon change, shooting, death, stun ("SeriousInjury"), knock-back ("Back"),
// the skill, the aim before a shot and the legs' runs.
const char* const kHeroKinds[] = {"Idle",
                                  "Show",
                                  "Hurt",
                                  "Reload",
                                  "Shift",
                                  "Shoting",
                                  "Death",
                                  "SeriousInjury",
                                  "Back",
                                  "Skill",
                                  "ReadyFire",
                                  "Lower_Body_Run_F",
                                  "Lower_Body_Run_B",
                                  "Lower_Body_Run_L",
                                  "Lower_Body_Run_R"};

struct Hero {
    const char* name;
    std::vector<std::string> records;  // the record names the hero plays under
    std::vector<std::string> kinds;    // kinds its skill asks for on top
    std::vector<std::string> clips;    // clips its skill plays by name
};

const std::vector<Hero>& Heroes() {
    static const std::vector<Hero> heroes = {
        {"Mike", {"Mike"}, {}, {}},
        {"Chris", {"Chris"}, {"Charge_Lower"}, {}},
        {"Lili", {"Lili"}, {}, {}},
        {"Vasily", {"Vasily"}, {}, {}},
        {"Claire", {"Claire"}, {}, {}},
        {"FireDragon", {"FireDragon"}, {}, {"Ninja_Skill_A", "Ninja_Skill_B", "Ninja_Skill_C"}},
        {"Zero", {"Zero"}, {}, {}},
        {"Arnoud", {"Arnoud"}, {}, {}},
        {"XJohnX", {"XJohnX"}, {}, {}},
        {"Clint", {"Clint", "Clint2"}, {}, {}},
        {"Eva", {"Eva"}, {}, {}},
        {"Jason", {"Jason"}, {}, {}},
        {"Tanya", {"Tanya"}, {}, {}},
        {"Bourne", {"Bourne"}, {}, {}},
        {"Rock", {"Rock"}, {"Charge_Lower"}, {"Skill03"}},
        {"Wesker", {"Wesker"}, {}, {}},
        {"Halbrecht", {"Halbrecht"}, {}, {}},
        {"Shepard", {"Shepard"}, {}, {}},
    };
    return heroes;
}

TEST_F(ModelClipsTest, EveryHeroModelHasTheClipsItsStatesAndSkillAskFor) {
    // Every template under NewCharacters is a hero of the table below, and every record one of theirs.
    std::set<std::string> templates, listed, records;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(QEL_SOURCE_DIR) + "/assets/Models/NewCharacters"))
        if (entry.path().extension() == ".xml") templates.insert(entry.path().stem().string());
    for (const Hero& hero : Heroes()) {
        listed.insert(hero.name);
        records.insert(hero.records.begin(), hero.records.end());
    }
    EXPECT_EQ(templates, listed);
    const auto rows = TableRows("NewCharacterAnimation", "Character");
    std::set<std::string> tableRecords;
    for (const auto& [name, kinds] : rows) tableRecords.insert(name);
    EXPECT_EQ(tableRecords, records);

    for (const Hero& hero : Heroes()) {
        SCOPED_TRACE(hero.name);
        const Clips clips = ClipsOf(std::string("Models/NewCharacters/") + hero.name);
        ASSERT_FALSE(clips.empty());
        for (const std::string& record : hero.records) {
            std::vector<std::string> kinds(std::begin(kHeroKinds), std::end(kHeroKinds));
            kinds.insert(kinds.end(), hero.kinds.begin(), hero.kinds.end());
            // The rows the table has beyond the asked ones are played too (a clip named by the record).
            for (const std::string& kind : rows.at(record)) kinds.push_back(kind);
            ExpectRowsOnModel(record, kinds, clips, [](const std::string& r, const std::string& k) {
                return DataCenter::Conf().GetNewCharacterAnim(r, k);
            });
        }
        for (const std::string& clip : hero.clips) EXPECT_TRUE(clips.count(clip)) << "no clip " << clip;
    }
}

// What the enemy states ask every kind's record for: idle, the chase, the swings, hurt, death (violent
// when the killing blow was), the appearance.
const char* const kEnemyKinds[] = {"Idle", "Move", "Attack", "Hurt", "Death", "DeathViolent", "Appear"};

struct Kind {
    Type type;
    std::vector<std::string> kinds;  // kinds the class asks its record for on top
    std::vector<std::string> clips;  // clips the class plays by name
};

const std::vector<Kind>& Kinds() {
    const std::vector<std::string> spit = {"Attack_Special_01_A", "Attack_Special_01_B",
                                           "Attack_Special_01_C"};
    const std::vector<std::string> volleys = {"Attack_Special_01_A", "Attack_Special_01_B",
                                              "Attack_Special_01_C", "Attack_Special_02_A",
                                              "Attack_Special_02_B"};
    static const std::vector<Kind> kinds = {
        {Type::Zombie, {}, {}},
        {Type::Zombie_Purple, {}, {}},
        {Type::ZombieBomb, {"Explode"}, {}},
        {Type::ZombieBomb_Purple, {"Explode"}, {}},
        {Type::ZombieNurse, spit, {}},
        {Type::ZombieNurse_Purple, spit, {}},
        {Type::Haoke, {}, {}},
        {Type::Haoke_Purple, {}, {}},
        {Type::Wrestler, {}, {}},
        {Type::FatCook, {}, {}},
        {Type::FatCook_Purple, {}, {}},
        {Type::PolicemanPistol, {"Shoting"}, {}},
        {Type::PolicemanShotgun, {"Shoting"}, {}},
        {Type::Pestilence, {"Attack_Special_01_A"}, {}},
        {Type::Pestilence_Purple, {"Attack_Special_01_A"}, {}},
        {Type::Cowboy, {"Attack_Special_01_A"}, {}},
        {Type::Cowboy_Purple, {"Attack_Special_01_A"}, {}},
        {Type::Hook, {}, {}},
        {Type::DeadLight, spit, {}},
        {Type::DeadLight_Purple, spit, {}},
        {Type::Spore, volleys, {}},
        {Type::Spore_Purple, volleys, {}},
        {Type::GuterTrennung, {"StartMove", "StopMove"}, {}},
        {Type::Butcher, {}, {}},
        {Type::Butcher_Purple, {}, {}},
        {Type::Blaze, {"Attack_Special_01_A"}, {}},
        {Type::Blaze_Purple, {"Attack_Special_01_A"}, {}},
        {Type::PestilenceJar, {"Attack_Special_01_A"}, {}},
        {Type::PestilenceJar_Purple, {"Attack_Special_01_A"}, {}},
        {Type::GoldenGoblin, {}, {"Forward", "Idle"}},
        {Type::Eva, {"Shoting", "Skill"}, {}},
        {Type::Shepard, {"Shoting", "Skill"}, {}},
    };
    return kinds;
}

TEST_F(ModelClipsTest, EveryEnemyKindsModelHasTheClipsOfItsStatesRecordAndSkillRows) {
    ASSERT_EQ(Kinds().size(), 32u);
    const auto rows = TableRows("EnemyAnimation", "Enemy");
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(Enemy::Name(kind.type));
        const auto record = DataCenter::Conf().GetEnemyDataByType(kind.type);
        ASSERT_NE(record, nullptr);
        bool purple = false;
        ASSERT_NE(CharacterBuilder::NewEnemy(kind.type, purple), nullptr);
        const std::string tag = record->modelFileName;
        const Clips clips =
            ClipsOf("Models/Characters/Enemies/" + tag + (purple ? std::string("_Purple") : std::string()));
        ASSERT_FALSE(clips.empty()) << "no model " << tag;
        ASSERT_TRUE(rows.count(tag)) << "no animation record " << tag;

        std::vector<std::string> kinds(std::begin(kEnemyKinds), std::end(kEnemyKinds));
        kinds.insert(kinds.end(), kind.kinds.begin(), kind.kinds.end());
        for (const std::string& row : rows.at(tag)) kinds.push_back(row);
        ExpectRowsOnModel(tag, kinds, clips, [](const std::string& r, const std::string& k) {
            return DataCenter::Conf().GetEnemyAnim(r, k);
        });
        for (const std::string& clip : kind.clips) EXPECT_TRUE(clips.count(clip)) << "no clip " << clip;

        if (!record->skillInfos) continue;
        for (const DataConf::SkillInfo& skill : *record->skillInfos) {
            for (const std::string* clip : {&skill.animReady, &skill.animProcess, &skill.animEnd})
                if (!clip->empty()) {
                    EXPECT_TRUE(clips.count(*clip)) << "skill " << skill.name << ": no clip " << *clip;
                }
            // A leap turns over at its top when the model has the "<prefix>c" clip, then falls in "d".
            if (skill.type != SkillType::Jump || skill.animProcess.empty()) continue;
            const std::size_t cut = skill.animProcess.find('_');
            const std::string prefix =
                cut == std::string::npos ? skill.animProcess : skill.animProcess.substr(0, cut + 1);
            if (clips.count(prefix + "c")) {
                EXPECT_TRUE(clips.count(prefix + "d"))
                    << "skill " << skill.name << ": no clip " << prefix << "d";
            }
        }
    }
}

}  // namespace
}  // namespace qeltest

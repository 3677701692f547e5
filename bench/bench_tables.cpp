// Loading the server tables from their XML text, in MB/s of document, each against pugixml's own parse
// of the same text (the BM_Parse rows, the baseline): "vs_parse" is the parse's time over the load's, with
// a goal of at least 0.5 for each table and for all ten loaded one after another in start-up order
// (BM_LoadAllTables against BM_ParseAllTables). Every
// document is generated at the size the game ships: one weapon per weapon type (18), about twenty heroes,
// one enemy per enemy kind, a hundred-odd items and pieces of equipment; the attribute tables are the
// full fixture tables.
#include <benchmark/benchmark.h>

#include <functional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "Ratio.h"
#include "data/DataConf.h"
#include "fixtures/TestSupport.h"

namespace {

using VornQel::DataConf;

// count rows made by row(i), between a root start and end tag.
std::string Document(const std::string& open, const std::string& close, int count,
                     const std::function<std::string(int)>& row) {
    // The declaration and root tag come first, then rows in rising index order from 0, so a
    // generator can use its index as the row's unique key. A count of zero would leave just the
    // declaration and the root's two tags.
    std::string doc = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + open + "\n";
    for (int i = 0; i < count; ++i) doc += row(i);
    return doc + close + "\n";
}

// Kept short because the row generators below splice numbers into string literals many times per
// row.
std::string N(int v) { return std::to_string(v); }
// Builds the "low-high" text used for spans: Range(10, 20) gives "10-20". Nothing orders the two
// ends, so callers pass the lower one first.
std::string Range(int a, int b) { return N(a) + "-" + N(b); }

// Eighteen weapons, indexed 0 to 17, with five upgrade phases each, so a load reads 90 phase rows.
// Everything derives from the row index, which keeps the text identical from run to run.
std::string Weapons() {
    return Document("<Weapons levelPerPhase=\"10\">", "</Weapons>", 18, [](int i) {
        std::string w = "  <Weapon type=\"" + N(i) + "\" name=\"Weapon " + N(i) +
                        "\" modelFileName=\"Model_" + N(i) + "\" iconFileName=\"icon_" + N(i) + "\">\n";
        // The bullet type wraps at eight, so weapons 8 to 15 repeat types 0 to 7, and weapons 16
        // and 17 take 0 and 1.
        w += "    <Bullet type=\"" + N(i % 8) +
             "\" speed=\"30\" range=\"8.5\" hitType=\"2\" repelDis=\"0.5-1.5\" repelTime=\"0.2\" "
             "effectHitType=\"3\" hitStrength=\"4\" extra1=\"5\" extra2=\"0.25\"/>\n";
        w += "    <Feature emitTimeInAnimation=\"0.1\" deviationStart=\"3\" deviationRecoverTime=\"0.5\" "
             "deviationDeltaAngle=\"2\" deviationMaxAngle=\"15\"/>\n    <UpgradePhase>\n";
        // Phases grow steadily: p = 0 gives damage "10-20" and 6 rounds, p = 4 gives "90-100" and
        // 10 rounds. The low end stays ten below the high end throughout.
        for (int p = 0; p < 5; ++p)
            w += "      <Phase damage=\"" + Range(10 + p * 20, 20 + p * 20) + "\" damageIncr=\"" + N(p + 1) +
                 "\" ammo=\"" + N(6 + p) +
                 "\" reload=\"1.5\" fireFrequence=\"600\" rapid=\"1\" rapidInterval=\"0\"/>\n";
        return w + "    </UpgradePhase>\n  </Weapon>\n";
    });
}

// Thirty-two enemies whose rows differ in shape as well as in values: some carry a nested skill
// list and some do not, so the load meets both cases.
std::string Enemies() {
    return Document(
        "<Enemies EliteHpMultiple=\"4\" BossHpMultiple=\"12\" skillcdTime=\"5-8\" randomSkillInterval=\"3\" "
        "randomSkillOdds=\"25.5\">",
        "</Enemies>", 32, [](int i) {
            // The upper damage bound is 12 + i % 9, which runs from 12 to 20 and so never drops
            // below the fixed lower bound of 8. Enemy 0 gets "8-12", enemy 8 gets "8-20".
            std::string e =
                "  <Enemy index=\"" + N(i) + "\" name=\"Enemy " + N(i) + "\" modelName=\"Zombie_" + N(i) +
                "\" iconFileName=\"icon_" + N(i) + "\" hp=\"" + N(100 + i) +
                "\" eliteScale=\"1.3\" bossScale=\"1.8\" moveSpeed=\"2.5\" level=\"1\" rank=\"0\" damage=\"" +
                Range(8, 12 + i % 9) +
                "\" proCritical=\"5\" critDamage=\"0.5\" attackFrequence=\"1.2\" proFirstAttackLose=\"30\" "
                "repelTime=\"0.2\" repelDis=\"0.5-1\" proStun=\"10\" proResurge=\"0\">\n";
            e += "    <Drops probability=\"40\" eruptProbability=\"10\" money=\"" + N(5 + i % 7) +
                 "\" increase=\"0.1\"/>\n";
            // Every third enemy, starting with 0, has no Skills element at all. That leaves 21 of
            // the 32 with two skills each, 42 skill rows in total.
            if (i % 3 != 0) {
                e += "    <Skills>\n";
                for (int s = 0; s < 2; ++s)
                    e += "      <Skill name=\"Skill " + N(s) + "\" type=\"" + N(s) +
                         "\" attackRange=\"6\" speed=\"12\" time=\"0.5\" damage=\"20\" percentDamage=\"0.1\" "
                         "repelDis=\"2\" repelTime=\"0.3\" animReady=\"Ready\" animProcess=\"Process\" "
                         "animEnd=\"End\"/>\n";
                e += "    </Skills>\n";
            }
            return e + "  </Enemy>\n";
        });
}

// Twenty heroes over eighteen weapon types: the modulo keeps weaponType within the indices that
// Weapons() generates, so heroes 18 and 19 reuse types 0 and 1.
std::string Heroes() {
    return Document("<Heroes>", "</Heroes>", 20, [](int i) {
        return "  <Hero index=\"" + N(i) + "\" characterType=\"" + N(i % 18) + "\" weaponType=\"" +
               N(i % 18) + "\" equipAdditionPercent=\"1.5\" name=\"Hero " + N(i) +
               "\" profession=\"Assault\" modelFileName=\"Hero_" + N(i) + "\" iconFileName=\"icon_hero_" +
               N(i) +
               "\">\n    <Property hp=\"500\" moveSpeed=\"4.5\" hitRate=\"90\" proCritical=\"12\" "
               "critDamage=\"0.5\" "
               "dodge=\"5\"/>\n    <Description content=\"A hero of the squad, number " +
               N(i) + ".\"/>\n  </Hero>\n";
    });
}

// Three element kinds share one index sequence, chosen by i % 3, so the 120 rows split into 40
// Stuff, 40 Box and 40 ExpTome elements, interleaved rather than grouped.
std::string Stuffs() {
    return Document("<Stuffs>", "</Stuffs>", 120, [](int i) {
        const std::string common =
            "index=\"" + N(i) + "\" name=\"Item " + N(i) + "\" fileName=\"icon_item_" + N(i) + "\"";
        // Among these rows, those with i % 5 equal to 4 get stuffType 4 and the rest get 0.
        // Combined with i % 3 == 0 that picks i = 9, 24, 39 and so on up to 114, eight rows in
        // all.
        if (i % 3 == 0)
            return "  <Stuff " + common + " stuffType=\"" + N(i % 5 == 4 ? 4 : 0) +
                   "\" rank=\"1\" cost=\"50\" description=\"Parts for upgrades.\"/>\n";
        if (i % 3 == 1) {
            std::string b = "  <Box " + common +
                            " stuffType=\"2\" boxRank=\"2\" needKey=\"-1\" rank=\"3\" cost=\"0\" "
                            "description=\"A box.\">\n";
            // The four probability spans tile 0 to 99 without gap or overlap: "0-24", "25-49",
            // "50-74" and "75-99". Changing the number of items means changing the step of 25 as
            // well.
            for (int k = 0; k < 4; ++k)
                b += "    <BoxItem type=\"stuff\" index=\"4,7,9\" count=\"1\" probability=\"" +
                     Range(k * 25, k * 25 + 24) + "\"/>\n";
            return b +
                   "    <SystemEncourage type=\"stuff\" index=\"3\" count=\"2\" probability=\"0-99\"/>\n  "
                   "</Box>\n";
        }
        return "  <ExpTome " + common +
               " stuffType=\"5\" rank=\"1\" cost=\"30\" value=\"15\" calType=\"1\" "
               "description=\"Wisdom.\"/>\n";
    });
}

// The equipment type cycles through 0, 1 and 2, giving 50 rows of each. Apart from that, the
// index, the name and the file name, the rows are identical, including the ten-value hp list.
std::string Equips() {
    return Document("<Equips>", "</Equips>", 150, [](int i) {
        return "  <Equip index=\"" + N(i) + "\" name=\"Equip " + N(i) + "\" fileName=\"equip_" + N(i) +
               "\" equipType=\"" + N(i % 3) +
               "\" rank=\"1\" hp=\"10,20,35,50,70,95,120,150,185,225\" def=\"2.5\" proCrit=\"1\" "
               "critDamagePercent=\"0.05\" proResilience=\"2\" proHit=\"3\" hpPercent=\"0.1\" proDodge=\"4\" "
               "proStab=\"5\" atkPercent=\"0.02\" atkFrequencyPercent=\"0.03\" reduceDamagePercent=\"0.04\" "
               "moveSpeedPercent=\"0.01\" atkRange=\"0.5\" specialAttr=\"0\" description=\"Armour.\"/>\n";
    });
}

// The twenty skills with 30 phases each.
std::string HeroSkills() {
    // One skill's varying parts. The phase text is either the complete attribute list of a phase
    // or a suffix to the shared damage attributes, depending on the skill's name, as decided where
    // the rows are built.
    struct Skill {
        const char* element;
        const char* fixed;
        const char* phase;
    };
    // Shared start of the phase rows of damage skills. It ends without a space, so a phase text
    // appended to it must begin with one, as " mineCount" does, or two attributes would run
    // together.
    const std::string damage = "damage=\"100-120\" damageIncr=\"5\"";
    // The row count passed to Document below has to match the length of this array, since each row
    // indexes it directly. Adding or removing a skill means changing both.
    const Skill skills[] = {
        {"SkillMike", "repelDis=\"1-2\" stunTime=\"1.5\" debuffMoveSpd=\"0.3\" debuffTime=\"2\"", ""},
        {"SkillChris", "dashDistance=\"6\" dashTime=\"0.4\" repelDis=\"2-3\"", ""},
        {"SkillLili", "healTime=\"5\" healInterval=\"1\"",
         "healPercent=\"0.1\" healValue=\"50\" healValueGrow=\"4\" reduceDamage=\"0.2\""},
        {"SkillVasily",
         "bulletType=\"4\" speed=\"20\" range=\"15\" hitType=\"1\" effectHitType=\"5\" fireFrequence=\"600\" "
         "lifeTime=\"3\"",
         ""},
        {"SkillClaire", "missileCount=\"6\" missileAngle=\"30\"", ""},
        {"SkillFireDragon", "dashDistance=\"8\" dashTime=\"0.5\" repelDis=\"1-1.5\"", ""},
        {"SkillZero", "summonTime=\"10\" damageInterval=\"0.5\"", ""},
        {"SkillArnoud", "damageRadius=\"3\" speed=\"12\" range=\"18\" fireFrequence=\"2\" lifeTime=\"4\"",
         ""},
        {"SkillXJohnX", "range=\"20\" laserInterval=\"0.2\"", ""},
        {"SkillClint", "keepTime=\"6\"", ""},
        {"SkillEva", "debuffTime=\"4\"",
         "debuffHitRate=\"0.1\" debuffMoveSpeed=\"0.2\" debuffAtk=\"0.15\" debuffGrowth=\"0.01\""},
        {"SkillJason", "setRadius=\"5\" explodeRadius=\"2.5\"", " mineCount=\"3\""},
        {"SkillTanya", "damageRadius=\"2\" repelDis=\"0.5-1\"", " fireCount=\"10\""},
        {"SkillBourne",
         "shootTime=\"3\" damageCount=\"5\" damageRadius=\"1.5\" repelDis=\"0-0.5\" debuffMoveSpeed=\"0.4\" "
         "debuffTime=\"2\"",
         ""},
        {"SkillRock", "dashDistance=\"5\" dashTime=\"0.3\" repelDis=\"3-4\"", ""},
        {"SkillWesker", "damageRadius=\"2\" repelDis=\"1-2\" limitTime=\"8\" moveSpeed=\"9\" count=\"4\"",
         ""},
        {"SkillHalbrecht", "frozeTime=\"2.5\"", " novaPlus=\"0.5\""},
        {"SkillShepard", "speed=\"7\" radius=\"3\" time=\"5\" damageInterval=\"0.5\"", ""},
        {"SkillZombieEva", "debuffTime=\"3\"",
         "debuffHitRate=\"0.05\" debuffMoveSpeed=\"0.1\" debuffAtk=\"0.05\" debuffGrowth=\"0\""},
        {"SkillZombieShepard", "speed=\"5\" radius=\"2\" time=\"4\" damageInterval=\"1\"", ""},
    };
    return Document("<HeroSkills levelPerPhase=\"10\">", "</HeroSkills>", 20, [&](int i) {
        const Skill& s = skills[i];
        const std::string name = s.element;
        // The heal and debuff skills have phase records of their own; the others start with the damage.
        const bool own = name == "SkillLili" || name == "SkillEva" || name == "SkillZombieEva";
        // The skill's name serves as the element tag, the Basic name and part of the icon file
        // name, so the closing tag below has to be built from the same string.
        std::string e = "  <" + name + ">\n    <Basic name=\"" + name + "\" fileName=\"icon_" + name +
                        "\" CD=\"12\"/>\n    <Description content=\"The skill " + name +
                        ".\"/>\n    <FixedProperty " + s.fixed + "/>\n    <UpgradeProperty>\n";
        // All thirty phases of a skill are the same text. SkillJason's phases read damage,
        // damageIncr, then mineCount, while SkillLili's hold just its heal attributes and no
        // damage.
        for (int p = 0; p < 30; ++p)
            e += "      <Phase " + (own ? std::string(s.phase) : damage + s.phase) + "/>\n";
        return e + "    </UpgradeProperty>\n  </" + name + ">\n";
    });
}

std::string RewardBoxes() {
    // One row per reward kind: the table has no more.
    return Document("<RewardBoxes>", "</RewardBoxes>", 9, [](int i) {
        std::string r = "  <Reward index=\"" + N(i) + "\" name=\"Reward " + N(i) + "\" probability=\"" +
                        N(5 + i) + "\" durcation=\"10\" icon=\"icon_reward_" + N(i) + "\">\n";
        // Row 4 alone carries the drop counts and difficulty multiples, as comma-separated lists.
        if (i == 4) r += "    <Stage dropCount=\"3,4,5,6,7,8,9,10\"/>\n    <Difficult multiple=\"1,2,3\"/>\n";
        // Rows 3, 6 and 7 match neither condition, so they have attributes but no child elements.
        if (i == 0 || i == 1 || i == 2 || i == 5 || i == 8) r += "    <Property percentage=\"0.3\"/>\n";
        return r + "  </Reward>\n";
    });
}

std::string LoadingTips() {
    return Document("<LoadingTips>", "</LoadingTips>", 60, [](int i) {
        return "  <tip description=\"Tip " + N(i) +
               ": switch heroes to use every skill before the boss arrives.\"/>\n";
    });
}

// The attribute tables have one row per kind, which the full fixture tables hold.
std::string SpecialAttributes() { return qeltest::ReadFixture("data/SpecialAttributes.xml"); }
// Read from disk whenever it is called. The callers do so before their timed loops, so file access
// stays out of the measured load.
std::string TeamAttributes() { return qeltest::ReadFixture("data/TeamSpecialAttributes.xml"); }

using ConfigType = DataConf::ConfigType;

// The generated document of each server table.
std::string DocumentOf(ConfigType type) {
    // With each type listed and no default case, a compiler can warn when a new ConfigType value
    // has no document here.
    switch (type) {
        case ConfigType::Enemy:
            return Enemies();
        case ConfigType::Hero:
            return Heroes();
        case ConfigType::Stuff:
            return Stuffs();
        case ConfigType::Weapon:
            return Weapons();
        case ConfigType::Equip:
            return Equips();
        case ConfigType::HeroSkill:
            return HeroSkills();
        case ConfigType::SpecialAttribute:
            return SpecialAttributes();
        case ConfigType::TeamSpecialAttribute:
            return TeamAttributes();
        case ConfigType::LoadingTips:
            return LoadingTips();
        case ConfigType::RewardBox:
            return RewardBoxes();
        case ConfigType::None:
            break;
    }
    return "";
}

// The baseline of a table's row: pugixml's own parse of the same text, with nothing read from it.
void ParseTable(benchmark::State& state, const std::vector<std::string>& docs, const std::string& name) {
    // Total over all texts, because one iteration parses every one of them. A single table arrives
    // as a vector of one, and the combined row passes all the tables' texts.
    std::size_t bytes = 0;
    for (const std::string& doc : docs) bytes += doc.size();
    qelbench::Stopwatch watch;
    for (auto _ : state)
        for (const std::string& doc : docs) {
            // A new tree per text puts its construction and teardown inside the baseline.
            // load_buffer parses a private copy, so the source text is unchanged for the next
            // iteration.
            pugi::xml_document parsed;
            benchmark::DoNotOptimize(parsed.load_buffer(doc.data(), doc.size()));
        }
    // The load row looks its baseline up under this same name, so this benchmark has to finish
    // before that one reports.
    qelbench::RecordBaseline(name, watch.SecondsPerIteration(state));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void LoadTable(benchmark::State& state, const DataConf::ServerTable& table) {
    // Generated once, before the stopwatch exists, so building the text does not count towards the
    // load.
    const std::string doc = DocumentOf(table.type);
    qelbench::Stopwatch watch;
    for (auto _ : state) {
        // A fresh holder each time: the tip table appends, and a holder costs nothing to build.
        DataConf conf;
        (conf.*table.load)(doc);
        // Keeps the optimiser from discarding the loaded tables as unused work.
        benchmark::DoNotOptimize(conf);
    }
    // The key must equal the name given to ParseTable at registration. As an example, a parse of 1
    // ms against a load of 2 ms gives 0.5, just meeting the goal.
    qelbench::ReportRatio(state, "parse/" + std::string(table.name), watch.SecondsPerIteration(state),
                          "vs_parse");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
    state.counters["document_bytes"] = static_cast<double>(doc.size());
}

// The ten tables into one holder, in the order the cached copies load at start-up.
void BM_LoadAllTables(benchmark::State& state) {
    // Filled in ServerTables() order but indexed below by the numeric value of each table's type.
    // The two agree as long as the table at position k has type value k, so reordering either one
    // means revisiting that lookup.
    std::vector<std::string> docs;
    std::size_t bytes = 0;
    for (const DataConf::ServerTable& table : DataConf::ServerTables()) {
        docs.push_back(DocumentOf(table.type));
        bytes += docs.back().size();
    }
    qelbench::Stopwatch watch;
    for (auto _ : state) {
        // One holder takes all the tables within an iteration, and the next iteration starts with
        // an empty one, so nothing accumulates between iterations.
        DataConf conf;
        for (const DataConf::ServerTable& table : DataConf::ServerTables())
            (conf.*table.load)(docs[static_cast<std::size_t>(table.type)]);
        benchmark::DoNotOptimize(conf);
    }
    qelbench::ReportRatio(state, "parse/all", watch.SecondsPerIteration(state), "vs_parse");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["document_bytes"] = static_cast<double>(bytes);
}

// Each table's parse baseline just before its load row, then all ten.
[[maybe_unused]] const int kRegistered = [] {
    // Runs during static initialisation, so the generators and the fixture reads happen then. The
    // texts gathered here become the input of the combined parse row.
    std::vector<std::string> all;
    for (const DataConf::ServerTable& table : DataConf::ServerTables()) {
        const std::string name(table.name);
        std::vector<std::string> doc{DocumentOf(table.type)};
        all.push_back(doc.front());
        // Benchmarks run in registration order by default, which puts the parse baseline ahead of
        // the load that divides by it. The arguments are copied into the registered benchmark, so
        // these loop locals may go out of scope.
        benchmark::RegisterBenchmark(("BM_Parse/" + name).c_str(), ParseTable, doc, "parse/" + name);
        benchmark::RegisterBenchmark(("BM_Load/" + name).c_str(), LoadTable, table);
    }
    benchmark::RegisterBenchmark("BM_ParseAllTables", ParseTable, all, std::string("parse/all"));
    benchmark::RegisterBenchmark("BM_LoadAllTables", BM_LoadAllTables);
    // The value is never used; the variable exists so that its initialiser performs the
    // registrations.
    return 0;
}();

}  // namespace

#include "data/SpecialAttribute.h"

#include "data/EnumName.h"

namespace VornQel {

std::string SpecialAttribute::Name(AttributeType type) {
    return SequentialName(
        type, {"Random",         "Reinforcement", "Mania",        "Rapid",       "Dodge",     "Decay",
               "Harden",         "Rifrigerate",   "Electric",     "Variation",   "Hellfire",  "Strengthen",
               "Endure",         "DeadSpawnBomb", "Bloodsucking", "RangeWeaken", "Territory", "StrickBack",
               "InvalidSkill",   "PoisonClaw",    "Exacerbate",   "Knell",       "Elegy",     "Vampire",
               "Grind",          "Split",         "Tornado",      "God",         "PusBlood",  "Bomb",
               "LiquidNitrogen", "Summon",        "LifeLink",     "Count"});
}

void SpecialAttribute::Init() {
    s_enemySpecailAttributesCentre.emplace();
    s_uudiCounter = 0;
}

int SpecialAttribute::AddEnemySpecailAttribute(std::shared_ptr<SpecialAttributeGameData> data) {
    if (!s_enemySpecailAttributesCentre) Init();
    const int id = s_uudiCounter;
    s_uudiCounter += 1;
    if (data) data->uudi = id;
    (*s_enemySpecailAttributesCentre)[id] = std::move(data);
    return id;
}

void SpecialAttribute::RemoveEnemySpecialAttribute(int uuid) {
    if (s_enemySpecailAttributesCentre) s_enemySpecailAttributesCentre->erase(uuid);
}

int SpecialAttribute::ApplyUUID() {
    s_uudiCounter += 1;
    return s_uudiCounter;
}

}  // namespace VornQel

/*
 * Names attribute kinds for logs and keeps the registry of live attributes in one shared static
 * state. Init starts it afresh, registration stores an entry under the counter's value, and
 * removal takes that id back.
 */
#include "data/SpecialAttribute.h"

#include "data/EnumName.h"

namespace VornQel {

std::string SpecialAttribute::Name(AttributeType type) {
    // Order matters: each name stands at its enumerator's number, as "Electric" at position 8.
    return SequentialName(
        type, {"Random",         "Reinforcement", "Mania",        "Rapid",       "Dodge",     "Decay",
               "Harden",         "Rifrigerate",   "Electric",     "Variation",   "Hellfire",  "Strengthen",
               "Endure",         "DeadSpawnBomb", "Bloodsucking", "RangeWeaken", "Territory", "StrickBack",
               "InvalidSkill",   "PoisonClaw",    "Exacerbate",   "Knell",       "Elegy",     "Vampire",
               "Grind",          "Split",         "Tornado",      "God",         "PusBlood",  "Bomb",
               "LiquidNitrogen", "Summon",        "LifeLink",     "Count"});
}

void SpecialAttribute::Init() {
    s_statics.enemySpecailAttributesCentre.emplace();
    s_statics.uudiCounter = 0;
}

int SpecialAttribute::AddEnemySpecailAttribute(std::shared_ptr<SpecialAttributeGameData> data) {
    if (!s_statics.enemySpecailAttributesCentre) Init();
    const int id = s_statics.uudiCounter;
    s_statics.uudiCounter += 1;
    // Written before the move below empties data; a null pointer still uses up an id and is
    // stored.
    if (data) data->uudi = id;
    (*s_statics.enemySpecailAttributesCentre)[id] = std::move(data);
    return id;
}

// The counter is not lowered, so a removed id is not handed out again before the next reset.
void SpecialAttribute::RemoveEnemySpecialAttribute(int uuid) {
    if (s_statics.enemySpecailAttributesCentre) s_statics.enemySpecailAttributesCentre->erase(uuid);
}

int SpecialAttribute::ApplyUUID() {
    s_statics.uudiCounter += 1;
    return s_statics.uudiCounter;
}

}  // namespace VornQel

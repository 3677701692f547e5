/*
 * Turns an attribute type into its name by its place in the list, "Random" first and "Count" last.
 * The list must follow the enum's order: an entry added, dropped or moved shifts the names of
 * those after it.
 */
#include "combat/SpecialAttribute.h"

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

}  // namespace VornQel

/*
 * Turns a talent or evolution kind into its log name, and a level into the value that the record's
 * array holds for it. The value lookups share one bounded template, AtLevel, so a level outside
 * the array costs an error line and an edge value instead of a failed read. No state is kept: the
 * caller passes the array and the level on each call.
 */
#include "data/TeamSpecialAttribute.h"

#include "data/EnumName.h"
#include "engine/core/Log.h"

namespace VornQel {
namespace {

// Element level - 1, bounded to the array so that a team level the table does not reach never reads
// past its end.
template <class T>
T AtLevel(std::span<const T> values, int level) {
    // This test has to come before the clamp below, because an empty array has neither a first nor
    // a last element to fall back on.
    if (values.empty()) {
        engine::Log::Error("TeamSpecialAttribute: no value for level " + std::to_string(level) +
                           ", the table's array is empty");
        return T{};
    }
    // Level 0 would pass the size test and then index element -1, so it needs the first half of
    // the condition. With five values, level 5 reads element 4, level 6 logs and also gives
    // element 4, and level 0 logs and gives element 0.
    if (level < 1 || static_cast<std::size_t>(level) > values.size()) {
        engine::Log::Error("TeamSpecialAttribute: level " + std::to_string(level) +
                           " is outside the table's array of " + std::to_string(values.size()) + " values");
        return level < 1 ? values.front() : values.back();
    }
    return values[static_cast<std::size_t>(level - 1)];
}

}  // namespace

std::string TeamSpecialAttribute::Name(TeamAttributeType type) {
    // The list follows the enum's numbering, which runs from 0 without gaps: Freeze is 15 and
    // stands sixteenth. A kind added to the enum needs its name at the matching position.
    return SequentialName(type, {"Reinforcement",
                                 "UrgentTreatment",
                                 "SpecialTraining",
                                 "Armsmaster",
                                 "Biobomb",
                                 "LinkedLives",
                                 "LivingCells",
                                 "Mania",
                                 "VolatileBomb",
                                 "ForceField",
                                 "Prayer",
                                 "ProlongedFirepower",
                                 "Nanotech",
                                 "SealingTechnique",
                                 "Stun",
                                 "Freeze",
                                 "Splash",
                                 "ShadowWalk",
                                 "AimedShot",
                                 "Resolve",
                                 "Resurrection",
                                 "RelentlessRage",
                                 "Vampire",
                                 "Cooling",
                                 "Executioner"});
}

std::string TeamSpecialAttribute::Name(TeamAttributeEvolveType type) {
    return SequentialName(type, {"Broken", "Weak", "MagneticField", "EndBattle", "StrikeBack", "Stealth",
                                 "Shortsightedness", "Thorns", "Dumdum", "Blessed"});
}

float TeamSpecialAttribute::LevelValue(std::span<const float> values, int level) {
    return AtLevel(values, level);
}

std::uint16_t TeamSpecialAttribute::LevelValue(std::span<const std::uint16_t> values, int level) {
    return AtLevel(values, level);
}

float TeamSpecialAttribute::EvolveValue(std::span<const float> values, int level) {
    // A single value serves every level.
    if (values.size() == 1) return values.front();
    // An empty array also arrives here, so it logs and gives 0 as it does for a talent.
    return AtLevel(values, level);
}

}  // namespace VornQel

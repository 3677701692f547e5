#pragma once
// The in-battle reward-box records: one kind per reward with its draw weight, duration, HUD icon and
// values of its own.
#include <string>
#include <vector>

#include "data/DataConf.h"

namespace VornQel {

class DataConf::RewardBoxBase {
public:
    RewardBoxBase(RewardBoxType eType, std::string name, float probability, float durcation,
                  std::string iconName)
        : eType(eType),
          name(std::move(name)),
          probability(probability),
          durcation(durcation),
          iconName(std::move(iconName)) {}
    virtual ~RewardBoxBase() = default;

    RewardBoxType eType;
    std::string name;
    float probability;  // draw weight; the chest cuts it to a whole number
    float durcation;    // seconds of the timed bonus and of its HUD icon
    std::string iconName;
};

// The kinds whose own value is one percentage.
class RewardBoxPercentage : public DataConf::RewardBoxBase {
public:
    RewardBoxPercentage(DataConf::RewardBoxType eType, std::string name, float probability, float durcation,
                        std::string iconName, float percentage)
        : RewardBoxBase(eType, std::move(name), probability, durcation, std::move(iconName)),
          percentage(percentage) {}

    float percentage;
};

class RewardBoxMoveSpeed : public RewardBoxPercentage {
public:
    using RewardBoxPercentage::RewardBoxPercentage;
};
class RewardBoxAddDamage : public RewardBoxPercentage {
public:
    using RewardBoxPercentage::RewardBoxPercentage;
};
class RewardBoxSkillDamagePercent : public RewardBoxPercentage {
public:
    using RewardBoxPercentage::RewardBoxPercentage;
};
class RewardBoxHpMaxPercent : public RewardBoxPercentage {
public:
    using RewardBoxPercentage::RewardBoxPercentage;
};
class RewardBoxAddHP : public RewardBoxPercentage {
public:
    using RewardBoxPercentage::RewardBoxPercentage;
};

class RewardBoxDropGold : public DataConf::RewardBoxBase {
public:
    using RewardBoxBase::RewardBoxBase;
};
class RewardBoxSkillCoolDownCancel : public DataConf::RewardBoxBase {
public:
    using RewardBoxBase::RewardBoxBase;
};
class RewardBoxInvincible : public DataConf::RewardBoxBase {
public:
    using RewardBoxBase::RewardBoxBase;
};

class RewardBoxDropCrystal : public DataConf::RewardBoxBase {
public:
    RewardBoxDropCrystal(DataConf::RewardBoxType eType, std::string name, float probability, float durcation,
                         std::string iconName, std::vector<int> stageDropCount,
                         std::vector<int> difficultDropMultiple)
        : RewardBoxBase(eType, std::move(name), probability, durcation, std::move(iconName)),
          stageDropCount(std::move(stageDropCount)),
          difficultDropMultiple(std::move(difficultDropMultiple)) {}
    // The two lists as texts, each parsed as a whole number; throws TableLoadError on a bad one.
    RewardBoxDropCrystal(DataConf::RewardBoxType eType, std::string name, float probability, float durcation,
                         std::string iconName, const std::vector<std::string>& stageDropCount,
                         const std::vector<std::string>& difficultDropMultiple);

    std::vector<int> stageDropCount;         // crystals per world node
    std::vector<int> difficultDropMultiple;  // factor per level mode: Normal, Hard, Hell
};

}  // namespace VornQel

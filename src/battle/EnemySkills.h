#pragma once
// The enemy's skill records: the table's skill list as the enemy holds it. Apart from Enemy.h because
// the data tables themselves name the enemy.
#include <vector>

#include "battle/Enemy.h"
#include "data/DataConf.h"

namespace VornQel {

struct SkillRecord : DataConf::SkillInfo {
    SkillRecord() = default;
    explicit SkillRecord(const DataConf::SkillInfo& info) : DataConf::SkillInfo(info) {}
};

struct Enemy::Skills {
    std::vector<SkillRecord> list;
};

}  // namespace VornQel

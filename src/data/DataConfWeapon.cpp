#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "combat/Weapon.h"
#include "data/DataConf.h"
#include "data/TableReader.h"
#include "engine/core/Log.h"

namespace VornQel {

using namespace TableReader;

void DataConf::LoadWeaponData(std::string_view text) {
    pugi::xml_document doc;
    Parse(doc, text, "weapon table");
    const pugi::xml_node root = doc.document_element();
    m_weaponData = {};
    s_weaponLevelPerPhase = Int(root, "levelPerPhase");

    for (const pugi::xml_node& node : AllElements(root, "Weapon")) {
        auto w = std::make_shared<WeaponData>();
        w->type = static_cast<Weapon::WeaponType>(Int(node, "type"));
        w->name = Text(node, "name");
        w->modelFileName = Text(node, "modelFileName");
        w->iconFileName = Text(node, "iconFileName");

        const pugi::xml_node bullet = RequiredChild(node, "Bullet");
        w->bulletType = Int(bullet, "type");
        w->bulletSpeed = Float(bullet, "speed");
        w->attackRange = Float(bullet, "range");
        w->hitType = Int(bullet, "hitType");
        w->repelDis = FloatRange(bullet, "repelDis");
        w->repelTime = Float(bullet, "repelTime");
        w->effectHit = Int(bullet, "effectHitType");
        w->hitStrength = Int(bullet, "hitStrength");
        for (int k = 1; k <= 5; ++k) {
            const std::string name = "extra" + std::to_string(k);
            if (Has(bullet, name.c_str()))
                w->extra[static_cast<std::size_t>(k - 1)] = Float(bullet, name.c_str());
        }

        const pugi::xml_node feature = RequiredChild(node, "Feature");
        w->emitTimeInAnimation = Float(feature, "emitTimeInAnimation");
        w->deviationStart = Int(feature, "deviationStart");
        w->deviationRecoverTime = Float(feature, "deviationRecoverTime");
        w->deviationDeltaAngle = Float(feature, "deviationDeltaAngle");
        w->deviationMaxAngle = Float(feature, "deviationMaxAngle");

        const pugi::xml_node phases = RequiredChild(node, "UpgradePhase");
        for (const pugi::xml_node& p : AllElements(phases, "Phase")) {
            WeaponUpgradePhase phase;
            phase.damage = FloatRange(p, "damage");
            phase.damageIncr = Float(p, "damageIncr");
            phase.ammo = Int(p, "ammo");
            phase.reloadTime = Float(p, "reload");
            // Shots per minute become seconds per shot; 0 gives an endless interval.
            const int perMinute = Int(p, "fireFrequence");
            phase.fireFrequence = 1.0f / (static_cast<float>(perMinute) / 60.0f);
            phase.rapid = Int(p, "rapid");
            phase.rapidInterval = Float(p, "rapidInterval");
            w->upgradePhaseList.push_back(phase);
        }

        const Weapon::WeaponType type = w->type;
        if (!m_weaponData.Add(type, std::move(w)))
            throw TableLoadError("weapon table: the weapon type " + Weapon::Name(type) + " occurs twice");
    }
}

std::shared_ptr<const DataConf::WeaponData> DataConf::GetWeaponDataByType(Weapon::WeaponType type) const {
    if (const auto* found = m_weaponData.Find(type)) return *found;
    engine::Log::Info("Have no this type weapon : " + Weapon::Name(type));
    return nullptr;
}

float DataConf::WeaponData::GetDamage(int level, int stars, int levelMax, bool bNext) const {
    int p = stars - 1;
    if (bNext) {
        // At the cap the next step is the next phase at the same level.
        if (level == levelMax)
            p = stars;
        else
            level = level + 1;
    }
    p = std::max(0, p);
    if (static_cast<std::size_t>(p) >= upgradePhaseList.size())
        throw std::out_of_range("weapon " + Weapon::Name(type) + " has no upgrade phase " +
                                std::to_string(p));
    const WeaponUpgradePhase& phase = upgradePhaseList[static_cast<std::size_t>(p)];
    // Levels above the first level of the phase whose cap is levelMax.
    const std::int64_t k =
        std::max<std::int64_t>(0, std::int64_t{level} - levelMax - 1 + s_weaponLevelPerPhase);
    return phase.damage.right + phase.damageIncr * static_cast<float>(k);
}

const DataConf::WeaponUpgradePhase& DataConf::WeaponData::PhaseOfLevel(int level) const {
    // Integer division truncates toward zero; the 64-bit form cannot overflow.
    const std::int64_t index = s_weaponLevelPerPhase == 0 ? 0 : std::int64_t{level} / s_weaponLevelPerPhase;
    if (index < 0 || static_cast<std::size_t>(index) >= upgradePhaseList.size())
        throw std::out_of_range("weapon " + Weapon::Name(type) + " has no upgrade phase " +
                                std::to_string(index));
    return upgradePhaseList[static_cast<std::size_t>(index)];
}

int DataConf::WeaponData::Ammo(int level) const { return PhaseOfLevel(level).ammo; }

float DataConf::WeaponData::FireFrequence(int level) const { return PhaseOfLevel(level).fireFrequence; }

}  // namespace VornQel

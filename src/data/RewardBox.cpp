// The reward-box and loading-tip tables.
#include "data/RewardBox.h"

#include <limits>

#include "data/TableReader.h"
#include "engine/core/Log.h"

namespace VornQel {

using namespace TableReader;

namespace {

// One bad text rejects the whole list, so no caller gets a shortened or partly converted one; an
// empty list comes back empty.
std::vector<int> ParseInts(const std::vector<std::string>& texts) {
    std::vector<int> out;
    out.reserve(texts.size());
    for (const std::string& t : texts) {
        const auto v = ParseInteger(t);
        // The range is tested before the cast below, so a text such as 2147483648 throws instead
        // of turning into another number.
        if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
            throw TableLoadError("reward box: \"" + t + "\" is not a whole number");
        out.push_back(static_cast<int>(*v));
    }
    return out;
}

// The fields every reward kind shares, in the constructors' order.
struct RewardFields {
    DataConf::RewardBoxType type;
    std::string name;
    float probability;
    float durcation;
    std::string icon;
};

// Builds one record from the shared fields and the kind's own values. The name and icon are moved
// out of f, so f serves one record only; the switch in the loader keeps to this by calling Make
// once per entry. The result points to a const base, so a reader reaches the kind's own values by
// casting to its class.
template <class Box, class... Own>
std::shared_ptr<const DataConf::RewardBoxBase> Make(RewardFields& f, Own... own) {
    return std::make_shared<Box>(f.type, std::move(f.name), f.probability, f.durcation, std::move(f.icon),
                                 std::move(own)...);
}

}  // namespace

// Both lists are parsed while the arguments of the other constructor are prepared, so a bad text
// in either one throws before any part of the record exists.
RewardBoxDropCrystal::RewardBoxDropCrystal(DataConf::RewardBoxType eType, std::string name, float probability,
                                           float durcation, std::string iconName,
                                           const std::vector<std::string>& stageDropCount,
                                           const std::vector<std::string>& difficultDropMultiple)
    : RewardBoxDropCrystal(eType, std::move(name), probability, durcation, std::move(iconName),
                           ParseInts(stageDropCount), ParseInts(difficultDropMultiple)) {}

// Replaces the reward table with the records of the document. A throw halfway leaves the entries
// added so far in place, not the former table.
void DataConf::LoadRewardBoxData(std::string_view text) {
    Document doc;
    const std::vector<Node> rewards = ParseRecords(doc, text, "reward box table", "Reward");
    // Emptied only after ParseRecords has returned: if that call throws, the former table stays as
    // it was.
    dictRewardbox = {};
    dictRewardbox.Reserve(rewards.size());
    static constexpr std::string_view kRewardNames[] = {"index", "name", "probability", "durcation", "icon"};
    for (const Node& node : rewards) {
        const Attributes a(node, kRewardNames);
        const int index = a.Int("index");
        // The cast accepts any number, even one without an enumerator; the default case of the
        // switch sorts those out.
        const auto type = static_cast<RewardBoxType>(index);
        RewardFields base{type, std::string(a.Text("name")), a.Float("probability"), a.Float("durcation"),
                          std::string(a.Text("icon"))};

        // The kind's own values, then the record; the record goes in only once it has read whole.
        auto percentage = [&node] { return Float(RequiredElement(node, "Property"), "percentage"); };
        std::shared_ptr<const RewardBoxBase> box;
        switch (type) {
            // The percentage lambda runs only in the five cases that call it, so entries of other
            // kinds load without a Property element.
            case RewardBoxType::E_MoveSpeed:
                box = Make<RewardBoxMoveSpeed>(base, percentage());
                break;
            case RewardBoxType::E_AddDamage:
                box = Make<RewardBoxAddDamage>(base, percentage());
                break;
            case RewardBoxType::E_SkillDamagePercent:
                box = Make<RewardBoxSkillDamagePercent>(base, percentage());
                break;
            case RewardBoxType::E_HpMaxPercent:
                box = Make<RewardBoxHpMaxPercent>(base, percentage());
                break;
            case RewardBoxType::E_AddHp:
                box = Make<RewardBoxAddHP>(base, percentage());
                break;
            // The two lists come from separate child elements, and both elements are required for
            // this kind.
            case RewardBoxType::E_DropCrystal:
                box = Make<RewardBoxDropCrystal>(base, IntList(RequiredElement(node, "Stage"), "dropCount"),
                                                 IntList(RequiredElement(node, "Difficult"), "multiple"));
                break;
            case RewardBoxType::E_DropGold:
                box = Make<RewardBoxDropGold>(base);
                break;
            case RewardBoxType::E_SkillCoolDownCancel:
                box = Make<RewardBoxSkillCoolDownCancel>(base);
                break;
            case RewardBoxType::E_Invincible:
                box = Make<RewardBoxInvincible>(base);
                break;
            default:
                // An entry without a record would give the chest's draw nothing to weigh.
                engine::Log::Warning("reward box table: the reward index " + std::to_string(index) +
                                     " is no reward kind; skipped");
                // Leaves before Add, so the empty box never enters the table; an unknown index
                // that occurs twice is therefore logged twice and does not throw.
                continue;
        }
        // A second entry with the same known index ends the load, while the first one remains
        // stored.
        if (!dictRewardbox.Add(type, std::move(box)))
            throw TableLoadError("reward box table: the reward index " + std::to_string(index) +
                                 " occurs twice");
    }
}

void DataConf::LoadLoadingTips(std::string_view text) {
    Document doc;
    const std::vector<Node> tips = ParseRecords(doc, text, "loading tips", "tip");
    // Never emptied: every document loaded in the run adds its tips.
    if (!m_loadingTips) m_loadingTips.emplace();
    // Reserved for the first batch only; later batches rely on the vector's own growth, since an
    // exact reserve on each load could force a reallocation every time.
    if (m_loadingTips->empty()) m_loadingTips->reserve(tips.size());
    // Each description becomes a string owned by the list, because doc is gone once this method
    // returns.
    for (const Node& node : tips) m_loadingTips->emplace_back(TextView(node, "description"));
}

// Answers a copy, which the caller may change freely; before the first load it is empty.
std::vector<std::string> DataConf::GetLoadingTips() const {
    return m_loadingTips.value_or(std::vector<std::string>{});
}

}  // namespace VornQel

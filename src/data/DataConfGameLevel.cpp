// The world map, the levels of one world node, the level of the next battle and the encounter teams.
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/FileUtil.h"
#include "data/TableReader.h"
#include "data/UserData.h"
#include "data/Util.h"
#include "engine/core/Log.h"

namespace VornQel {

using namespace TableReader;

namespace {

// Ids are appended to these folders unchanged, so the trailing slash is needed and an id doubles
// as a file name: the id "A1" reads "Configs/GameLevel/A1".
constexpr std::string_view kGameLevelFolder = "Configs/GameLevel/";
constexpr std::string_view kEncounterTeamFolder = "Configs/GameLevel/EncounterEnemyTeam/";

std::optional<std::vector<DataConf::GameLevelDialogData>> ReadDialog(const pugi::xml_node& level,
                                                                     const char* element) {
    // No element gives nullopt, while an element without parts gives an empty list, so a reader of
    // the level can tell a missing dialog from an empty one.
    const pugi::xml_node dialog = FirstElement(level, element);
    if (!dialog) return std::nullopt;
    std::vector<DataConf::GameLevelDialogData> lines;
    for (const pugi::xml_node& part : AllElements(dialog, "Part"))
        lines.push_back({Int(part, "PlayerID"), Text(part, "dialog")});
    return lines;
}

std::shared_ptr<DataConf::GameLevelData> ReadLevel(const pugi::xml_node& node, const std::string& bgm) {
    // The battle mode chooses the record: encounter levels carry their enemy team.
    const auto battleMode = static_cast<Defined::BattleMode>(Int(node, "battleMode"));
    // For an encounter level both pointers refer to one object: level fills the shared fields and
    // encounter the team id. For every other mode encounter stays null, which is the test used
    // further down.
    std::shared_ptr<DataConf::GameLevelData> level;
    std::shared_ptr<DataConf::GameLevelEncounterModeData> encounter;
    if (battleMode == Defined::BattleMode::Encounter)
        level = encounter = std::make_shared<DataConf::GameLevelEncounterModeData>();
    else
        level = std::make_shared<DataConf::GameLevelData>();

    level->index = UInt16(node, "index");
    level->id = Text(node, "id");
    level->name = Text(node, "name");
    // An absent or empty depth keeps the record's default, so the number is read only when there
    // is text to read it from.
    if (!Text(node, "depth").empty()) level->depth = Int(node, "depth");
    level->mapNodePos = {Float(node, "mapNodePosX"), Float(node, "mapNodePosY")};
    level->mode = static_cast<Defined::LevelMode>(UInt16(node, "mode"));
    level->level = Int(node, "level");
    level->title = Text(node, "title");
    level->description = Text(node, "description");
    level->battleMode = battleMode;
    if (encounter) encounter->enenyTeamID = Text(node, "enenyTeamID");
    // Every level of a mode plays its mode's music.
    level->sBGM = bgm;
    level->dialogStart = ReadDialog(node, "DialogStart");
    level->dialogEnd = ReadDialog(node, "DialogEnd");
    return level;
}

// The "index" to "level" entries of an encounter team's talents or evolutions; none without the section.
template <class Kind>
void ReadTeamLevels(const pugi::xml_node& section, const char* element, engine::OrderedMap<Kind, int>& levels,
                    const std::string& teamId, const char* what) {
    // FirstElement's result is passed in unchecked, so a team document without the section arrives
    // here as a null node and leaves the levels empty.
    if (!section) return;
    for (const pugi::xml_node& e : AllElements(section, element)) {
        const auto kind = static_cast<Kind>(Int(e, "index"));
        if (!levels.Add(kind, Int(e, "level")))
            throw TableLoadError("encounter team " + teamId + ": the " + what + " " +
                                 TeamSpecialAttribute::Name(kind) + " occurs twice");
    }
}

}  // namespace

std::optional<std::string> DataConf::BuiltInDocument(std::string_view path) {
    // A missing document is logged and returned as nullopt rather than thrown, so the loaders that
    // call this can leave without touching their state.
    std::optional<std::string> text = FileUtil::LoadResourcesFile(path);
    if (!text) engine::Log::Error("The built-in document " + std::string(path) + " is missing");
    return text;
}

// ---- World map ----

void DataConf::LoadGameLevelNodeData(std::string_view text) {
    // pugixml nodes are handles into this document, so everything kept beyond the function is
    // copied into records before the document goes out of scope.
    pugi::xml_document doc;
    Parse(doc, text, "world map");
    // The old map is dropped only after the text has parsed; the new nodes are then added one by
    // one in document order.
    m_gameLevelNodes = {};
    for (const pugi::xml_node& node : AllElements(doc.document_element(), "GameLevelNode")) {
        auto n = std::make_shared<GameLevelNodeData>();
        n->index = UInt16(node, "index");
        n->gameLevelID = Text(node, "gameLevelID");
        n->name = Text(node, "name");
        n->texIcon = Text(node, "mapFileName");
        n->iconName = Text(node, "mapIconName");
        n->mapNodePos = {Float(node, "mapNodePosX"), Float(node, "mapNodePosY")};
        m_gameLevelNodes.push_back(std::move(n));
    }
    // In debug mode the first node's levels are loaded at once. The emptiness test has to come
    // before front(), which is undefined on an empty list.
    if (Util::s_statics.debug && !m_gameLevelNodes.empty())
        LoadSelectGameLevelDataFromDisk(m_gameLevelNodes.front()->gameLevelID);
}

void DataConf::LoadGameLevelNodeDataFromDisk() {
    if (auto text = BuiltInDocument("Configs/GameLevel/SelectGameLevel")) LoadGameLevelNodeData(*text);
}

// ---- Levels of one world node ----

void DataConf::LoadSelectGameLevelDataFromDisk(const std::string& gameLevelID) {
    // The comparison uses the id of the selected level, not an id remembered from the last load,
    // so with nothing selected the document is always read again.
    if (m_selectedGameLevelData && m_selectedGameLevelData->id == gameLevelID) return;
    // The document is read before the selection is cleared, so that a missing one changes nothing.
    const std::optional<std::string> text = BuiltInDocument(std::string(kGameLevelFolder) + gameLevelID);
    if (!text) return;
    // The selected level belongs to the lists about to be replaced, so it is let go first. If the
    // load then throws, no level is selected and the next call reads the document again.
    m_selectedGameLevelData = nullptr;
    LoadSelectGameLevelData(*text);
}

void DataConf::LoadSelectGameLevelData(std::string_view text) {
    pugi::xml_document doc;
    Parse(doc, text, "level document");
    m_selectGameLevelNode = {};
    for (const pugi::xml_node& modeNode : AllElements(doc.document_element(), "LevelMode")) {
        const auto mode = static_cast<Defined::LevelMode>(Int(modeNode, "mode"));
        const std::string bgm = Text(modeNode, "bgm");
        GameLevelList levels;
        for (const pugi::xml_node& node : AllElements(modeNode, "LevelNode"))
            levels.push_back(ReadLevel(node, bgm));
        // A mode without levels still gets an entry, so GetCurrentGameLevelList returns an empty
        // list for it and keeps nullopt for a mode the document lacks.
        if (!m_selectGameLevelNode.Add(mode, std::move(levels)))
            throw TableLoadError("level document: the level mode " + Defined::Name(mode) + " occurs twice");
    }
}

std::optional<DataConf::GameLevelList> DataConf::GetCurrentGameLevelList(Defined::LevelMode mode) const {
    if (const GameLevelList* levels = m_selectGameLevelNode.Find(mode)) return *levels;
    engine::Log::Error("GetCurrentGameLevelList!! -- levelMode : " + Defined::Name(mode));
    return std::nullopt;
}

void DataConf::SetCurrentGameLevel(Defined::LevelMode mode, int index) {
    const GameLevelList* levels = m_selectGameLevelNode.Find(mode);
    // The sign test comes before the cast, since -1 cast to size_t would be a huge value. With
    // five levels, index 4 is found and 5 is not; a mode without a list finds nothing for any
    // index.
    const bool found = index >= 0 && levels && static_cast<std::size_t>(index) < levels->size();
    if (!found) {
        const std::string line = "----SetCurrentSelectGameLevel!! selectIndex : " + std::to_string(index) +
                                 "  levelMode : " + Defined::Name(mode);
        // The tutorial index is expected; any other index that selects nothing is a caller's mistake.
        if (index == -1)
            engine::Log::Info(line);
        else
            engine::Log::Error(line);
    }
    DataState& state = DataCenter::State();
    // The mode and index are recorded whether or not a level was found. A failing index other than
    // -1 leaves m_selectedGameLevelData as it was.
    state.selectLevelMode(mode);
    state.selectAreaNode(index);

    if (index == -1) {
        // The tutorial level exists in no document.
        auto tutorial = std::make_shared<GameLevelData>();
        tutorial->level = 1;
        tutorial->sBGM = "BGM_Channel";
        m_selectedGameLevelData = std::move(tutorial);
        // The tutorial's reward is likewise built in code and handed to the save data: no
        // experience, 1000 money and 50 extra crystals. For ordinary levels this method hands over
        // no drop.
        auto drop = std::make_shared<LevelDropData>();
        drop->exp = 0;
        drop->money = 1000;
        drop->extraCrystal = 50;
        DataCenter::Save().selectLevelDropData(std::move(drop));
    } else if (found) {
        m_selectedGameLevelData = (*levels)[static_cast<std::size_t>(index)];
    }
}

// ---- Encounter teams ----

void DataConf::LoadEncounterEnemyTeam(const std::string& teamId) {
    const std::optional<std::string> text = BuiltInDocument(std::string(kEncounterTeamFolder) + teamId);
    if (!text) return;
    pugi::xml_document doc;
    Parse(doc, *text, "encounter team");
    const pugi::xml_node root = doc.document_element();

    // A fresh target: the one picked last may be an entry of the arena lists, whose team must not take
    // the encounter heroes, and nothing of an earlier opponent may fight along.
    auto target = std::make_shared<PVP_Target>();
    target->team = std::make_shared<TeamData>();
    TeamData& team = *target->team;
    team.teamLevel = Int(root, "teamLevel");

    ReadTeamLevels(FirstElement(root, "Talents"), "Talent", team.talents, teamId, "talent");
    ReadTeamLevels(FirstElement(root, "Evolves"), "Evolve", team.evolves, teamId, "evolution");
    if (const pugi::xml_node heroes = FirstElement(root, "Heroes")) {
        const std::vector<pugi::xml_node> list = AllElements(heroes, "Hero");
        // Too many heroes is only an error in the log; the team is still used. Were there 5 sites
        // and 7 heroes, the loop below would fill 5 and ignore the last 2.
        if (list.size() > team.teamSitesData.size())
            engine::Log::Error("encounter team " + teamId + ": " + std::to_string(list.size()) +
                               " heroes for " + std::to_string(team.teamSitesData.size()) +
                               " sites; the heroes after the last site are left out");
        // Sites are filled in document order. A hero's siteNum is stored with the player but does
        // not choose the slot: the first Hero goes to slot 0 whatever its siteNum. Slots beyond
        // the list keep their default data.
        for (std::size_t site = 0; site < list.size() && site < team.teamSitesData.size(); ++site) {
            const pugi::xml_node& h = list[site];
            auto player = std::make_shared<PlayerData>();
            player->heroIndex = Int(h, "heroIndex");
            player->weaponLevel = Int(h, "weaponLevel");
            player->skillLevel = Int(h, "skillLevel");
            player->siteNum = Int(h, "siteNum");
            // Each slot takes an item index and a level, in that order; the document's helmet,
            // armor and ornament become Head, Body and Acc.
            player->equips.Set(Defined::EQUIP_TYPE::Head,
                               {Int(h, "equipHelmetIndex"), Int(h, "equipHelmetLevel")});
            player->equips.Set(Defined::EQUIP_TYPE::Body,
                               {Int(h, "equipArmorIndex"), Int(h, "equipArmorLevel")});
            player->equips.Set(Defined::EQUIP_TYPE::Acc,
                               {Int(h, "equipOrnamentIndex"), Int(h, "equipOrnamentLevel")});
            team.teamSitesData[site].playerData = std::move(player);
        }
    }
    // Only a team read whole becomes the opponent.
    DataCenter::User().PVP_SelectTarget(std::move(target));
}

}  // namespace VornQel

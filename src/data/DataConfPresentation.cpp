// The presentation tables: animations, effects, bullets and special-attribute effects.
#include "data/DataConf.h"
#include "data/TableReader.h"
#include "engine/core/Log.h"

namespace VornQel {

using namespace TableReader;

namespace {

// The Anim elements below `node`, by "typeName", into `map`.
void ReadAnims(const pugi::xml_node& node, DataConf::AnimMap& map) {
    // Entries go in one by one, so when a repeated typeName throws, the ones before it are already
    // in the caller's map.
    for (const pugi::xml_node& a : AllElements(node, "Anim")) {
        auto anim = std::make_shared<DataConf::AnimData>();
        anim->name = Text(a, "fileName");
        anim->count = Int(a, "count");
        const std::string type = Text(a, "typeName");
        // The message gives the name of the enclosing element, such as <Character>, and the
        // repeated type, but not which hero or enemy holds it.
        if (!map.Add(type, std::move(anim)))
            throw TableLoadError("animation table: the animation \"" + type + "\" occurs twice in <" +
                                 node.name() + ">");
    }
}

DataConf::AnimMap ReadAnims(const pugi::xml_node& node) {
    // This form builds a fresh map for one hero or enemy, so a repeated animation throws before
    // anything of that entry reaches the outer table.
    DataConf::AnimMap map;
    ReadAnims(node, map);
    return map;
}

}  // namespace

void DataConf::LoadAnimationData(std::string_view text) {
    pugi::xml_document doc;
    Parse(doc, text, "animation table");
    const pugi::xml_node root = doc.document_element();

    // Each map is replaced just before its section is read, so a failure in a later section leaves the
    // earlier ones rebuilt.
    m_characterAnimMap = {};
    ReadAnims(RequiredElement(root, "CharacterAnimation"), m_characterAnimMap);

    m_newCharacterAnimMap = {};
    for (const pugi::xml_node& c : AllElements(RequiredElement(root, "NewCharacterAnimation"), "Character")) {
        const std::string name = Text(c, "name");
        if (!m_newCharacterAnimMap.Add(name, ReadAnims(c)))
            throw TableLoadError("animation table: the hero \"" + name + "\" occurs twice");
    }

    m_enemyAnimMap = {};
    for (const pugi::xml_node& e : AllElements(RequiredElement(root, "EnemyAnimation"), "Enemy")) {
        const std::string name = Text(e, "name");
        if (!m_enemyAnimMap.Add(name, ReadAnims(e)))
            throw TableLoadError("animation table: the enemy \"" + name + "\" occurs twice");
    }

    m_weaponAnimMap = {};
    for (const pugi::xml_node& w : AllElements(RequiredElement(root, "WeaponAnimation"), "WeaponType")) {
        // Weapon clips map a type name straight to a file name, without the count that AnimData
        // carries.
        Map<std::string, std::string> clips;
        for (const pugi::xml_node& a : AllElements(w, "Anim")) {
            const std::string type = Text(a, "typeName");
            if (!clips.Add(type, Text(a, "fileName")))
                throw TableLoadError("animation table: the weapon animation \"" + type + "\" occurs twice");
        }
        const std::string name = Text(w, "name");
        if (!m_weaponAnimMap.Add(name, std::move(clips)))
            throw TableLoadError("animation table: the weapon type \"" + name + "\" occurs twice");
    }
}

std::shared_ptr<const DataConf::AnimData> DataConf::GetCharacterAnim(std::string_view typeName) const {
    if (const auto* found = m_characterAnimMap.Find(std::string(typeName))) return *found;
    engine::Log::Info("ERROR!! ---GetCharacterAnim : " + std::string(typeName));
    return nullptr;
}

std::shared_ptr<const DataConf::AnimData> DataConf::GetNewCharacterAnim(std::string_view heroName,
                                                                        std::string_view typeName) const {
    // An unknown hero and a known hero without this animation both fall through to the one log
    // line, which names hero and type, and both give null.
    if (const AnimMap* hero = m_newCharacterAnimMap.Find(std::string(heroName)))
        if (const auto* found = hero->Find(std::string(typeName))) return *found;
    engine::Log::Info("WARNING!! ---GetNewCharacterAnim : " + std::string(heroName) + "  " +
                      std::string(typeName));
    return nullptr;
}

std::shared_ptr<const DataConf::AnimData> DataConf::GetEnemyAnim(std::string_view enemyTag,
                                                                 std::string_view typeName) const {
    // The tag is matched against the "name" attribute of the Enemy elements; a miss does not fall
    // back to another enemy's animations.
    if (const AnimMap* enemy = m_enemyAnimMap.Find(std::string(enemyTag)))
        if (const auto* found = enemy->Find(std::string(typeName))) return *found;
    engine::Log::Info("WARNING!! ---GetEnemyAnim : " + std::string(enemyTag) + "  " + std::string(typeName));
    return nullptr;
}

void DataConf::LoadEffectData(std::string_view text) {
    pugi::xml_document doc;
    Parse(doc, text, "effect table");
    // Clearing after the parse keeps the old effects when the text is rejected. A bad element
    // later leaves the effects read before it.
    m_effectData = {};
    for (const pugi::xml_node& e : AllElements(doc.document_element(), "Effect")) {
        auto effect = std::make_shared<EffectData>();
        // The index is stored but not used for lookup: GetEffectDataByIndex goes by position in
        // the document. Elements with index 10 and 20 sit at positions 0 and 1, so with just these
        // two, position 10 finds nothing.
        effect->index = Int(e, "index");
        effect->fileName = Text(e, "fileName");
        effect->animType = static_cast<Defined::EffectAnimType>(Int(e, "animType"));
        effect->playTime = Float(e, "playTime");
        effect->bufferNum = Int(e, "bufferNum");
        m_effectData.push_back(std::move(effect));
    }
}

std::shared_ptr<const DataConf::EffectData> DataConf::GetEffectDataByIndex(int position) const {
    // The sign test comes first because a negative int cast to size_t becomes a huge value. With
    // three effects, positions 0 to 2 are valid.
    if (position >= 0 && static_cast<std::size_t>(position) < m_effectData.size())
        return m_effectData[static_cast<std::size_t>(position)];
    engine::Log::Info("------------Error GetEffectDataByIndex------- index  " + std::to_string(position) +
                      ", m_effectData.Count " + std::to_string(m_effectData.size()));
    return nullptr;
}

void DataConf::LoadBulletData(std::string_view text) {
    pugi::xml_document doc;
    Parse(doc, text, "bullet table");
    m_bulletData = {};
    for (const pugi::xml_node& b : AllElements(doc.document_element(), "Bullet")) {
        auto bullet = std::make_shared<BulletData>();
        bullet->index = Int(b, "index");
        bullet->fileNmae = Text(b, "fileName");
        // Only the exact text "0" turns this off: "1", "false" and an empty value all give true.
        bullet->isModel = Text(b, "isModel") != "0";  // absent counts as a model
        bullet->hitType = Int(b, "hitType");
        // Appending keeps document order, which is what GetBulletDataByIndex counts by; reordering
        // the rows changes which bullet a position yields.
        m_bulletData.push_back(std::move(bullet));
    }
}

std::shared_ptr<const DataConf::BulletData> DataConf::GetBulletDataByIndex(int position) const {
    // An invalid position returns null without a log line, unlike GetEffectDataByIndex.
    if (position < 0 || static_cast<std::size_t>(position) >= m_bulletData.size()) return nullptr;
    return m_bulletData[static_cast<std::size_t>(position)];
}

void DataConf::LoadSpecialEffectData(std::string_view text) {
    pugi::xml_document doc;
    Parse(doc, text, "special-attribute effect table");
    // Text that fails to parse keeps the old effects, while a bad element after this point leaves
    // only those read before it.
    m_specialEffectData = {};
    for (const pugi::xml_node& e : AllElements(doc.document_element(), "Effect")) {
        auto effect = std::make_shared<SpecialEffectData>();
        // As with the plain effects, the index is only carried along; the position picks the
        // record.
        effect->index = Int(e, "index");
        effect->fileName = Text(e, "fileName");
        effect->animType = static_cast<Defined::EffectAnimType>(Int(e, "animType"));
        effect->playTime = Float(e, "playTime");
        m_specialEffectData.push_back(std::move(effect));
    }
}

std::shared_ptr<const DataConf::SpecialEffectData> DataConf::GetSpecialEffectDataByIndex(int position) const {
    // A position equal to the size is already out of range: with four effects, 3 is the last valid
    // one.
    if (position < 0 || static_cast<std::size_t>(position) >= m_specialEffectData.size()) return nullptr;
    return m_specialEffectData[static_cast<std::size_t>(position)];
}

}  // namespace VornQel

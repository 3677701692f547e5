// The spawn-information document of a battle scene: a chain of main spawn points that replaces the chain
// the scene was built with.
#include <optional>
#include <vector>

#include "battle/EnemySpawnPoint.h"
#include "data/DataConf.h"
#include "data/FileUtil.h"
#include "data/TableReader.h"
#include "data/Util.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "ui/SceneLoadingManager.h"

namespace VornQel {

using namespace TableReader;

namespace {

// The spelling is part of the path looked up at run time, so this constant and the resource folder
// have to change together.
constexpr std::string_view kSpawnInfoFolder = "Configs/SpwanInfos/";
// Names the old chain in the lookup, the new chain, and each point object below it. Lookup and
// creation must agree, or a second load would not find the chain that the first one built.
constexpr const char* kChainName = "SpawnPointChain";

struct WavePosition {
    engine::Vector3 position;
    float triggerDistance = 0;
};

// The place is kept beside the wave because the wave itself wants a marker component, which can be
// made only once the point's scene object exists.
struct WaveRecord {
    SpawnEnemyWave wave;
    std::optional<WavePosition> position;
};

// Plain values without scene objects, so a list of these can be thrown away at no cost when a
// later element fails. openDoor is still a child position here; DoorTrigger turns it into an
// object while the chain is built.
struct PointRecord {
    engine::Vector3 position;
    float triggerDistance = -1;
    float frequency = 0.5f;
    int spawnOneTime = 1;
    int storyPoint = 0;
    int openDoor = -1;
    std::vector<WaveRecord> waves;
};

engine::Vector3 Position(const pugi::xml_node& node) {
    return {Float(node, "PosX"), Float(node, "PosY"), Float(node, "PosZ")};
}

// A whole number that must name a member of an enum whose members run from first to last.
template <class E>
E Member(const pugi::xml_node& node, const char* attribute, int first, int last, std::string_view what) {
    const int value = Int(node, attribute);
    // The test has to come before the cast, since static_cast would take a number that names no
    // member. With the bounds 0 and 3, for instance, 0 and 3 pass, while -1 and 4 end in Fail.
    if (value < first || value > last)
        Fail(node, attribute, std::to_string(value) + " is no " + std::string(what));
    return static_cast<E>(value);
}

SpawnEnemyWave::SpawnInfo ReadSpawnInfo(const pugi::xml_node& node) {
    SpawnEnemyWave::SpawnInfo info;
    info.type = Member<Enemy::EnemyType>(node, "enemyType", 0, static_cast<int>(Enemy::EnemyType::Shepard),
                                         "enemy type");
    info.count = Int(node, "count");
    if (info.count < 0) Fail(node, "count", "a count cannot be negative");
    info.eliteType = Member<Enemy::EnemyEliteType>(
        node, "eliteType", 0, static_cast<int>(Enemy::EnemyEliteType::Rank3), "elite rank");
    // Only 1 marks a boss; 0, 2 or -1 give false without an error.
    info.isBoss = Int(node, "isBoss") == 1;
    // A missing element converts to false and leaves the list empty, so the element is optional.
    if (const pugi::xml_node attributes = FirstElement(node, "SpecialAttribute")) {
        for (const pugi::xml_node& att : AllElements(attributes, "AttType")) {
            auto kind = Member<SpecialAttribute::AttributeType>(
                att, "type", 0, static_cast<int>(SpecialAttribute::AttributeType::LifeLink),
                "attribute kind");
            // Random: one of the 32 kinds, drawn now.
            if (kind == SpecialAttribute::AttributeType::Random)
                kind = static_cast<SpecialAttribute::AttributeType>(engine::Random::Range(1, 33));
            // A drawn kind has already taken the place of Random here, so the draw is settled once
            // per load. Repeats stay: two AttType elements of one kind, or a draw that hits a kind
            // already listed, give two entries.
            info.specialAttribute.push_back(kind);
        }
    }
    return info;
}

// Reads the whole document before the scene is touched, so a document that cannot be used leaves the
// scene's own points running instead of half a chain.
std::vector<PointRecord> ReadPoints(const pugi::xml_node& root) {
    std::vector<PointRecord> points;
    for (const pugi::xml_node& node : AllElements(root, "SpawnPoint")) {
        PointRecord point;
        point.position = Position(node);
        point.triggerDistance = Float(node, "triggerDistance");
        point.frequency = Float(node, "frequency");
        point.spawnOneTime = Int(node, "spawnOneTime");
        point.storyPoint = Int(node, "storyPoint");
        point.openDoor = Int(node, "openDoor");
        for (const pugi::xml_node& waveNode : AllElements(node, "SpawnWave")) {
            std::vector<SpawnEnemyWave::SpawnInfo> infos;
            for (const pugi::xml_node& infoNode : AllElements(waveNode, "SpawnInfo"))
                infos.push_back(ReadSpawnInfo(infoNode));
            // The infos are gathered first because the wave is constructed from them. An empty
            // list is accepted; only a point without waves is refused.
            WaveRecord wave{SpawnEnemyWave(std::move(infos)), std::nullopt};
            wave.wave.waitSpawnTime = Float(waveNode, "waitSpawnTime");
            if (const pugi::xml_node at = FirstElement(waveNode, "SpawnPosition"))
                wave.position = WavePosition{Position(at), Float(at, "triggerDistance")};
            point.waves.push_back(std::move(wave));
        }
        // The point starts with its first wave.
        if (point.waves.empty())
            throw TableLoadError("spawn information: spawn point " + std::to_string(points.size()) +
                                 " has no <SpawnWave>");
        // The point is added after the check above, so points.size() in that message counts from
        // zero: a third point without waves is reported as spawn point 2.
        points.push_back(std::move(point));
    }
    return points;
}

// The child of "Triggers" at that position; empty for -1, a position without a child or no "Triggers".
engine::SceneObject* DoorTrigger(int index) {
    if (index < 0) return nullptr;
    engine::SceneObject* triggers = engine::SceneObject::Find("Triggers");
    engine::Transform* child = triggers ? triggers->GetTransform().GetChild(index) : nullptr;
    return child ? &child->GetObject() : nullptr;
}

}  // namespace

void DataConf::LoadEnemySpawnInfoFromDisk() {
    if (!Util::s_statics.debugBuild) return;
    const std::string path =
        std::string(kSpawnInfoFolder) + SceneLoadingManager::s_statics.currSceneName + "_si.xml";
    const std::optional<std::string> text = FileUtil::LoadResourcesFile(path);
    // A scene without a document, or with an empty one, is no error: it keeps the chain it was
    // built with.
    if (!text || text->empty()) return;
    try {
        LoadEnemySpawnInfo(*text);
    } catch (const TableLoadError& e) {
        // The error stops here and the scene goes on. Parsing, reading and the search for
        // "EnemySpawnPoint" all come before the first change, so their failures leave the old
        // chain in place.
        engine::Log::Error("LoadEnemySpawnInfo " + path + ": " + e.what());
    }
}

void DataConf::LoadEnemySpawnInfo(std::string_view text) {
    pugi::xml_document doc;
    Parse(doc, text, "spawn information");
    // The records own their values, so the building below no longer needs the XML nodes. An empty
    // list still replaces the old chain, with one that has no points.
    const std::vector<PointRecord> points = ReadPoints(doc.document_element());
    engine::SceneObject* spawnRoot = engine::SceneObject::Find("EnemySpawnPoint");
    if (!spawnRoot) throw TableLoadError("spawn information: the scene has no object \"EnemySpawnPoint\"");

    // The old chain goes at once, so that its points never start.
    if (engine::SceneObject* old = spawnRoot->FindChild(kChainName)) engine::DestroyImmediate(old);
    engine::SceneObject* chain = engine::SceneObject::Create(kChainName, spawnRoot);
    chain->GetTransform().LocalPosition(engine::Vector3::Zero());

    for (const PointRecord& record : points) {
        engine::SceneObject* object = engine::SceneObject::Create(kChainName, chain);
        auto* point = object->AddComponent<EnemySpawnPointMain>();
        object->GetTransform().Position(record.position);
        point->triggerDistance = record.triggerDistance;
        point->frequency = record.frequency;
        point->spawnOneTime = record.spawnOneTime;
        point->storyPoint = record.storyPoint;
        // The position is resolved again for each point, and a point whose door is not found
        // simply gets null.
        point->openDoor = DoorTrigger(record.openDoor);
        point->spawnWaves.clear();
        for (const WaveRecord& waveRecord : record.waves) {
            // A copy, because the records are const and the wave may still receive its marker.
            SpawnEnemyWave wave = waveRecord.wave;
            if (waveRecord.position) {
                // The marker hangs below its point, so it is destroyed along with the chain on the
                // next load. A wave without a position of its own gets no marker object.
                engine::SceneObject* at = engine::SceneObject::Create("EnemySpawnWavePoint", object);
                auto* marker = at->AddComponent<EnemySpawnWavePoint>();
                wave.spawnPosition = marker;
                at->GetTransform().Position(waveRecord.position->position);
                marker->triggerDistance = waveRecord.position->triggerDistance;
            }
            point->spawnWaves.push_back(std::move(wave));
        }
    }
}

}  // namespace VornQel

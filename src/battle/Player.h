#pragma once
// The hero of the battle: the base of every hero kind. So far it carries the hero kinds, which the hero
// and skill tables key on, and what the damage pipeline and the character builder use; the hero's own
// set-up, update and talents come with the hero.
#include <memory>
#include <string>

#include "battle/AllySeat.h"
#include "battle/Character.h"

namespace VornQel {

class AudioTalkManager;
class PlayerData;
class TeamData;

class Player : public Character {
public:
    enum class PlayerType {
        None = -1,
        Soldier = 0,
        Mike = 1,
        Swat = 2,
        Armer = 3,
        Policewoman = 4,
        Researcher = 5,
        Superman = 6,
        Ninjia_Fire = 7,
        Ninjia_Ice = 8,
    };

    // 100 and up are the hero-like enemies.
    enum class CharacterType {
        Mike = 0,
        Chris = 1,
        Lili = 2,
        Vasily = 3,
        Claire = 4,
        FireDragon = 5,
        Zero = 6,
        Arnoud = 7,
        XJohnX = 8,
        Clint = 9,
        Eva = 10,
        Jason = 11,
        Tanya = 12,
        Bourne = 13,
        Rock = 14,
        Wesker = 15,
        Halbrecht = 16,
        Shepard = 17,
        Zombie_Eva = 100,
        Zombie_Shepard = 101,
    };

    Player();
    ~Player() override;

    // The member name; a number that is no member gives its digits.
    static std::string Name(CharacterType type);

    void Initialize(const engine::SceneObject& templ, const std::string& objectName,
                    const engine::Vector3& position, const engine::Quaternion& rotation, int layer) override;
    using Character::Initialize;
    // A copy per call: one attack's changes stay with that attack.
    std::shared_ptr<HitInfo> GetHitInfo() override;
    // The hero's stats from its roster record, then the team's talents and evolutions.
    // So far only the hit points: the other stats come with the hero's combat stats.
    virtual void SetGameData(const PlayerData& playerData);
    virtual void SetTeamAttributeData(const TeamData& teamData) { (void)teamData; }

    // Back at the level's spawn point, full hp, standing.
    virtual void Restart();

    // The hero's part of a switch between squad mode and manual control.
    virtual void SetSquadMode(bool enable) { m_bSquadMode = enable; }
    virtual void SetHalo(bool show) { m_bHalo = show; }
    bool m_bSquadMode = false;
    bool m_bHalo = false;

    // Marks the hero as the one the user controls (or not); the hands-over of states comes with the hero.
    virtual void CurrentController(bool controlled) { m_bCurrentController = controlled; }

    static inline AllySeat s_allySeat;  // the seats around the controlled hero

    CharacterType characterType = CharacterType::Mike;
    std::shared_ptr<PlayerData> playerData;  // its roster record (team site, levels)
    int heroIndex = 0;
    int m_squadSite = 0;                // its slot in the squad formation
    bool m_bCurrentController = false;  // the hero the user controls
    float m_def = 0.0f;                 // defence, changed by Defense buffs
    // The voice-line component on the wrap object's child "AudioTalk", set by the hero's set-up.
    engine::Ref<AudioTalkManager> audioTalkManager;
};

}  // namespace VornQel

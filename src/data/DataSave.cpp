#include "data/DataSave.h"

#include "data/Util.h"
#include "engine/core/Random.h"
#include "net/UtilUIAccountManager.h"
#include "sound/BAudioManager.h"

namespace VornQel {

DataSave::DataSave() {
    m_optionMusic = 50;
    m_optionSound = 50;
    const auto names = static_cast<int>(Defined::SystemUserName.size());
    m_userName =
        std::string(Defined::SystemUserName[static_cast<std::size_t>(engine::Random::Range(0, names))]);
    PlayMusic(true);
    InitGameProgress();
    if (Util::s_debug)
        m_gameProgress.front()->levelStars.Set(Defined::LevelMode::Normal, std::vector<std::uint16_t>(30, 0));
}

std::string DataSave::uuid() const {
    const UtilUIAccountManager* account = UtilUIAccountManager::mInstance;
    return account ? account->accountData.m_uuid : std::string();
}

void DataSave::PlayMusic(bool on) {
    m_optionMusic = on ? 50 : 0;
    BAudioManager::instance().m_isMusicOn = on;
}

void DataSave::PlaySound(bool on) {
    m_optionSound = on ? 50 : 0;
    BAudioManager::instance().m_isSoundOn = on;
}

void DataSave::InitGameProgress() {
    auto world = std::make_shared<GameProgressData>();
    world->levelProgress[static_cast<std::size_t>(Defined::LevelMode::Normal)] = 1;
    m_gameProgress.clear();
    m_gameProgress.push_back(std::move(world));
}

}  // namespace VornQel

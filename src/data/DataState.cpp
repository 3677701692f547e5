/*
 * Puts the shared player model and a few screen selections back to a starting point: password,
 * team, progress, tutorial flags, crystals and money are reset, while selections such as the
 * chosen hero stay.
 */
#include "data/DataState.h"

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "net/UtilUIAccountManager.h"
#include "ui/UIUtil.h"

namespace VornQel {

void DataState::ResetData(bool bCleanUUID) {
    // Taken from DataCenter, so the object this is called on does not matter.
    DataState& state = DataCenter::State();
    DataSave& save = DataCenter::Save();
    // Without an account service there is no stored account to forget.
    if (UtilAccountData* record = UtilUIAccountManager::Record()) {
        if (bCleanUUID) record->uuid("");
        record->password("");
    }
    UIUtil::s_statics.bStageMapChangedUI = true;
    state.lastSceneType(Defined::SceneType::Menu);
    state.selectLevelMode(Defined::LevelMode::Normal);
    save.ResetTeamData();
    save.InitGameProgress();
    save.BattleTutorialFinished = false;
    save.tutorialChangeMode = false;
    save.Crystal(0);
    save.Money(0);
    UIUtil::HideMoravl();
}

}  // namespace VornQel

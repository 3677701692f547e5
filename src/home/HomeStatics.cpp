/*
 * Resets the static state of the home classes by calling each one's own ResetStatics; another
 * class with such state needs its call added here.
 */
#include "ProcessStatics.h"
#include "home/SolidMapCameraControl.h"
#include "home/UINewArenaManager.h"
#include "home/UINewBaseManager.h"
#include "home/UtilUIArenaMainScreenInfo.h"
#include "home/UtilUIBase3DMapStateControlManager.h"

namespace VornQel {

void ResetHomeStatics() {
    SolidMapCameraControl::ResetStatics();
    UINewBaseManager::ResetStatics();
    UtilUIBase3DMapStateControlManager::ResetStatics();
    UtilUIArenaMainScreenInfo::ResetStatics();
    UINewArenaManager::ResetStatics();
}

}  // namespace VornQel

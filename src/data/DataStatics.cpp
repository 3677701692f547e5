/*
 * Resets the static state of eight data classes with one call; a further data class with statics
 * needs its own line here, or its old values survive the reset.
 */
#include "ProcessStatics.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/Defined.h"
#include "data/SpecialAttribute.h"
#include "data/TableReader.h"
#include "data/TimeManager.h"
#include "data/UIConstant.h"
#include "data/Util.h"

namespace VornQel {

void ResetDataStatics() {
    TableReader::Document::ResetStatics();
    DataConf::ResetStatics();
    DataSave::ResetStatics();
    Defined::ResetStatics();
    SpecialAttribute::ResetStatics();
    TimeManager::ResetStatics();
    UIConstant::ResetStatics();
    Util::ResetStatics();
}

}  // namespace VornQel

/*
 * Owns the shared data through one holder, which the static accessors fill on first use and Forget
 * empties.
 */
#include "data/DataCenter.h"

#include "data/DataConf.h"
#include "data/DataDevice.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/DataStore.h"
#include "data/UserData.h"

namespace VornQel {

DataCenter::DataCenter()
    : dataDevice(std::make_unique<DataDevice>()),
      dataConf(std::make_unique<DataConf>()),
      dataSave(std::make_unique<DataSave>()),
      dataState(std::make_unique<DataState>()),
      userData(std::make_unique<UserData>()),
      dataStore(std::make_unique<DataStore>()) {}

// Defined here because destroying the unique_ptr members needs their complete types, which the
// header only declares.
DataCenter::~DataCenter() = default;

namespace {
std::unique_ptr<DataCenter>& Holder() {
    static std::unique_ptr<DataCenter> holder;
    return holder;
}
}  // namespace

DataCenter& DataCenter::Instance() {
    std::unique_ptr<DataCenter>& holder = Holder();
    // The holder is set only after the constructor returns, so no member's constructor may call an
    // accessor: it would find the holder empty and start building another DataCenter.
    if (!holder) holder.reset(new DataCenter());
    return *holder;
}

void DataCenter::Forget() { Holder().reset(); }

DataConf& DataCenter::Conf() { return Instance().GetDataConf(); }
DataSave& DataCenter::Save() { return Instance().GetDataSave(); }
DataState& DataCenter::State() { return Instance().GetDataState(); }
UserData& DataCenter::User() { return Instance().GetUserData(); }
DataStore& DataCenter::Store() { return Instance().GetDataStore(); }
DataDevice& DataCenter::Device() { return Instance().GetDataDevice(); }

}  // namespace VornQel

#pragma once
// The one place through which every part of the game reaches shared data. Created on the first call of
// any accessor; the game never replaces it and resets its members in place.
#include <memory>

namespace VornQel {

class DataDevice;
class DataConf;
class DataSave;
class DataState;
class UserData;
class DataStore;

class DataCenter {
public:
    DataCenter(const DataCenter&) = delete;
    DataCenter& operator=(const DataCenter&) = delete;
    ~DataCenter();

    static DataCenter& Instance();
    static DataConf& Conf();
    static DataSave& Save();
    static DataState& State();
    static UserData& User();
    static DataStore& Store();
    static DataDevice& Device();
    // Drops the holder and every member, so that the next accessor builds them as a new process's first
    // use does. Only for tests, which run many in one process; nothing may keep a member across it.
    static void Forget();

    DataDevice& GetDataDevice() const { return *dataDevice; }
    DataConf& GetDataConf() const { return *dataConf; }
    DataSave& GetDataSave() const { return *dataSave; }
    DataState& GetDataState() const { return *dataState; }
    UserData& GetUserData() const { return *userData; }
    DataStore& GetDataStore() const { return *dataStore; }

private:
    DataCenter();

    // Built in this order, each complete before the next.
    std::unique_ptr<DataDevice> dataDevice;
    std::unique_ptr<DataConf> dataConf;
    std::unique_ptr<DataSave> dataSave;
    std::unique_ptr<DataState> dataState;
    std::unique_ptr<UserData> userData;
    std::unique_ptr<DataStore> dataStore;
};

}  // namespace VornQel

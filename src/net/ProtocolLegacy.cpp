/*
 * Builds the requests for the device account, the Game Center account, the player information and
 * the server list, and reads their replies. The device record ties them together: ReadAccount
 * stores the account id and token from a reply, and AccountRequest puts them into later bodies.
 * Most replies go through Read, which parses, checks the code and then calls the given writer.
 */
#include "net/ProtocolLegacy.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "data/DataCenter.h"
#include "data/DataDevice.h"
#include "data/DataSave.h"
#include "engine/core/Log.h"

namespace VornQel {

using nlohmann::json;

namespace {

DataDevice& Device() { return DataCenter::Device(); }

// Takes the message's own members and adds the stored account to them. Before an account reply has
// been read, a missing id or token goes out as an empty string, so the keys are present in either
// case.
std::string AccountRequest(json extra = json::object()) {
    extra["AccountId"] = Device().GetAccountId().value_or("");
    extra["AccountToken"] = Device().GetAccountToken().value_or("");
    return extra.dump();
}

// Code, then what the reply writes; any error is -1, unlogged.
template <class Write>
int Read(const std::string& text, Write write) {
    try {
        const json reply = Protocol::Parse(text);
        // A code other than 0 is returned before the writer runs, so a refused request leaves the
        // device record alone.
        if (const int code = Protocol::GetCode(reply); code != 0) return code;
        write(reply);
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

void ReadAccount(const json& reply) {
    Device().SetAccountId(Protocol::ReadString(reply, "AccountId"));
    Device().SetAccountToken(Protocol::ReadString(reply, "AccountToken"));
}

}  // namespace

// ---- Account ----

std::string ProtocolAccount::GetRequest() { return json{{"DeviceToken", Device().GetDeviceToken()}}.dump(); }

int ProtocolAccount::GetResponse(const std::string& text) { return Read(text, ReadAccount); }

std::string ProtocolAccount::GetGameCenterAccountRequest() {
    return json{{"GameCenterToken", Device().GetGameCenterToken()}}.dump();
}

// Stores the id apart from the device's own account id, which stays in use for AccountRequest.
int ProtocolAccount::GetGameCenterAccountResponse(const std::string& text) {
    return Read(text,
                [](const json& reply) { Device().SetGameCenterAccountId(ReadString(reply, "AccountId")); });
}

std::string ProtocolAccount::BindGameCenterAccountRequest() {
    return AccountRequest(json{{"GameCenterToken", Device().GetGameCenterToken()}});
}

// The binding reply is read like the Game Center account reply: its "AccountId" becomes the stored
// Game Center id.
int ProtocolAccount::BindGameCenterAccountResponse(const std::string& text) {
    return GetGameCenterAccountResponse(text);
}

std::string ProtocolAccount::UseGameCenterAccountRequest() {
    return json{{"DeviceToken", Device().GetDeviceToken()},
                {"GameCenterToken", Device().GetGameCenterToken()}}
        .dump();
}

int ProtocolAccount::UseGameCenterAccountResponse(const std::string& text) { return CommonResponse(text); }

// ---- Player information ----

std::string ProtocolPlayerInfo::GetRequest() { return AccountRequest(); }

int ProtocolPlayerInfo::GetResponse(const std::string& text) {
    try {
        const json reply = Parse(text);
        // Takes the code with ReadInt directly, where Read uses GetCode; otherwise the steps are
        // the same.
        if (const int code = ReadInt(reply, "Code"); code != 0) return code;
        ReadAccount(reply);
        return 0;
    } catch (const std::exception&) {
        return -1;
    }
}

std::string ProtocolPlayerInfo::SetPlayerInfoRequest() { return AccountRequest(json{{"Foo", "Bar2"}}); }

int ProtocolPlayerInfo::SetPlayerInfoResponse(const std::string& text) { return Read(text, ReadAccount); }

// ---- System ----

std::string ProtocolSystem::GetRequest() {
    return json{{"Game", kGameName}, {"Version", "1.0"}, {"loginCode", DataCenter::Save().loginCode()}}
        .dump();
}

int ProtocolSystem::GetResponse(const std::string& text) {
    return Read(text, [](const json& reply) {
        // Each server is logged as its entry is read. A bad entry ends the loop with -1, after the
        // ones before it have been logged.
        for (const json& entry : ReadArray(reply, "Servers")) {
            const std::string name = ReadString(entry, "Name");
            const std::string address = ReadString(entry, "Addr");
            engine::Log::Info("Server:" + name + " Addr:" + address);
        }
    });
}

}  // namespace VornQel

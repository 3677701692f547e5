/*
 * Builds the account requests from the state staged in UtilUIAccountManager and moves successful
 * replies into the account record. GetRequest has to run before GetResponse on the same message
 * object: except for the password reminder, the reply is stored together with values that
 * GetRequest kept in the object's members. A refusal returns the server's code with the record
 * untouched, and a reading failure is logged and gives -1.
 */
#include "net/ProtocolAccount.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "net/UtilUIAccountManager.h"

namespace VornQel {

using nlohmann::json;

namespace {

// Null when there is no manager or it has no staged state; the requests then go out with empty
// strings instead of failing.
const UtilUIAccountDataState* Staged() {
    UtilUIAccountManager* manager = UtilUIAccountManager::s_statics.mInstance.Get();
    return manager ? manager->accountDataState.Get() : nullptr;
}

// Throwing lets a missing record take the same path as an unreadable reply: the caller's catch
// logs it and returns -1.
UtilAccountData& RecordOrThrow() {
    UtilAccountData* record = UtilUIAccountManager::Record();
    if (!record) throw ProtocolError("there is no account service to take the reply");
    return *record;
}

// Our own reader errors name members only; anything else (a library's message) may quote the body.
void LogError(const char* message, const std::exception& e) {
    if (dynamic_cast<const ProtocolError*>(&e))
        engine::Log::Error(std::string(message) + ": " + e.what());
    else
        engine::Log::Error(std::string(message) + ": the reply could not be read");
}

// The account id, then the sent e-mail and password (each setter saves the record).
int ReadAccountReply(const char* message, const std::string& text, const std::string& email,
                     const std::string& password) {
    try {
        const json reply = Protocol::Parse(text);
        if (int code = Protocol::GetCode(reply); code != 0) return code;
        // The id is read before the record is touched, so a reply without "tid" changes nothing.
        const std::string tid = Protocol::ReadText(reply, "tid");
        UtilAccountData& record = RecordOrThrow();
        // The e-mail and password are those that were sent, not taken from the reply or from the
        // staged state, which may have changed since the request.
        record.uuid(tid);
        record.email(email);
        record.password(password);
        return 0;
    } catch (const std::exception& e) {
        LogError(message, e);
        return -1;
    }
}

}  // namespace

// ---- Device login ----

std::string ProtocolAccountDeviceLogin::GetRequest() {
    const UtilUIAccountDataState* staged = Staged();
    deviceId = staged ? staged->deviceid : std::string();
    const std::string request = json{{"deviceId", deviceId}}.dump();
    engine::Log::Info("--------ProtocolAccountDeviceLogin jsonText : " + request);
    return request;
}

int ProtocolAccountDeviceLogin::GetResponse(const std::string& text) {
    try {
        const json reply = Parse(text);
        if (int code = GetCode(reply); code != 0) return code;
        // All three texts are read before the record is fetched, so a missing member cannot leave
        // the device account half updated.
        tid = ReadText(reply, "tid");
        email = ReadText(reply, "email");
        password = ReadText(reply, "password");
        UtilAccountData& record = RecordOrThrow();
        // Created only when absent; an existing entry is kept and its four fields below are
        // overwritten.
        if (!record.deviceAccountInfo) record.deviceAccountInfo.emplace();
        record.deviceAccountInfo->deviceid = deviceId;
        record.deviceAccountInfo->uuid = tid;
        record.deviceAccountInfo->email = email;
        record.deviceAccountInfo->password = password;
        return 0;
    } catch (const std::exception& e) {
        LogError("ProtocolAccountDeviceLogin", e);
        return -1;
    }
}

// ---- Registration ----

std::string ProtocolAccountRegister::GetRequest() {
    const UtilUIAccountDataState* staged = Staged();
    email = staged ? staged->email : std::string();
    password = staged ? staged->password : std::string();
    deviceId = staged ? staged->deviceid : std::string();
    return json{{"deviceId", deviceId}, {"email", email}, {"password", password}}.dump();
}

int ProtocolAccountRegister::GetResponse(const std::string& text) {
    // Hands over the e-mail and password that GetRequest copied.
    return ReadAccountReply("ProtocolAccountRegister", text, email, password);
}

// ---- Login ----

std::string ProtocolAccountUserLogin::GetRequest() {
    const UtilUIAccountDataState* staged = Staged();
    email = staged ? staged->email : std::string();
    password = staged ? staged->password : std::string();
    deviceId = staged ? staged->deviceid : std::string();
    return json{{"email", email}, {"password", password}, {"deviceId", deviceId}}.dump();
}

int ProtocolAccountUserLogin::GetResponse(const std::string& text) {
    return ReadAccountReply("ProtocolAccountUserLogin", text, email, password);
}

// ---- Password reminder ----

std::string ProtocolAccountRemindEmailPassword::GetRequest() {
    const UtilUIAccountDataState* staged = Staged();
    email = staged ? staged->email : std::string();
    return json{{"email", email}}.dump();
}

int ProtocolAccountRemindEmailPassword::GetResponse(const std::string& text) {
    try {
        // Nothing is stored for a reminder: the code is the whole result, and GetCode throws into
        // the catch below when it is missing.
        return GetCode(Parse(text));
    } catch (const std::exception& e) {
        LogError("ProtocolAccountRemindEmailPassword", e);
        return -1;
    }
}

}  // namespace VornQel

/*
 * Carries each request from its send to its completion over the engine's HTTP client. A send puts
 * a task with its own deadline and body into the task map, and HandleResponse, which the
 * dispatcher calls from its Update, checks the open tasks, takes out the finished ones and passes
 * their results to OnRequest. A request that can't start takes the same path with -1, so the
 * sender has its task id before any outcome is reported. A server has to be added before a request
 * names it, because the send copies the url, the key and the timeout out of its entry.
 */
#include "net/HttpClient.h"

#include <exception>

#include "data/Xxtea.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "net/HttpRequestHandle.h"

namespace VornQel {

// The id goes back to 0 so that a second call cancels nothing; 0 also marks a task whose platform
// request never started.
void HttpClient::HttpTask::Stop() {
    if (m_request_id != 0) engine::net::HttpClient::Instance().Cancel(m_request_id);
    m_request_id = 0;
}

HttpClient& HttpClient::Instance() {
    static HttpClient* s_instance = new HttpClient();  // lives for the whole process
    return *s_instance;
}

void HttpClient::AddServer(const std::string& server, const std::string& url, float timeout,
                           const std::string& key) {
    engine::Log::Warning("AddServer server " + server + ", url " + url);
    // A second call with the same name replaces the entry. Open tasks keep the key and the
    // deadline they took at their send.
    m_serverInfoMap[server] = ServerInfo{server, url, timeout, key};
}

int HttpClient::SendRequest(const std::string& server, int requestType, const std::string& action,
                            const std::string& data, const std::string& param) {
    HttpTask task;
    task.m_requestType = requestType;
    task.m_action = action;
    task.m_request = data;
    task.m_param = param;
    return Send(std::move(task), server);
}

int HttpClient::SendRequest(const std::string& server, const std::string& action, const std::string& data,
                            const std::string& objectName, const std::string& componentName,
                            const std::string& functionName, const std::string& param) {
    // The request type stays 0 in this form, and the dispatcher receives that 0 with the result.
    HttpTask task;
    task.m_action = action;
    task.m_request = data;
    task.m_param = param;
    task.m_objectName = objectName;
    task.m_componentName = componentName;
    task.m_functionName = functionName;
    return Send(std::move(task), server);
}

int HttpClient::Send(HttpTask task, const std::string& server) {
    // A fresh id and the server's entry.
    task.m_taskId = m_taskId++;
    task.m_server = server;
    auto entry = m_serverInfoMap.find(server);
    if (entry == m_serverInfoMap.end()) {
        // Nothing to post to (the dispatcher was not set up): the start fails.
        engine::Log::Info("error:no server " + server);
        // Only marked here; the next poll reports the -1.
        task.Complete(-1);
    } else {
        const ServerInfo& info = entry->second;
        // Deadline and the enciphered body, made once.
        task.m_url = info.url;
        task.m_key = info.key;
        // With a timeout of 20 and the clock at 100 s the deadline is 120. A negative timeout
        // gives -1, which Run takes as no deadline.
        task.m_timeout = info.timeout < 0.0f ? -1.0 : engine::Clock::RealtimeSinceStartup() + info.timeout;
        const auto plain = Xxtea::Bytes(task.m_request);
        task.m_requestData = info.key.empty() ? std::vector<std::uint8_t>(plain.begin(), plain.end())
                                              : Xxtea::Encrypt(plain, info.key);
        // Start the platform POST.
        task.m_request_id = engine::net::HttpClient::Instance().Post(info.url + "?action=" + task.m_action,
                                                                     task.m_requestData);
        if (task.m_request_id == 0) {
            engine::Log::Info("error:the request did not start");
            task.Complete(-1);
        }
    }
    // Kept until the poll finds it complete.
    const int id = task.m_taskId;
    // Ids only grow while tasks are open, so the key is new and the map's order is the order of
    // the sends.
    m_httpTaskMap.emplace(id, std::move(task));
    return id;
}

std::string HttpClient::ReadReply(const std::vector<std::uint8_t>& bytes, const std::string& key) {
    std::string text;
    if (key.empty()) {
        text.assign(bytes.begin(), bytes.end());
    } else {
        std::optional<std::vector<std::uint8_t>> plain = Xxtea::Decrypt(bytes, key);
        if (!plain) return {};
        text.assign(plain->begin(), plain->end());
    }
    return engine::IsValidUtf8(text) ? text : std::string();
}

bool HttpClient::Run(HttpTask& task, double now) {
    // Tasks that failed at the send stop here, so their request id 0 is never put to the engine
    // client.
    if (task.m_complete) return true;
    // A passed deadline wins over a reply that arrived in the same poll.
    if (task.m_timeout > 0.0 && task.m_timeout < now) {
        task.Complete(-6);
        return true;
    }
    engine::net::HttpClient& client = engine::net::HttpClient::Instance();
    if (!client.IsDone(task.m_request_id)) return false;
    if (!client.Error(task.m_request_id).empty()) {
        task.Complete(-4);
    } else {
        const auto body = client.Body(task.m_request_id);
        // Result 0 speaks for the transport alone: a body that can't be deciphered also completes
        // with 0, with an empty response.
        task.m_response = ReadReply(std::vector<std::uint8_t>(body.begin(), body.end()), task.m_key);
        task.Complete(0);
    }
    return true;
}

void HttpClient::HandleResponse() {
    // Nothing open.
    if (m_httpTaskMap.empty()) return;
    // One scan over the open tasks in id order.
    const double now = engine::Clock::RealtimeSinceStartup();
    m_finished.clear();
    for (auto& [id, task] : m_httpTaskMap)
        if (Run(task, now)) m_finished.push_back(id);
    // Hand over after the scan: a send from a completion is polled from the next frame on.
    const std::vector<int> finished = m_finished;
    // The ids come from a local copy, since a poll started from a completion would clear
    // m_finished under the loop.
    for (int id : finished) {
        auto it = m_httpTaskMap.find(id);
        // An earlier completion in this loop may have cancelled this task.
        if (it == m_httpTaskMap.end()) continue;
        HttpTask task = std::move(it->second);
        // The task leaves the map before the hand-over, so the completion can send or cancel
        // without touching the task being reported.
        m_httpTaskMap.erase(it);
        task.Stop();
        try {
            // With no dispatcher the result is dropped, as the task has already left the map.
            if (HttpRequestHandle* handle = HttpRequestHandle::s_statics.instance)
                handle->OnRequest(task.m_taskId, task.m_result, task.m_server, task.m_requestType,
                                  task.m_action, task.m_response, task.m_param);
        } catch (const std::exception&) {
            // The dispatcher reports its own errors; one completion never stops the others.
        }
    }
}

// The dispatcher hears nothing of a cancelled task. An id that is unknown or already handed over
// is ignored.
void HttpClient::CancelTask(int taskId) {
    auto it = m_httpTaskMap.find(taskId);
    if (it == m_httpTaskMap.end()) return;
    it->second.Stop();
    m_httpTaskMap.erase(it);
}

void HttpClient::Reset() {
    m_httpTaskMap.clear();
    m_finished.clear();
    m_serverInfoMap.clear();
    m_taskId = 1;
}

}  // namespace VornQel

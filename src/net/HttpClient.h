#pragma once
// The game's transport over the engine's HTTP client: server entries by name, one task per request with
// its own deadline on the engine clock's real time, bodies enciphered once at send, and a poll per frame
// that hands finished tasks to the dispatcher after its scan (so a send from a completion goes out with
// the next frame's poll). Created on first use and kept for the whole process, with its open tasks.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"

namespace VornQel {

class HttpClient {
public:
    struct ServerInfo {
        std::string server;
        std::string url;
        float timeout = 20.0f;
        std::string key;  // empty: plain bodies
    };

    // One request in flight.
    struct HttpTask {
        int m_taskId = 0;
        std::string m_server, m_url, m_key, m_action;
        std::string m_request;  // the JSON text
        std::string m_param;
        int m_requestType = 0;
        double m_timeout = -1.0;  // deadline in real seconds since start-up; -1 none
        std::vector<std::uint8_t> m_requestData;
        std::string m_response;
        bool m_complete = false;
        int m_result = -1;  // 0 success, -1 start failed, -4 HTTP error, -6 deadline passed
        bool keepAlive = true;
        engine::net::RequestId m_request_id = 0;  // 0: no platform request
        // Object, component and function names of the by-name send form (no caller).
        std::string m_objectName, m_componentName, m_functionName;

        // Sets the result and marks the task complete.
        void Complete(int result) {
            m_result = result;
            m_complete = true;
        }
        // Drops the platform request.
        void Stop();
    };

    static HttpClient& Instance();

    void AddServer(const std::string& server, const std::string& url, float timeout, const std::string& key);
    // The new task's id (from 1 for the whole process). A server without an entry completes with -1 at
    // the next poll.
    int SendRequest(const std::string& server, int requestType, const std::string& action,
                    const std::string& data, const std::string& param);
    int SendRequest(const std::string& server, const std::string& action, const std::string& data,
                    const std::string& objectName, const std::string& componentName,
                    const std::string& functionName, const std::string& param);
    // The per-frame poll.
    void HandleResponse();
    // Removes an open task without completing it.
    void CancelTask(int taskId);
    // Back to the state of a new process: no server entries, no open tasks, ids from 1. For a test
    // world that has started the engine over: the open tasks' platform requests went with the old
    // engine client, so they are dropped here without being cancelled.
    void Reset();

    const std::map<std::string, ServerInfo>& Servers() const { return m_serverInfoMap; }
    // The open task of that id; nullptr once it has been handed over (or was never made).
    const HttpTask* FindTask(int taskId) const {
        auto it = m_httpTaskMap.find(taskId);
        return it == m_httpTaskMap.end() ? nullptr : &it->second;
    }
    std::size_t OpenTaskCount() const { return m_httpTaskMap.size(); }

    // Deciphers reply bytes under the key and reads them as UTF-8; "" when they do not decipher or are
    // not UTF-8 (every message reads that as an unreadable reply).
    static std::string ReadReply(const std::vector<std::uint8_t>& bytes, const std::string& key);

private:
    HttpClient() = default;
    int Send(HttpTask task, const std::string& server);
    // One task's part of the scan: true once it is complete.
    bool Run(HttpTask& task, double now);

    std::map<std::string, ServerInfo> m_serverInfoMap;
    int m_taskId = 1;
    std::map<int, HttpTask> m_httpTaskMap;
    std::vector<int> m_finished;  // reused by every poll
};

}  // namespace VornQel

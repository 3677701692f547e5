// The development server: the game, chat and account servers and the resource host of the client's
// configuration, on 127.0.0.1 unless told otherwise, with its players kept in a store in the data
// folder (or in memory). It stops on Ctrl-C, on SIGTERM, and once the process that started it is gone.
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "devserver/DevPlayer.h"
#include "engine/services/Config.h"
#include "loopback/LoopbackServer.h"

namespace {

using qeltest::LoopbackServer;

std::atomic<bool> s_stop{false};

void OnSignal(int) { s_stop = true; }

void PrintHelp() {
    std::puts(
        "usage: qel_devserver [--config FILE] [--data DIR | --memory] [--listen ADDR] [--help]\n"
        "  --config FILE  the client's configuration file (default: $QEL_CONFIG, else\n"
        "                 $XDG_CONFIG_HOME/qel/qel.ini); its keys and the resource host's port are used\n"
        "  --data DIR     the folder of the store devserver.db (default: the configuration's DataFolder,\n"
        "                 else $XDG_DATA_HOME/qel)\n"
        "  --memory       keep every player in memory only; nothing is kept after the server stops\n"
        "  --listen ADDR  listen on this address instead of 127.0.0.1 (the address clients reach it at)\n"
        "Serves the version file, the advert configuration and the ten tables on the resource host, and a\n"
        "game, chat and account server on ports the system chooses. Prints a line starting\n"
        "\"devserver: ready\" once it answers.");
}

// The resource host's port: ResourceHost must name the listening address (127.0.0.1 or localhost by
// default) and a port.
std::optional<int> ResourceHostPort(const std::string& listen, std::string& error) {
    std::string host = engine::Config::GetOr("ResourceHost", "");
    if (const auto scheme = host.find("://"); scheme != std::string::npos) {
        if (host.substr(0, scheme) != "http") {
            error = "ResourceHost must be an http address";
            return std::nullopt;
        }
        host = host.substr(scheme + 3);
    }
    host = host.substr(0, host.find('/'));
    const auto colon = host.rfind(':');
    const std::string name = host.substr(0, colon);
    const bool loopback = listen == "127.0.0.1";
    if (loopback ? name != "127.0.0.1" && name != "localhost" : name != listen) {
        error = "ResourceHost must name " + listen + ": the development server listens there only";
        return std::nullopt;
    }
    const std::string port = colon == std::string::npos ? "" : host.substr(colon + 1);
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos ||
        std::stoi(port) < 1 || std::stoi(port) > 65535) {
        error = "ResourceHost names no port (write it as 127.0.0.1:PORT)";
        return std::nullopt;
    }
    return std::stoi(port);
}

}  // namespace

int main(int argc, char** argv) {
    std::string configPath = engine::Config::DefaultPath();
    std::string dataDir, listen = "127.0.0.1";
    bool memory = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            PrintHelp();
            return 0;
        }
        if (std::strcmp(argv[i], "--config") == 0 && i + 1 < argc) {
            configPath = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
            dataDir = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--listen") == 0 && i + 1 < argc) {
            listen = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--memory") == 0) {
            memory = true;
            continue;
        }
        std::fprintf(stderr, "devserver: unknown option %s (see --help)\n", argv[i]);
        return 2;
    }

    // Stop with the parent: the kernel signals us when it dies; the loop below also watches it.
    const pid_t parent = ::getppid();
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // The client's configuration: the keys and the resource host's port.
    std::string error;
    if (!engine::Config::Load(configPath, error)) {
        std::fprintf(stderr, "devserver: cannot read the configuration %s: %s\n", configPath.c_str(),
                     error.c_str());
        return 2;
    }
    if (memory && !dataDir.empty()) {
        std::fprintf(stderr, "devserver: --memory and --data exclude each other\n");
        return 2;
    }
    const std::optional<int> port = ResourceHostPort(listen, error);
    if (!port) {
        std::fprintf(stderr, "devserver: %s\n", error.c_str());
        return 2;
    }
    const std::string transportKey = engine::Config::GetOr("TransportKey", "");
    const std::string versionKey = engine::Config::GetOr("VersionFileKey", "");

    // The ten tables, made for playing.
    auto tables = qeldev::ReadPlayTables(error);
    if (tables.empty()) {
        std::fprintf(stderr, "devserver: %s\n", error.c_str());
        return 2;
    }

    // The store: a damaged or newer database stops the server and stays as it is.
    std::string storePath = qeldev::DevStore::kMemory;
    if (!memory) {
        const std::filesystem::path folder = dataDir.empty() ? engine::Config::DataFolder() : dataDir;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        storePath = (folder / qeldev::DevStore::kFileName).string();
    }
    std::unique_ptr<qeldev::DevStore> store = qeldev::DevStore::Open(storePath, error);
    if (!store) {
        std::fprintf(stderr, "devserver: cannot use the store %s\n", error.c_str());
        return 2;
    }

    // The servers; a resource host port that is taken is the one error a second run meets.
    std::unique_ptr<LoopbackServer> game, chat, account, resources;
    try {
        resources = std::make_unique<LoopbackServer>(LoopbackServer::Role::ResourceHost, "", *port, listen);
        game = std::make_unique<LoopbackServer>(LoopbackServer::Role::GameServer, transportKey, 0, listen);
        chat = std::make_unique<LoopbackServer>(LoopbackServer::Role::ChatServer, transportKey, 0, listen);
        account =
            std::make_unique<LoopbackServer>(LoopbackServer::Role::AccountServer, transportKey, 0, listen);
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "devserver: %s (is another development server running?)\n", e.what());
        return 1;
    }
    if (listen != "127.0.0.1")
        std::fprintf(stderr,
                     "devserver: warning: listening on %s: it speaks plain HTTP, and every client shares one "
                     "cipher key, so anyone on that network can read and send its requests\n",
                     listen.c_str());
    for (LoopbackServer* server : {resources.get(), game.get(), chat.get(), account.get()})
        server->KeepRequests(false);
    qeldev::DevPlayer player(std::move(tables), std::move(store));
    player.Serve(*game, *chat, *account);

    resources->SetVersionFile(qeldev::DevPlayer::VersionFile(*game, *chat, *account), versionKey);
    resources->SetAdvertConfig(qeldev::DevPlayer::AdvertConfig());
    for (const char* page : {"/store", "/forum", "/support", "/promotion"})
        resources->SetFile(page, std::string("Development server page ") + page + "\n");

    std::printf("devserver: ready: resource host %s, game %d, chat %d, account %d, store %s (players: %d)\n",
                resources->HostAndPort().c_str(), game->Port(), chat->Port(), account->Port(),
                storePath.c_str(), player.PlayerCount());
    std::fflush(stdout);

    // Serve until asked to stop or orphaned.
    while (!s_stop && ::getppid() == parent) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::printf(
        "devserver: stopped after %zu requests (players: %d)\n",
        resources->RequestCount() + game->RequestCount() + chat->RequestCount() + account->RequestCount(),
        player.PlayerCount());
    // The servers stop (finishing what is in flight) while the player that answers them still exists.
    for (auto* server : {&resources, &game, &chat, &account}) server->reset();
    return 0;
}

#include "devserver/DevPlayer.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <stdexcept>

#include "loopback/ServerTableSet.h"
#include "net/HttpRequestHandle.h"

namespace qeldev {

using nlohmann::json;
using qeltest::LoopbackPlayer;

namespace {

json Ok() { return {{"code", "0"}}; }
json Code(const char* code) { return {{"code", code}}; }

std::string Text(const json& request, const char* name) {
    auto it = request.find(name);
    if (it == request.end()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool IsArena(std::string_view action) {
    static const std::set<std::string_view> s_arena = {
        "userHandler.searchPvpUsers", "userHandler.loadPvpProfile", "userHandler.startPvp",
        "userHandler.listRanks",      "userHandler.listTops",       "userHandler.initPvp",
        "userHandler.uploadPvp",      "userHandler.getPvpData",     "userHandler.getPvpInfo",
        "userHandler.endPvp"};
    return s_arena.contains(action);
}

bool IsChat(std::string_view action) {
    return action == "messageHandler.chat" || action == "messageHandler.listChats";
}

// The messages that name the player by the device it plays on (the arena's older family, the older shop
// list) beside the arena's own, which name the account.
bool NamesDevice(std::string_view action) { return IsArena(action) || action == "userHandler.shopList"; }

// The older arena start: its reader takes every success for a failure, so it is refused, and a battle
// starts only by rank.
bool IsOlderStart(std::string_view action, const json& r) {
    return action == "userHandler.startPvp" && !r.contains("rank");
}

// The arena's figures of a stored player.
LoopbackPlayer::Opponent AsOpponent(const std::string& userId, const LoopbackPlayer::State& s) {
    LoopbackPlayer::Opponent o;
    o.userId = userId;
    o.name = s.userName;
    o.rank = s.arenaRank;
    o.teamLevel = s.teamLevel;
    o.teamExp = s.teamExp;
    for (const LoopbackPlayer::Hero& hero : s.heroes) {
        if (hero.siteNum < 0 || hero.state != 2) continue;
        if (hero.siteNum == 0) o.leaderIndex = hero.heroIndex;
        o.power += hero.power;
        o.heroes.push_back(hero);
    }
    for (const LoopbackPlayer::Attribute& a : s.talents)
        if (a.level > 0) o.talents.emplace_back(a.index, a.level);
    for (const LoopbackPlayer::Attribute& a : s.evolutions)
        if (a.level > 0) o.evolutions.emplace_back(a.index, a.level);
    return o;
}

LoopbackPlayer::RankRow AsRow(const LoopbackPlayer::Opponent& o, int pvpWin) {
    // The board's rewards fall with the rank.
    const int share = std::max(0, 21 - o.rank);
    return {o.userId,   o.name, o.rank,      o.leaderIndex, o.teamLevel,
            10 * share, share,  100 * share, 10 * pvpWin};
}

}  // namespace

Tables ReadPlayTables(std::string& error) {
    // The same file names as the fixture set, in the server's own folder.
    return qeltest::ReadServerTableSet(QEL_DEVSERVER_TABLE_DIR, error, true);
}

std::string AssetDir() { return QEL_DEVSERVER_ASSET_DIR; }

namespace {

std::unique_ptr<DevStore> MemoryStore() {
    std::string error;
    auto store = DevStore::Open(DevStore::kMemory, error);
    if (!store) throw std::runtime_error(error);
    return store;
}

}  // namespace

DevPlayer::DevPlayer(Tables tables) : DevPlayer(std::move(tables), MemoryStore()) {}

DevPlayer::DevPlayer(Tables tables, std::unique_ptr<DevStore> store)
    : m_tables(std::move(tables)), m_store(std::move(store)), m_rules(PlayRules(AssetDir())) {
    m_rules.now = [] { return Now(); };
    m_player.SetRules(m_rules);
}

void DevPlayer::Serve(qeltest::LoopbackServer& game, qeltest::LoopbackServer& chat,
                      qeltest::LoopbackServer& account) {
    using VornQel::HttpRequestHandle;
    for (const HttpRequestHandle::Registration& row : HttpRequestHandle::Registry()) {
        const std::string server = row.server;
        qeltest::LoopbackServer& target = server == HttpRequestHandle::kChatServer      ? chat
                                          : server == HttpRequestHandle::kAccountServer ? account
                                                                                        : game;
        const std::string action = row.action;
        target.On(action, [this, action](const json& r) { return Answer(action, r); });
    }
}

json DevPlayer::Answer(std::string_view action, const json& request) {
    const json r = request.is_object() ? request : json::object();
    std::lock_guard lock(m_mutex);
    if (action == "userHandler.loadConfigs") return LoadConfigs(r);
    m_store->Begin();
    try {
        json reply = action.starts_with("baHandler.") ? Account(action, r) : Play(action, r);
        // A refusal changes nothing: only an answered request's changes are kept.
        if (reply.value("code", "") == "0")
            m_store->Commit();
        else
            m_store->Rollback();
        return reply;
    } catch (...) {
        m_store->Rollback();
        throw;
    }
}

int DevPlayer::PlayerCount() {
    std::lock_guard lock(m_mutex);
    return m_store->PlayerCount();
}

std::optional<LoopbackPlayer::State> DevPlayer::StoredPlayer(const std::string& userId) {
    std::lock_guard lock(m_mutex);
    return Load(userId);
}

bool DevPlayer::EditPlayer(const std::string& userId, const std::function<void(State&)>& change) {
    std::lock_guard lock(m_mutex);
    std::optional<State> stored = Load(userId);
    if (!stored) return false;
    change(*stored);
    Save(userId, std::move(*stored));
    return true;
}

std::optional<LoopbackPlayer::State> DevPlayer::Load(const std::string& userId) {
    const std::optional<std::string> text = m_store->Player(userId);
    if (!text) return std::nullopt;
    const json parsed = json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) throw std::runtime_error("the record of " + userId + " is not JSON");
    return LoopbackPlayer::FromJson(parsed);
}

void DevPlayer::Save(const std::string& userId, State s) {
    // What the store derives from the other players is not part of the record.
    s.opponents.clear();
    s.globalRanks.clear();
    s.localRanks.clear();
    s.tops.clear();
    s.myRank.reset();
    s.myTop.reset();
    s.teamBlobs.clear();
    s.chat.clear();
    m_store->SavePlayer(userId, s.userName, s.arenaRank, LoopbackPlayer::ToJson(s).dump());
}

json DevPlayer::LoadConfigs(const json& request) const {
    // Every table whose version on the device differs from the server's comes back whole.
    json result = json::array();
    for (const auto& [name, content] : m_tables) {
        std::string version;
        if (auto it = request.find("versions"); it != request.end() && it->is_array())
            for (const json& entry : *it)
                if (entry.is_object() && Text(entry, "name") == name) version = Text(entry, "version");
        if (version != kTableVersion)
            result.push_back({{"name", name}, {"version", kTableVersion}, {"content", content}});
    }
    json reply = Ok();
    reply["result"] = std::move(result);
    return reply;
}

json DevPlayer::Account(std::string_view action, const json& r) {
    const std::string deviceId = Text(r, "deviceId"), email = Text(r, "email"),
                      password = Text(r, "password");
    const auto answer = [](const std::string& tid) {
        json reply = Ok();
        reply["tid"] = tid;
        return reply;
    };
    if (action == "baHandler.deviceLogin") {
        if (deviceId.empty()) return Code("noUser");
        std::optional<DevStore::Account> account = m_store->AccountByDevice(deviceId);
        const std::string tid = account ? account->tid : m_store->AddAccount(deviceId, "", "");
        Vouch(tid);
        // The accounts logged in on this device with their password come back with it.
        for (const std::string& other : m_passwordLogins[deviceId]) Vouch(other);
        json reply = answer(tid);
        reply["email"] = account ? account->email : "";
        // Passwords are kept only as hashes: the device account's is never handed out.
        reply["password"] = "";
        return reply;
    }
    if (action == "baHandler.register") {
        if (email.find('@') == std::string::npos || email.size() > 254) return Code("mcs_userNotExists");
        if (password.size() < 4 || password.size() > 10) return Code("mcs_invalidPassword");
        if (m_store->AccountByEmail(email)) return Code("mcs_userAlreadyRegistered");
        // The device's own account takes the login, so its progress stays; a device whose account
        // has one already gets a new account.
        const std::optional<DevStore::Account> device =
            deviceId.empty() ? std::nullopt : m_store->AccountByDevice(deviceId);
        std::string tid;
        if (device && device->email.empty()) {
            m_store->SetLogin(device->tid, email, HashPassword(password));
            tid = device->tid;
        } else {
            tid = m_store->AddAccount(device ? "" : deviceId, email, HashPassword(password));
        }
        Vouch(tid);
        if (!deviceId.empty()) m_passwordLogins[deviceId].insert(tid);
        return answer(tid);
    }
    if (action == "baHandler.userLogin") {
        const std::optional<DevStore::Account> account = m_store->AccountByEmail(email);
        if (!account) return Code("mcs_userNotExists");
        if (!CheckPassword(password, account->passwordHash)) return Code("mcs_invalidPassword");
        Vouch(account->tid);
        if (!deviceId.empty()) m_passwordLogins[deviceId].insert(account->tid);
        return answer(account->tid);
    }
    if (action == "baHandler.remindEmailPassword") {
        // The server keeps no password it could send; a known address is acknowledged.
        return m_store->AccountByEmail(email) ? Ok() : Code("mcs_userNotExists");
    }
    return Code("noItems");
}

json DevPlayer::Play(std::string_view action, const json& r) {
    // The server clock and the files need no player.
    if (action == "userHandler.getServerTime" || action == "userHandler.loadFile") {
        State none;
        return m_player.AnswerFor(none, action, r);
    }
    // Reads of the arena that name another player (or nobody) are answered from the boards alone.
    if (action == "userHandler.loadPvpProfile" || action == "userHandler.getPvpData" ||
        (IsArena(action) && !r.contains("userId"))) {
        State view;
        view.arenaRank = m_store->PlayerCount() + kArenaSlots + 1;
        FillArena(view, "", true);
        return m_player.AnswerFor(view, action, r);
    }
    std::string userId = Text(r, "userId");
    // Some messages name the player by the device it plays on: the account bound to that device.
    if (NamesDevice(action) && !userId.empty() && !m_store->Player(userId))
        if (std::optional<DevStore::Account> account = m_store->AccountByDevice(userId))
            userId = account->tid;
    std::optional<State> stored = Load(userId);
    const bool session = action == "userHandler.loadProfile" || action == "userHandler.createUser";
    if (!stored) {
        // A game server that does not know the account says so at its first profile load; the client
        // then creates the player, and only for an account the account server issued.
        if (action != "userHandler.createUser" || userId.empty() || !m_store->AccountById(userId))
            return Code("noUser");
        stored = NewPlayer(m_tables, m_rules);
        stored->arenaRank = m_store->PlayerCount() + 1;
    }
    State& s = *stored;
    // Every request for an account holds its current login code. Only a session start the account
    // server just vouched for takes a new one; the device that held the old code is then told it was
    // logged in elsewhere. Whoever holds neither is told the same, and nothing changes.
    const bool current = r.contains("loginCode") && s.loginCode != "0" && Text(r, "loginCode") == s.loginCode;
    if (!current) {
        if (!session || !TakeVouch(userId)) return Code("kickedOff");
        s.loginCode = RandomCode(12);
    }
    const bool started = !current;
    // A new day gives the day's arena battles again and opens the daily quests, to be done and claimed
    // once more.
    const std::int64_t day = Now() / 86400;
    if (s.day != day) {
        s.day = day;
        s.pvpTimes = 5;
        for (auto& quest : s.quests)
            if (quest.daily) {
                quest.process = 0;
                quest.state = 0;
            }
    }
    // A session started is the day's login, whether or not the login report, sent beside the player's
    // creation, already holds the new code.
    if (started)
        for (auto& quest : s.quests)
            if (quest.daily) quest.process = quest.maxProcess;
    if (action == "userHandler.createUserName" && m_store->NameTaken(Text(r, "userName"), userId))
        return Code("userNameExist");

    if (action == "messageHandler.chat" && Text(r, "message").size() > kMaxChatBytes) return Code("noItems");
    if (IsOlderStart(action, r)) return Code("noPvpTime");
    if (IsChat(action))
        for (const std::string& line : m_store->ChatLines(kChatLines))
            s.chat.push_back(LoopbackPlayer::ChatLineFromJson(json::parse(line)));
    const int rankBefore = s.arenaRank;
    if (IsArena(action)) FillArena(s, userId, false);

    const std::size_t chatBefore = s.chat.size();
    const std::int64_t lastChat = s.chat.empty() ? 0 : s.chat.back().time;
    json reply = m_player.AnswerFor(s, action, r);
    if (reply.value("code", "") != "0") return reply;

    if (action == "messageHandler.chat" && !s.chat.empty() &&
        (s.chat.size() > chatBefore || s.chat.back().time != lastChat))
        m_store->AddChatLine(LoopbackPlayer::ChatLineJson(s.chat.back()).dump(), 200);
    if (IsArena(action)) AfterArena(action, s, userId, rankBefore, Text(r, "userId"));
    Save(userId, std::move(s));
    return reply;
}

void DevPlayer::Vouch(const std::string& userId) { m_vouched[userId] = Now() + kSessionGrantSeconds; }

bool DevPlayer::TakeVouch(const std::string& userId) {
    const auto it = m_vouched.find(userId);
    if (it == m_vouched.end()) return false;
    const bool fresh = it->second >= Now();
    m_vouched.erase(it);
    return fresh;
}

void DevPlayer::FillArena(State& s, const std::string& userId, bool everyone) {
    s.opponents.clear();
    std::vector<LoopbackPlayer::Opponent> players;
    std::vector<int> wins;
    for (const auto& [id, text] : m_store->OtherPlayers(userId, 200)) {
        const State other = LoopbackPlayer::FromJson(json::parse(text));
        players.push_back(AsOpponent(id, other));
        wins.push_back(other.pvpWin);
    }
    // The nearest ranks above first, then those below; generated rivals fill the slots left.
    std::vector<LoopbackPlayer::Opponent> near = players;
    std::stable_sort(near.begin(), near.end(), [&](const auto& a, const auto& b) {
        const bool aAbove = a.rank < s.arenaRank, bAbove = b.rank < s.arenaRank;
        if (aAbove != bAbove) return aAbove;
        return std::abs(a.rank - s.arenaRank) < std::abs(b.rank - s.arenaRank);
    });
    for (const auto& o : near)
        if (everyone || static_cast<int>(s.opponents.size()) < kArenaSlots) s.opponents.push_back(o);
    const int stored = static_cast<int>(players.size()) + 1;
    for (int i = 0; i < kArenaSlots && (everyone || static_cast<int>(s.opponents.size()) < kArenaSlots);
         ++i) {
        State rival = ArenaRival(m_tables, m_rules, s, i);
        rival.userName = "Rival " + std::to_string(i + 1);
        rival.arenaRank = stored + 1 + i;
        s.opponents.push_back(AsOpponent("rival-" + std::to_string(i + 1), rival));
    }
    // The boards: every stored player by rank, this one included.
    LoopbackPlayer::Opponent me = AsOpponent(userId, s);
    if (!userId.empty()) {
        players.push_back(me);
        wins.push_back(s.pvpWin);
    }
    std::vector<std::size_t> order(players.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](auto a, auto b) { return players[a].rank < players[b].rank; });
    s.globalRanks.clear();
    for (std::size_t i = 0; i < order.size() && i < 20; ++i)
        s.globalRanks.push_back(AsRow(players[order[i]], wins[order[i]]));
    s.localRanks = s.globalRanks;
    s.tops = s.globalRanks;
    s.myRank = AsRow(me, s.pvpWin);
    s.myTop = s.myRank;
    s.arenaReward = AsRow(me, 0).rewardHonor;
    s.teamBlobs.clear();
    for (auto& [id, data] : m_store->TeamBlobs()) s.teamBlobs[id] = data;
}

void DevPlayer::AfterArena(std::string_view action, State& s, const std::string& userId, int rankBefore,
                           const std::string& sentId) {
    // The blob is kept under the account, whichever id the message named the player by.
    if (action == "userHandler.initPvp" || action == "userHandler.uploadPvp")
        m_store->SetTeamBlob(userId, s.teamBlobs[sentId]);
    // A won challenge takes the rival's rank; the rival takes the one it lost to.
    if (action == "userHandler.endPvp" && s.arenaRank != rankBefore) {
        // Only a rank among the opponents offered can be won.
        if (std::none_of(s.opponents.begin(), s.opponents.end(),
                         [&](const LoopbackPlayer::Opponent& o) { return o.rank == s.arenaRank; })) {
            s.arenaRank = rankBefore;
            return;
        }
        if (const auto holder = m_store->PlayerAtRank(s.arenaRank); holder && *holder != userId) {
            if (std::optional<State> rival = Load(*holder)) {
                rival->arenaRank = rankBefore;
                Save(*holder, std::move(*rival));
            }
        } else if (!holder && s.arenaRank > m_store->PlayerCount()) {
            s.arenaRank = rankBefore;  // a generated rival's rank is no place on the board
        }
    }
}

std::string DevPlayer::VersionFile(const qeltest::LoopbackServer& game, const qeltest::LoopbackServer& chat,
                                   const qeltest::LoopbackServer& account) {
    const std::string host = game.Host();
    const std::string servers = "<ServerInfo DomainName=\"" + host + "\" AccountDomainNameAndPort=\"" +
                                account.HostAndPort() + "\" ChatDomainNameAndPort=\"" + chat.HostAndPort() +
                                "\" ReserveIP=\"" + host + "\" Port=\"" + std::to_string(game.Port()) +
                                "\"/>";
    return "<Version>\n  <AppVersion Value=\"1.11\"/>\n  <Server>" + servers + "</Server>\n  <TestServer>" +
           servers +
           "</TestServer>\n  <OtherInformation><NoticeInfo Content=\"Welcome to the development server.\"/>"
           "</OtherInformation>\n</Version>\n";
}

std::string DevPlayer::AdvertConfig() {
    return R"({"adsType": 1, "useRewardChinaAndroid": 0, "useRewardGlobalAndroid": 0, "admobTestDeviceIds": ""})";
}

}  // namespace qeldev

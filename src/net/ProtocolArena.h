#pragma once
// The arena messages: the opponent list with the player's rank and reward, an opponent's squad for the
// detail view, the start of an arena battle (the opponent's battle squad), the rank and contest boards;
// and the older arena family, of which only the battle end is sent, two of whose messages carry the
// player's squad as the arena team blob. The newer ones send integers as decimal text, the older ones as
// JSON integers.
#include <string>

#include "net/Protocol.h"

namespace VornQel {

class TeamData;

// The arena team blob: a squad record as JSON, packed (zlib, Base64, then the transport key's cipher).
class ArenaTeamBlob {
public:
    static std::string Write(const TeamData& team);
    // Unpacks and parses the blob; throws ProtocolError when it does not unpack or parse.
    static nlohmann::json Unpack(const std::string& blob);
    // The blob's squad level, experience and heroes into the team: site i of every non-null
    // "teamSitesData" element gets a new hero. Throws ProtocolError on a member missing or of a wrong kind.
    static void Read(const nlohmann::json& blob, TeamData& team);
};

class ProtocolArenaSearchPVPUsers : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolArenaLoadProfile : public Protocol {
public:
    std::string _uuid;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

// Fills the selected opponent's squad for the battle; at most five heroes, from site 0 on.
class ProtocolArenaStartPVP : public Protocol {
public:
    int _rank = 0;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

// "global" fills the global board, any other language word the local one; the player's own row is set
// only once the whole reply has been read.
class ProtocolArenaGetRankList : public Protocol {
public:
    std::string _language;
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolArenaGetTopList : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

// ---- The older family ----

class ProtocolPVPInit : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolPVPUpload : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolPVPSearchUsers : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolPVPGetData : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolPVPGetInfo : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

// Nothing sends it; a success reads as -1, as it always has.
class ProtocolPVPBattleStart : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

// Sent by the battle controller at the end of an arena battle, without a callback.
class ProtocolPVPBattleEnd : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

class ProtocolPVPGetTops : public Protocol {
public:
    std::string GetRequest() override;
    int GetResponse(const std::string& text) override;
};

}  // namespace VornQel

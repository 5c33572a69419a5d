#pragma once
// What every stand-in service works with: a request as the HTTP layer
// received it, a reply, the shared settings and the database.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/platform/Json.h"
#include "standin/ServicesDb.h"

namespace standin {

struct Request {
    std::string method = "POST";
    std::string path;
    std::map<std::string, std::string> params;  // query members
    std::string body;
};

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json;charset=utf-8";

    static Reply Of(const eng::Json& value) {
        return {200, value.dump(), "application/json;charset=utf-8"};
    }
    static Reply NotFound() { return {404, "{\"msg\":\"not found\"}"}; }
    static Reply WrongMethod() { return {405, "{\"msg\":\"method not allowed\"}"}; }
};

struct ServicesConfig {
    std::string dataDir;
    std::string accessKey;                // the content check's "ak"
    std::string remoteConfigFile;         // published as the remote config
    std::string seedFile;                 // mails and redeem codes for a new database
    std::string playerSeedFile;           // what each new player finds (PlayerSeed.h)
    std::string province = "广东省";      // what the IP lookup answers
    bool seedRankedPlayers = false;       // fill the boards with players of every province
    std::function<int64_t()> nowLocalMs;  // local wall clock; the real one when empty
};

struct ServiceContext {
    ServicesDb& db;
    const ServicesConfig& config;
    int64_t Now() const;
};

}  // namespace standin

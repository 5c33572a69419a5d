/*
 * Opens the services in process and turns short helper calls into requests and parsed replies. A
 * test changes state through helpers such as Login, Pass or Profile, moves time by changing now,
 * and calls Reopen to act out a restart. The data folder and the clock belong to the fixture, not
 * to the services, so both carry over from one opening to the next. Game-server bodies are
 * percent-encoded on the way in, while Raw sends plain JSON.
 */
#pragma once
// The stand-in services on a temporary data folder with a fixed clock, and
// helpers that send bodies the way the game's client does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/Clock.h"
#include "engine/platform/Json.h"
#include "engine/platform/TestTempDir.h"
#include "engine/platform/UrlEncoding.h"
#include "standin/Services.h"

class ServicesTest : public ::testing::Test {
  protected:
    static constexpr const char* kAccessKey = "ak1234567890123456789012345678";
    // Declared before services, so it is destroyed after them: the services are closed while their
    // folder object still exists.
    TestTempDir dir;
    // Wednesday 2025-06-04 12:00 local.
    int64_t now = eng::FromLocalDateTime({2025, 6, 4, 12, 0, 0, 0});
    std::unique_ptr<standin::Services> services;
    bool seedRankedPlayers = false;  // set before Reopen()
    std::string playerSeedFile;      // none: new players get nothing of their own

    void SetUp() override { Reopen(); }

    void Reopen() {
        // Closes the old instance before the new one opens on the same folder. Without this, both
        // would be alive until the assignment below.
        services.reset();
        standin::ServicesConfig config;
        config.dataDir = dir.File("services");
        config.accessKey = kAccessKey;
        config.remoteConfigFile = LUMORO_SOURCE_DIR "/standin/remote_config.json";
        config.seedFile = LUMORO_SOURCE_DIR "/standin/seed.json";
        config.playerSeedFile = playerSeedFile;
        // Reads now at each call through this, so a test can move time without reopening.
        config.nowLocalMs = [this] { return now; };
        config.seedRankedPlayers = seedRankedPlayers;
        std::string error;
        services = standin::Services::Open(config, &error);
        // On failure this leaves Reopen only; a test body that called it runs on with services
        // null.
        ASSERT_TRUE(services) << error;
    }

    // A game-server call: member-ordered JSON, percent-encoded.
    eng::Json Game(const std::string& path, const eng::Json& body) {
        return GameRaw(path, eng::UrlEncodeBody(eng::JsonWrite(body)));
    }
    // Takes the body bytes as they are, for bodies that the encoder in Game would not produce.
    eng::Json GameRaw(const std::string& path, const std::string& bytes) {
        return Parse(services->Handle({"POST", "/game/" + path, {}, bytes}));
    }
    // A raw JSON post to an outside service.
    eng::Json Raw(const std::string& path, const eng::Json& body) {
        return Parse(services->Handle({"POST", path, {}, eng::JsonWrite(body)}));
    }
    // A wrong status or a body that is not JSON is reported without stopping the test. With
    // exceptions off, a bad body yields a discarded value instead of a throw.
    static eng::Json Parse(const standin::Reply& reply) {
        EXPECT_EQ(reply.status, 200) << reply.body;
        auto j = eng::Json::parse(reply.body, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << reply.body;
        return j;
    }

    static eng::Json Player(const std::string& openId) {
        eng::Json j;
        j["openid"] = openId;
        j["platform"] = "aw679";
        return j;
    }
    eng::Json Login(const std::string& openId) {
        eng::Json j;
        j["code"] = "";
        j["openid"] = openId;
        j["platform"] = "aw679";
        return Game("login", j);
    }
    eng::Json Upload(const std::string& openId, int version, const std::string& save, int score) {
        eng::Json j;
        j["dataVersion"] = version;
        j["openid"] = openId;
        j["platform"] = "aw679";
        j["gameData"] = save;
        j["score"] = score;
        return Game("upload", j);
    }
    eng::Json Pass(const std::string& openId, int score) {
        eng::Json j;
        j["openid"] = openId;
        j["score"] = score;
        j["platform"] = "aw679";
        // The level is derived from the score: a score of 100 is sent as level 99.
        j["levelInfo"]["level"] = score - 1;
        j["levelInfo"]["step"] = 12;
        return Game("pass", j);
    }
    eng::Json Profile(const std::string& openId, const std::string& province, int icon = 1) {
        eng::Json j = Player(openId);
        j["province"] = province;
        j["addData"] = eng::JsonWrite(eng::Json{{"headIconId", icon}, {"headBorderId", 2}});
        return Game("wxuser", j);
    }
    // The path picks the period (rank for this week, rankHistory for last week) and kind picks the
    // score to rank by, week or score. For the national board, pass kWholeCountry as the province.
    eng::Json Rank(const std::string& path, const std::string& openId, const std::string& kind,
                   const std::string& province) {
        eng::Json j;
        j["openid"] = openId;
        j["rank"] = kind;
        j["platform"] = "aw679";
        j["province"] = province;
        return Game(path, j);
    }
};

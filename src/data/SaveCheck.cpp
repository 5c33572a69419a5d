/*
 * Judges a save text in stages, from JSON syntax through required keys and typed parsing to the
 * values, and the first failure ends the reading with its reason in why.
 */
#include "data/SaveCheck.h"

#include <exception>

#include "core/JsonRecord.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"
#include "engine/platform/Json.h"

SaveReading ReadPlayerSave(const std::string& text) {
    SaveReading out;
    if (text.empty()) {
        out.why = "the save is empty";
        return out;
    }
    const eng::JsonReader r = eng::JsonReader::Parse(text);
    if (!r.ok()) {
        out.why = r.error();
        return out;
    }
    // Tested on the raw JSON, because the parsed record's defaults could hide an absent key.
    if (!r.IsObject() || !r.Has("level") || !r.Has("userItemInfo")) {
        out.why = "the save names no level or wallet";
        return out;
    }
    try {
        out.record = jsonrec::Parse<::GameData>(text);
    } catch (const std::exception& e) {
        out.why = e.what();
        return out;
    }
    const ::GameData& d = out.record;
    // Level and coins are unmasked before the range tests, each by its own flag, since a masked
    // number says nothing about its sign.
    const int level = d.levelEncode ? d.level ^ DataMgr::levelSecret : d.level;
    const UserItemInfo& u = d.userItemInfo;
    const int coins = u.coinEncode ? u.coins ^ UserItemMgr::coinSecret : u.coins;
    if (level <= 0) {
        out.why = "the save holds level " + std::to_string(level);
        return out;
    }
    if (coins < 0) {
        out.why = "the save holds " + std::to_string(coins) + " coins";
        return out;
    }
    out.readable = true;
    return out;
}

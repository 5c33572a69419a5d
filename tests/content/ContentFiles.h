#pragma once
// Read-only access to the shipped content folder, resolving keys the way the
// asset catalog does, so the checks see exactly the files the game would load.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace content {

using Json = nlohmann::json;

std::filesystem::path Root();

// content/<key> when that file exists, else content/<key> + the first existing of the
// catalog's extensions; a key ending ".png" also finds the ".svg" of the same stem.
std::optional<std::filesystem::path> ResolveKey(std::string_view key);

// Parses the text asset behind a key ("maingame/cfgs/level_data"); throws with the key
// in the message when it is missing or not JSON.
Json LoadJson(std::string_view key);

// Every reward list of the config tables, with a label naming where it sits
// ("iap_item 7001", "block_pass 12 vipRewards").
void ForEachRewardList(
    const std::function<void(const std::string& where, const Json& list)>& visit);

// "{0}" in a key family replaced by the decimal id.
std::string KeyOf(std::string_view family, int id);

}  // namespace content

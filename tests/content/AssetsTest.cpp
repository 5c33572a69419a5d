// Keys the code asks the catalog for, and the text assets the dialogs read, must
// resolve to real files of the right kind.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "content/ContentFiles.h"

namespace {

using content::Json;
using content::LoadJson;

// Each value must be a plain string because EveryAliasPointsAtAFile calls get<std::string>() on
// it, which throws for any other JSON type. The asserts stop at the first bad table, so a failure
// in resQueue leaves resManual unchecked.
TEST(ContentAssets, AliasTablesAreFlatObjectsOfKeys) {
    for (const char* table : {"maingame/cfgs/resQueue", "maingame/cfgs/resManual"}) {
        SCOPED_TRACE(table);
        Json aliases;
        ASSERT_NO_THROW(aliases = LoadJson(table));
        ASSERT_TRUE(aliases.is_object());
        for (const auto& [alias, key] : aliases.items()) {
            ASSERT_TRUE(key.is_string()) << alias;
        }
    }
}

TEST(ContentAssets, AgreementTextsAreArraysOfParagraphs) {
    for (const char* text : {"maingame/cfgs/vek_yinsi", "maingame/cfgs/vek_userAgreement"}) {
        SCOPED_TRACE(text);
        Json paragraphs;
        ASSERT_NO_THROW(paragraphs = LoadJson(text));
        ASSERT_TRUE(paragraphs.is_array());
        EXPECT_GE(paragraphs.size(), 3u);
        for (const Json& p : paragraphs) {
            // This has to be an assert: get<std::string>() on the next line throws for a value
            // that is not a string.
            ASSERT_TRUE(p.is_string());
            EXPECT_FALSE(p.get<std::string>().empty());
        }
    }
}

}  // namespace

namespace {

// The defaults describe a file that fails the checks. The length is worked out for two bytes per
// sample, so it means something only when pcm16Mono is true.
struct WavInfo {
    bool pcm16Mono = false;
    int sampleRate = 0;
    double seconds = 0.0;
};

// Reads a little-endian number by starting at the highest byte and shifting down to p[0]. The
// bytes 44 AC 00 00 give 0xAC44, which is 44100. Four bytes is the most a uint32_t can hold.
uint32_t Le(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Accepts only the plain 44-byte layout, with the format chunk at offset 12 and the data chunk at
// 36. A valid WAV with another chunk between them, such as a LIST, comes back as nullopt, the same
// as a file that is too short or cannot be opened.
std::optional<WavInfo> ReadWavHeader(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[44] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return std::nullopt;
    if (std::memcmp(h, "RIFF", 4) != 0 || std::memcmp(h + 8, "WAVEfmt ", 8) != 0 ||
        std::memcmp(h + 36, "data", 4) != 0) {
        return std::nullopt;
    }
    WavInfo info;
    // Offset 20 holds the format tag, where 1 is PCM, offset 22 the channel count and offset 34
    // the bits per sample.
    info.pcm16Mono = Le(h + 20, 2) == 1 && Le(h + 22, 2) == 1 && Le(h + 34, 2) == 16;
    info.sampleRate = static_cast<int>(Le(h + 24, 4));
    // Data bytes / 2 gives samples: 88200 bytes at 44100 Hz are 44100 samples, or 1.0 second. With
    // a rate of zero the length stays 0.0, which fails both duration checks.
    if (info.sampleRate > 0) info.seconds = Le(h + 40, 4) / 2.0 / info.sampleRate;
    return info;
}

// The music and every effect the sound manager holds a reference to.
const char* const kSoundKeys[] = {
    "sounds/fx_BgmGame",     "sounds/fx_ButtonClick", "sounds/fx_FrozenBroken",
    "sounds/fx_FrozenTimer", "sounds/fx_Scissors",    "sounds/fx_Vacuum",
    "sounds/fx_Boom",        "sounds/fx_BoxUp",       "sounds/fx_BoxDown",
    "sounds/fx_BoxBroken",   "sounds/fx_LinkBroken",  "sounds/fx_DoorMove",
    "sounds/fx_BuySuccess",  "sounds/fx_Key",         "sounds/fx_Hammer",
    "sounds/fx_MissileBoom", "sounds/fx_MissileFly",  "sounds/fx_Win",
    "sounds/fx_Fail",        "sounds/fx_GetCoin",     "sounds/fx_WoodBroken",
};

TEST(ContentAssets, EverySoundIsAShortPcmWav) {
    for (const char* key : kSoundKeys) {
        SCOPED_TRACE(key);
        const auto path = content::ResolveKey(key);
        ASSERT_TRUE(path.has_value());
        // ResolveKey tries .json, .svg and .png before .wav, so a file of the same stem and
        // another kind would be found first. This check exposes it.
        EXPECT_EQ(path->extension(), ".wav");
        const auto wav = ReadWavHeader(*path);
        ASSERT_TRUE(wav.has_value()) << "not a plain PCM WAV";
        EXPECT_TRUE(wav->pcm16Mono);
        EXPECT_GE(wav->sampleRate, 22050);
        const bool music = std::string_view(key) == "sounds/fx_BgmGame";
        if (music) {
            EXPECT_GE(wav->seconds, 8.0) << "a loop long enough not to nag";
        } else {
            // Effects must be longer than 0.03 s and may last exactly 3.0 s. Only the music key
            // takes the other branch.
            EXPECT_TRUE(wav->seconds > 0.03 && wav->seconds <= 3.0) << wav->seconds;
        }
    }
}

}  // namespace

namespace {

// Picture families the code asks for by full asset address.
constexpr const char* kHeadIconKey = "Assets/Res/textures_remote/headIcon/tx{0}.png";
constexpr const char* kHeadBorderKey = "Assets/Res/textures_remote/headBorder/txk_{0}.png";
constexpr const char* kBgThumbKey = "Assets/Res/textures_remote/bg_thumbs/thumb_{0}.png";

// The reward icons of the sprite manager, by reward id.
const std::pair<int, const char*> kRewardIcons[] = {
    {1000, "sprites/icons/coin"},
    {2000, "sprites/icons/power"},
    {2001, "sprites/icons/infinite_power"},
    {3001, "sprites/icons/prop_frozen_time"},
    {3002, "sprites/icons/prop_bomb"},
    {3003, "sprites/icons/prop_hammer"},
    {3004, "sprites/icons/prop_vacuum"},
    {3005, "sprites/icons/prop_sandglass"},
    {3006, "sprites/icons/infinite_sandglass"},
    {3007, "sprites/icons/prop_flying_thunder"},
    {3008, "sprites/icons/infinite_flying_thunder"},
    {4000, "sprites/icons/power_limit"},
    {4001, "sprites/icons/badge"},
    {6000, "sprites/icons/ignore_video_card"},
};

// Judges a file by its contents as well as its extension. An SVG needs both "<svg" and "viewBox"
// within its first 256 bytes, so a long comment ahead of the root element makes it fail.
bool IsSvgOrPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(256, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than 256 bytes puts the stream in a failed state, but gcount() still tells
    // how much arrived. Resizing drops the unused zero padding.
    head.resize(static_cast<size_t>(in.gcount()));
    if (path.extension() == ".png") return head.starts_with("\x89PNG");
    return path.extension() == ".svg" && head.find("<svg") != std::string::npos &&
           head.find("viewBox") != std::string::npos;
}

// An assert leaves only the function it stands in, so a missing file ends this helper while the
// calling test goes on to its next picture. The check on contents needs the path, hence the assert
// before it.
void ExpectPicture(const std::string& key) {
    const auto path = content::ResolveKey(key);
    ASSERT_TRUE(path.has_value()) << "no file for " << key;
    EXPECT_TRUE(IsSvgOrPng(*path)) << key;
}

TEST(ContentAssets, EveryAliasPointsAtAFile) {
    for (const char* table : {"maingame/cfgs/resQueue", "maingame/cfgs/resManual"}) {
        // The table needs a name of its own: items() only refers to the object it walks, so
        // calling it on a temporary would leave the loop with a dangling reference.
        const Json aliases = LoadJson(table);
        for (const auto& [alias, key] : aliases.items()) {
            EXPECT_TRUE(content::ResolveKey(key.get<std::string>()).has_value())
                << table << ": " << alias << " -> " << key;
        }
    }
}

// One id leads to two pictures: bgId 3 needs an alias "bg_3" in resManual that resolves to a
// picture, and also the thumbnail address ending in thumb_3.png. The alias is asserted first
// because at() would throw without it.
TEST(ContentAssets, EveryBackgroundHasItsAliasAndThumbnail) {
    const Json aliases = LoadJson("maingame/cfgs/resManual");
    for (const Json& bg : LoadJson("maingame/cfgs/home_bg")) {
        const int id = bg.at("bgId").get<int>();
        SCOPED_TRACE(id);
        const std::string alias = "bg_" + std::to_string(id);
        ASSERT_TRUE(aliases.contains(alias)) << alias;
        ExpectPicture(aliases.at(alias).get<std::string>());
        ExpectPicture(content::KeyOf(kBgThumbKey, id));
    }
}

// The ids come from the config, so adding an avatar with id 5 also requires tx5.png, and a frame
// with id 5 requires txk_5.png. An .svg of the same stem satisfies either address.
TEST(ContentAssets, EveryAvatarAndFrameOfTheCatalogueHasAPicture) {
    const Json heads = LoadJson("maingame/cfgs/head_config");
    for (const Json& item : heads.at("headIconList")) {
        ExpectPicture(content::KeyOf(kHeadIconKey, item.at("id").get<int>()));
    }
    for (const Json& item : heads.at("headBorderList")) {
        ExpectPicture(content::KeyOf(kHeadBorderKey, item.at("id").get<int>()));
    }
}

TEST(ContentAssets, EveryRewardIconExists) {
    for (const auto& [rewardId, key] : kRewardIcons) {
        SCOPED_TRACE(rewardId);
        ExpectPicture(key);
    }
}

}  // namespace

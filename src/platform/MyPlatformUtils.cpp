/*
 * Implements the platform services the game calls: stored settings, rewarded video, sharing and
 * event reporting. Settings go straight to the current key-value store, with bool and long
 * converted to types it holds. Video and reporting work through functions installed from outside,
 * kept in file-level variables together with the playing flag. Without a player a video counts as
 * watched, and without a sink events are dropped.
 */
#include "platform/MyPlatformUtils.h"

#include <charconv>

#include "core/MyLog.h"
#include "core/MyUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "platform/KDParam.h"

namespace {
// Fetched on every call and not cached, so a change of the current store takes effect at once.
eng::KeyValueStore& Store() {
    return eng::KeyValueStore::Current();
}
MyPlatformUtils::ReportSink gSink;

// The call name travels with the event so that one sink can tell the four report functions apart.
void Report(const char* call, const std::string& key, const std::string& value) {
    if (gSink) gSink({call, key, value});
}
}  // namespace

// Takes 9.25% of the screen height and converts it to units of a 720-wide layout. A 1080 x 2400
// screen gives 222 / 1.5 = 148.
float MyPlatformUtils::GetExitBottomDistanceTop() {
    return static_cast<float>(MyUtils::ScreenHeight()) * 0.0925f /
           (static_cast<float>(MyUtils::ScreenWidth()) / 720.0f);
}

void MyPlatformUtils::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}
int MyPlatformUtils::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void MyPlatformUtils::SetBool(const std::string& key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}
bool MyPlatformUtils::GetBool(const std::string& key, bool defaultValue) {
    // Any nonzero stored int reads as true, not just the 1 that SetBool writes.
    return Store().GetInt(key, defaultValue ? 1 : 0) != 0;
}

void MyPlatformUtils::SetLong(const std::string& key, int64_t value) {
    // Kept as text because the store is used here with int, float and string only, and an int
    // could not hold every 64-bit value.
    Store().SetString(key, std::to_string(value));
}
int64_t MyPlatformUtils::GetLong(const std::string& key, int64_t defaultValue) {
    if (!Store().HasKey(key)) return defaultValue;
    const std::string text = Store().GetString(key, "");
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be consumed: "12a" stops at the "a" and is refused, as are an empty text
    // and a number beyond 64 bits. A leading minus is accepted.
    if (text.empty() || ec != std::errc() || ptr != end) {
        // A damaged entry must not take the game down; it reads as never written.
        MyLog::Error("===>GetLong key:" + key + " is not a decimal number: " + text);
        return defaultValue;
    }
    return value;
}

void MyPlatformUtils::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
std::string MyPlatformUtils::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}

void MyPlatformUtils::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}
float MyPlatformUtils::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

bool MyPlatformUtils::HasKey(const std::string& key) {
    return Store().HasKey(key);
}

void MyPlatformUtils::ClearKey(const std::string& key) {
    Store().DeleteKey(key);
}

namespace {
MyPlatformUtils::VideoPlayer gVideoPlayer;
bool gVideoPlaying = false;
}  // namespace

void MyPlatformUtils::SetVideoPlayer(VideoPlayer player) {
    gVideoPlayer = std::move(player);
    // A replaced player may never answer for its video, so the flag starts afresh.
    gVideoPlaying = false;
}

bool MyPlatformUtils::IsVideoPlaying() {
    return gVideoPlaying;
}

void MyPlatformUtils::PlayVideo(const KDParam&, const std::function<void()>& successCallback) {
    if (!gVideoPlayer) {
        if (successCallback) successCallback();
        return;
    }
    // Set before the player is called, since the player may answer within the call; set
    // afterwards, the flag would then stay true.
    gVideoPlaying = true;
    // The success callback is captured by copy because the answer can come after PlayVideo has
    // returned and the caller's reference is gone.
    gVideoPlayer([successCallback](bool watched) {
        // Cleared before the callback, so code run by it sees no video playing and may start the
        // next one. An unfinished video clears the flag too but gives no callback.
        gVideoPlaying = false;
        if (watched && successCallback) successCallback();
    });
}

void MyPlatformUtils::Share(const KDParam&, const std::function<void()>& successCallback) {
    if (successCallback) successCallback();
}

// Answers true within the call itself, so callers must be ready for the callback before this
// returns.
void MyPlatformUtils::CheckAddToMyApp(const std::function<void(bool)>& callback) {
    if (callback) callback(true);
}

void MyPlatformUtils::CheckIsJoinClub(const std::function<void(bool)>& callback) {
    if (callback) callback(true);
}

void MyPlatformUtils::InitSubscribeInfo(std::map<std::string, SubscribeInfo>&,
                                        const std::function<void()>& callback) {
    if (callback) callback();
}

void MyPlatformUtils::SetReportSink(ReportSink sink) {
    gSink = std::move(sink);
}
void MyPlatformUtils::KDReport1(const std::string& key) {
    Report("KDReport1", key, "");
}
void MyPlatformUtils::KDReport2(const std::string& key, const std::string& value) {
    Report("KDReport2", key, value);
}
void MyPlatformUtils::UMReport1(const std::string& key) {
    Report("UMReport1", key, "");
}
void MyPlatformUtils::UMReport2(const std::string& key, const std::string& value) {
    Report("UMReport2", key, value);
}

void MyPlatformUtils::WXInfo(const std::string& text) {
    MyLog::Info(text);
}

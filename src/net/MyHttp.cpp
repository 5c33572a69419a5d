/*
 * Sends the game's web requests as routines that wait, without blocking, for a reply and then hand
 * it to a callback. The public starters launch a routine on this component; the routine passes the
 * request to the current HttpTransport, sleeps until the shared Pending is marked done, and reads
 * the response from it. Text requests report failure to their callback, whereas a texture request
 * only logs it. Addresses and keys come from the settings, read at construction.
 */
#include "net/MyHttp.h"

#include <SDL.h>

#include "core/MyLog.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlEncoding.h"
#include "engine/render/Display.h"
#include "net/HttpText.h"
#include "net/HttpTransport.h"
#include "platform/GameSettings.h"
#include "platform/PlayerInfo.h"

namespace {

// A request in flight; shared with the transport's callback so a routine
// stopped with its owner leaves nothing dangling.
struct Pending {
    // Set after the response is stored, since the waiting routine reads the response as soon as
    // this is true.
    bool done = false;
    eng::HttpResponse response;
};

// The callback holds its own reference to the Pending, so a reply has somewhere to go even when
// the routine has been stopped.
std::shared_ptr<Pending> Send(eng::HttpRequest request) {
    auto pending = std::make_shared<Pending>();
    HttpTransport::Current().Send(std::move(request), [pending](const eng::HttpResponse& r) {
        pending->response = r;
        pending->done = true;
    });
    return pending;
}

eng::WaitAwaiter WaitFor(const std::shared_ptr<Pending>& pending) {
    // The condition captures the shared pointer by value and keeps the Pending alive while
    // waiting.
    return eng::WaitUntilStored([pending] { return pending->done; });
}

eng::HttpRequest WithJsonType(eng::HttpRequest request) {
    request.headers.push_back({"Content-Type", MyHttp::kJsonContentType});
    return request;
}

}  // namespace

MyHttp::MyHttp() {
    sInstance = this;
    InitPlatform();
}

MyHttp::~MyHttp() {
    // Clears the pointer only if it is this object's, so destroying an older instance doesn't
    // unhook a newer one.
    if (sInstance == this) sInstance = nullptr;
}

// Copies the settings into members; a setting changed afterwards has no effect until this runs
// again.
void MyHttp::InitPlatform() {
    const eng::Settings& s = eng::Settings::Instance();
    BaseServerUrl = s.Get(setting::kGameServerUrl);
    m_PartnerServerUrl = s.Get(setting::kPartnerServiceUrl);
    m_OnlineParamPath = s.Get(setting::kRemoteConfigUrl);
    m_ShareImageUrl = s.Get(setting::kShareMaterialUrl);
    m_ContentCheckHost = s.Get(setting::kContentCheckHost);
    m_IpLookupHost = s.Get(setting::kIpLookupHost);
    m_RedeemHost = s.Get(setting::kRedeemHost);
    kPlatformKey = s.Get(setting::kPlatformKey);
    kAK = s.Get(setting::kContentCheckKey);
}

std::string MyHttp::ServerUrl(std::string_view path) const {
    return HttpText::JoinUrl(BaseServerUrl, path);
}

// The fields that identify the player, for callers to add their own to. Built anew on each call,
// so it carries the current openid.
eng::Json MyHttp::PlayerBody() const {
    eng::Json body;
    body["openid"] = PlayerInfo::Get().openId();
    body["platform"] = kPlatformKey;
    return body;
}

// Parameters are taken by value because the routine outlives the call that started it; references
// could dangle across the co_await.
eng::Routine MyHttp::AsyncPost(std::string url, std::string jsonstr, TextCallback callback,
                               int timeOutSeconds) {
    // This variant encodes the body, while AsyncPost2 sends it as given. The url is copied, not
    // moved, since the failure log still needs it.
    eng::HttpRequest request = WithJsonType(
        eng::HttpRequest::Post(url, jsonstr.empty() ? std::string() : eng::UrlEncodeBody(jsonstr)));
    request.timeoutSeconds = timeOutSeconds;
    auto pending = Send(std::move(request));
    co_await WaitFor(pending);
    const eng::HttpResponse& r = pending->response;
    if (r.ok) {
        if (callback) callback(true, r.body);
    } else {
        MyLog::Info("请求" + url + " 失败! error:" + r.error);
        // A failure gives false and an empty text, never a partial body.
        if (callback) callback(false, "");
    }
}

eng::Routine MyHttp::AsyncPost2(std::string url, std::string jsonstr, TextCallback callback) {
    auto pending = Send(WithJsonType(eng::HttpRequest::Post(std::move(url), std::move(jsonstr))));
    co_await WaitFor(pending);
    const eng::HttpResponse& r = pending->response;
    // Unlike AsyncPost, it sets no time-out of its own and logs nothing on failure; the callback's
    // flag is the only sign.
    if (callback) callback(r.ok, r.ok ? r.body : std::string());
}

eng::Routine MyHttp::AsyncGet(std::string url, TextCallback callback) {
    auto pending = Send(WithJsonType(eng::HttpRequest::Get(std::move(url))));
    co_await WaitFor(pending);
    const eng::HttpResponse& r = pending->response;
    if (!r.ok) MyLog::Error(r.error);
    if (callback) callback(r.ok, r.ok ? r.body : std::string());
}

eng::Routine MyHttp::LoadRemoteTexture(std::string url, TextureCallback callback) {
    auto pending = Send(eng::HttpRequest::Get(std::move(url)));
    co_await WaitFor(pending);
    const eng::HttpResponse& r = pending->response;
    // Neither failure path calls the callback, so a caller that waits for a texture must cope with
    // hearing nothing.
    if (!r.ok) {
        MyLog::Error(r.error);
        co_return;
    }
    eng::SurfacePtr surface = r.DecodePicture();
    eng::Display* display = eng::Display::Main();
    eng::TexturePtr texture;
    // A texture belongs to a renderer, so without a display the picture can't be made, and this
    // ends in the same error as an undecodable reply.
    if (surface && display && display->renderer())
        texture = eng::Texture::FromSurface(display->renderer(), surface.get());
    if (!texture) {
        MyLog::Error("===>LoadRemoteTexture: the reply is no picture");
        co_return;
    }
    if (callback) callback(texture);
}

// The url reference needs to last only for this call, as the routine takes its own copy.
void MyHttp::GetAvatar(const std::string& url, TextureCallback callback) {
    StartRoutine(LoadRemoteTexture(url, std::move(callback)));
}

void MyHttp::Post(std::string url, std::string jsonData, TextCallback callback,
                  int timeOutSeconds) {
    // The routine runs on this component, and the caller gets no handle to it: the callback is the
    // only way back.
    StartRoutine(
        AsyncPost(std::move(url), std::move(jsonData), std::move(callback), timeOutSeconds));
}

void MyHttp::Post2(std::string url, std::string jsonData, TextCallback callback) {
    StartRoutine(AsyncPost2(std::move(url), std::move(jsonData), std::move(callback)));
}

void MyHttp::Get(std::string url, TextCallback callback) {
    StartRoutine(AsyncGet(std::move(url), std::move(callback)));
}

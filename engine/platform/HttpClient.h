#pragma once
// The HTTP client: libcurl's multi interface, pumped once a frame from the
// engine's input phase and while the engine idles between frames, so every
// callback runs on the main thread as soon as its request completed, in
// completion order.
//
// Only the caller's headers go out (no "Expect", "Accept" or form content
// type of curl's own); redirects are followed; TLS peers are verified; every
// request has a time-out in whole seconds, 0 meaning kDefaultTimeoutSeconds.
//
//   eng::HttpRequest req = eng::HttpRequest::Post(url, body);
//   req.headers.push_back({"Content-Type", "application/json;charset=utf-8"});
//   eng::HttpClient::Current().Send(req, [](const eng::HttpResponse& r) { ... });
//
// From a routine:
//   auto reply = eng::HttpClient::Current().Send(req);
//   co_await eng::WaitReply(reply);
//   if (reply->response().ok) ... reply->response().body ...
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Routine.h"

struct SDL_Surface;

namespace eng {

class Engine;

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    std::string body;  // POST bytes, sent as they are
    std::vector<std::pair<std::string, std::string>> headers;
    int timeoutSeconds = 0;  // whole seconds; 0: the client's default

    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body);
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct HttpResponse {
    bool ok = false;    // completed without transport error and with a status below 400
    long status = 0;    // the last HTTP status after redirects; 0 when none arrived
    std::string body;   // the reply's bytes (kept for error statuses too)
    std::string error;  // why it is not ok: curl's text or "HTTP <status>"

    const std::string& text() const { return body; }
    // The body decoded as a picture (PNG, JPEG, ...); null when it is none.
    SurfacePtr DecodePicture() const;
};

// A request's outcome for routines: done() turns true in the frame it completes.
class HttpReply {
  public:
    bool done() const { return done_; }
    const HttpResponse& response() const { return response_; }

  private:
    friend class HttpClient;
    bool done_ = false;
    HttpResponse response_;
};

class HttpClient {
  public:
    static constexpr int kDefaultTimeoutSeconds = 30;
    static constexpr int kMaxRedirects = 10;

    HttpClient();
    ~HttpClient();  // drops requests in flight without calling back
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    using Callback = std::function<void(const HttpResponse&)>;
    // Starts the request; the callback runs from a later Pump.
    void Send(HttpRequest request, Callback callback);
    std::shared_ptr<const HttpReply> Send(HttpRequest request);

    // Moves transfers on without blocking and runs finished callbacks.
    void Pump();
    // Waits up to maxWaitMs for network activity, then pumps (tests, headless).
    void Poll(int maxWaitMs);
    size_t inFlight() const;

    // Pumps this client in the engine's input phase and its settle pass
    // (until the client or that engine goes away), and moves transfers on
    // while the engine idles between frames.
    void AttachTo(Engine& engine);
    // Spends up to `seconds` moving transfers on as their sockets wake.
    void IdleFor(double seconds);

    // The game's client.
    static HttpClient& Current();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// co_await WaitReply(reply): resumes in the frame the reply arrived.
WaitAwaiter WaitReply(std::shared_ptr<const HttpReply> reply);

}  // namespace eng

#pragma once
// Where MyHttp's requests go. The game sends through the engine's HTTP
// client; tests put a scripted transport in its place so the login's
// time-outs and races can be driven frame by frame.
#include <functional>
#include <memory>

#include "engine/platform/HttpClient.h"

class HttpTransport {
  public:
    using Done = std::function<void(const eng::HttpResponse&)>;

    virtual ~HttpTransport() = default;
    // `done` runs once, on the main thread, in the frame the reply arrives.
    virtual void Send(eng::HttpRequest request, Done done) = 0;

    // The transport in use: the engine's client unless one was set.
    static HttpTransport& Current();
    static void SetCurrent(std::shared_ptr<HttpTransport> transport);
};

// Sends through eng::HttpClient::Current().
class EngineHttpTransport : public HttpTransport {
  public:
    void Send(eng::HttpRequest request, Done done) override;
};

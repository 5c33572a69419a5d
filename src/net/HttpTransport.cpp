/*
 * Holds the process-wide transport and creates the engine's one on first use.
 */
#include "net/HttpTransport.h"

namespace {
std::shared_ptr<HttpTransport>& Slot() {
    static std::shared_ptr<HttpTransport> transport;
    return transport;
}
}  // namespace

HttpTransport& HttpTransport::Current() {
    auto& slot = Slot();
    // Also runs after SetCurrent(nullptr), which thus brings the engine's transport back at the
    // next request.
    if (!slot) slot = std::make_shared<EngineHttpTransport>();
    return *slot;
}

void HttpTransport::SetCurrent(std::shared_ptr<HttpTransport> transport) {
    Slot() = std::move(transport);
}

void EngineHttpTransport::Send(eng::HttpRequest request, Done done) {
    eng::HttpClient::Current().Send(std::move(request), std::move(done));
}

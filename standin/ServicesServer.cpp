#include "standin/ServicesServer.h"

#include <httplib.h>

#include "engine/core/Log.h"

namespace standin {

namespace {
constexpr size_t kMaxBodyBytes = 8u << 20;
}

ServicesServer::ServicesServer(Services& services)
    : services_(services), server_(std::make_unique<httplib::Server>()) {
    server_->set_payload_max_length(kMaxBodyBytes);
    // A stop waits for idle keep-alive connections at most this long.
    server_->set_keep_alive_timeout(1);
    // A reply goes out at once: headers and body leave in two writes, and
    // with Nagle and delayed ACK the body waits tens of milliseconds for
    // the first write's ACK. (The library's default is compiled into the
    // shared cpp-httplib, so a compile definition here does not reach it.)
    server_->set_tcp_nodelay(true);
    auto serve = [this](const httplib::Request& req, httplib::Response& res) {
        Request r;
        r.method = req.method;
        r.path = req.path;
        for (const auto& [k, v] : req.params) r.params.emplace(k, v);
        r.body = req.body;
        Reply reply = services_.Handle(r);
        res.status = reply.status;
        res.set_content(reply.body, reply.contentType.c_str());
        // Bodies carry tokens and keys: the log names the path only.
        eng::Log::Info(req.method + " " + req.path + " " + std::to_string(reply.status));
    };
    server_->Get(".*", serve);
    server_->Post(".*", serve);
}

ServicesServer::~ServicesServer() {
    Stop();
}

int ServicesServer::Bind(int port) {
    if (port == 0) return server_->bind_to_any_port("127.0.0.1");
    return server_->bind_to_port("127.0.0.1", port) ? port : -1;
}

void ServicesServer::Run() {
    server_->listen_after_bind();
}
void ServicesServer::Stop() {
    server_->stop();
}
bool ServicesServer::running() const {
    return server_->is_running();
}

}  // namespace standin

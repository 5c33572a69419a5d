#pragma once
// An HTTP server on a free loopback port, serving from its own thread while
// the test lives. Routes are added before Start().
#include <httplib.h>

#include <string>
#include <thread>

class TestHttpServer {
  public:
    httplib::Server server;

    void Start() {
        // One request per connection: a client that outlives the server
        // holds no keep-alive connection that would delay its stop.
        server.set_keep_alive_max_count(1);
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        // A stop before the accept loop runs would be lost: wait for it.
        while (!server.is_running()) std::this_thread::yield();
    }
    ~TestHttpServer() {
        server.stop();
        if (thread_.joinable()) thread_.join();
    }
    int port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    int port_ = 0;
    std::thread thread_;
};

#pragma once
// The services on an HTTP port of 127.0.0.1.
#include <memory>
#include <string>

#include "standin/Services.h"

namespace httplib {
class Server;
}

namespace standin {

class ServicesServer {
  public:
    explicit ServicesServer(Services& services);
    ~ServicesServer();

    // Binds 127.0.0.1:port (0: a free port); returns the port, or -1.
    int Bind(int port);
    // Serves until Stop(); call after Bind.
    void Run();
    void Stop();
    bool running() const;

  private:
    Services& services_;
    std::unique_ptr<httplib::Server> server_;
};

}  // namespace standin

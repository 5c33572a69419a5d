#pragma once
// A scripted run and a replay of the same drawing taking turns, frame by
// frame, over a Unix socket: the run draws a measured frame, the replay
// draws it after, then the run draws the next. On a machine whose speed
// drifts from one moment to the next, each pair of frames is then timed at
// nearly the same moment. A frame is named by its section, counted from 1,
// and its number in it. Header only: the replay links nothing of the
// engine.
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <thread>

namespace eng::frameturns {

struct Mark {
    std::int32_t section = 0;
    std::int32_t frame = 0;
    bool operator<(const Mark& o) const {
        return section != o.section ? section < o.section : frame < o.frame;
    }
};

class Turns {
  public:
    Turns() = default;
    Turns(const Turns&) = delete;
    Turns& operator=(const Turns&) = delete;
    ~Turns() { Close(); }

    // The replay's end: listens at `path` and waits up to `patience` for
    // the run to come.
    bool Listen(const std::string& path, std::chrono::milliseconds patience) {
        sockaddr_un addr{};
        if (!Address(path, addr)) return false;
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (server < 0) return false;
        ::unlink(path.c_str());
        pollfd p{server, POLLIN, 0};
        const bool ok = ::bind(server, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
                        ::listen(server, 1) == 0 &&
                        ::poll(&p, 1, static_cast<int>(patience.count())) == 1;
        if (ok) fd_ = ::accept(server, nullptr, nullptr);
        ::close(server);
        ::unlink(path.c_str());
        return fd_ >= 0;
    }
    // The run's end: connects to `path`, trying again for up to `patience`
    // while the replay is not listening yet.
    bool Connect(const std::string& path, std::chrono::milliseconds patience) {
        sockaddr_un addr{};
        if (!Address(path, addr)) return false;
        const auto until = std::chrono::steady_clock::now() + patience;
        for (;;) {
            fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd_ < 0) return false;
            if (::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) return true;
            Close();
            if (std::chrono::steady_clock::now() >= until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // The run's side: before its measured frame `m`, waits for the replay
    // to be at it (or past it); after the frame, hands the turn over.
    void RunStarts(const Mark& m) {
        // The replay may hold more frames of the last section than the run
        // drew: they are its to replay now.
        if (sent_.section > 0 && sent_.section < m.section)
            Send({sent_.section, std::numeric_limits<std::int32_t>::max()});
        WaitFor(m);
    }
    void RunEnds(const Mark& m) {
        Send(m);
        sent_ = m;
    }
    // The replay's side: before replaying the frame the run drew as `m`,
    // says it is there and waits for the run to have drawn it.
    void ReplayStarts(const Mark& m) {
        Send(m);
        WaitFor(m);
    }

  private:
    static bool Address(const std::string& path, sockaddr_un& addr) {
        if (path.size() >= sizeof addr.sun_path) return false;
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
        return true;
    }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    // A peer gone ends the turns: neither side waits from then on.
    void Send(const Mark& m) {
        if (fd_ >= 0 && ::send(fd_, &m, sizeof m, MSG_NOSIGNAL) != sizeof m) Close();
    }
    // Until the other side's last mark is `m` or after it.
    void WaitFor(const Mark& m) {
        while (fd_ >= 0 && peer_ < m) {
            Mark next;
            auto* p = reinterpret_cast<char*>(&next);
            size_t got = 0;
            while (got < sizeof next) {
                const ssize_t n = ::recv(fd_, p + got, sizeof next - got, 0);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                got += static_cast<size_t>(n);
            }
            if (got < sizeof next) return Close();
            peer_ = next;
        }
    }

    int fd_ = -1;
    Mark peer_;  // the other side's last mark
    Mark sent_;  // the run's last frame handed over
};

}  // namespace eng::frameturns

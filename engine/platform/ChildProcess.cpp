/*
 * Runs a helper program with its output on a pipe, and separately probes TCP addresses. Start
 * wires up the child's three standard streams and hands the pipe's read end and the process id to
 * the object. ReadLine then cuts the byte stream into lines, keeping any surplus in pending_ for
 * the next call, and the destructor ends the child and closes the pipe.
 */
#include "engine/platform/ChildProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

extern char** environ;

namespace eng {

std::unique_ptr<ChildProcess> ChildProcess::Start(const std::string& program,
                                                  const std::vector<std::string>& args,
                                                  const std::string& errorLogFile,
                                                  std::string* error) {
    // Reads errno, so it must hold the cause of the failure when this is called.
    auto fail = [error](const std::string& what) {
        if (error) *error = what + ": " + std::strerror(errno);
        return nullptr;
    };
    int out[2];
    // Close-on-exec keeps both pipe ends out of other programs the game starts. The copies that
    // dup2 makes for the child do not inherit the flag, so its output still works.
    if (pipe2(out, O_CLOEXEC) != 0) return fail("pipe");
    const int log = open(errorLogFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log < 0) {
        close(out[0]);
        close(out[1]);
        return fail("cannot open " + errorLogFile);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, log, STDERR_FILENO);
    // Reads from standard input end at once, so the helper cannot take the game's input.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // The argument array must end with a null pointer, and its first entry is by convention the
    // program itself.
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end; while it stayed open, ReadLine would never see the
    // end of the output.
    close(out[1]);
    close(log);
    if (rc != 0) {
        close(out[0]);
        // posix_spawn returns its error code instead of setting errno, so it is copied there for
        // fail, after the close calls that could overwrite it.
        errno = rc;
        return fail("cannot start " + program);
    }
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid, out[0]));
}

// Asks the child to end, then waits without a time limit. The wait also collects its exit status,
// so no zombie process remains.
ChildProcess::~ChildProcess() {
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    close(out_);
}

std::string ChildProcess::ReadLine(int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    // One deadline covers the whole call, so output that trickles in without a newline cannot
    // extend the wait.
    const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        // Buffered text is searched before any waiting. If one read brings "ready\nport", "ready"
        // is returned and "port" stays for the next call.
        if (size_t nl = pending_.find('\n'); nl != std::string::npos) {
            std::string line = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        // This must come before poll, which takes a negative timeout as waiting forever.
        if (left <= 0) return {};
        pollfd p{out_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left)) <= 0) return {};
        char buf[256];
        const ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) return {};
        pending_.append(buf, static_cast<size_t>(n));
    }
}

bool TcpAnswers(const std::string& host, int port, int timeoutMs) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool answered = false;
    for (addrinfo* a = found; a && !answered; a = a->ai_next) {
        const int s = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (s < 0) continue;
        // The socket is non-blocking, so connect usually reports EINPROGRESS and the outcome is
        // awaited with poll.
        if (connect(s, a->ai_addr, a->ai_addrlen) == 0) {
            answered = true;
        } else if (errno == EINPROGRESS) {
            pollfd p{s, POLLOUT, 0};
            int err = 0;
            socklen_t len = sizeof err;
            // A refused connection also makes the socket ready, so poll alone proves nothing;
            // SO_ERROR must read 0 for the connection to count as open.
            answered = poll(&p, 1, timeoutMs) == 1 &&
                       getsockopt(s, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
        }
        close(s);
    }
    freeaddrinfo(found);
    return answered;
}

}  // namespace eng

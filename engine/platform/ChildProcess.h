#pragma once
// A helper program run beside the game for the length of the run: started
// with its arguments (its error stream appended to a file), its output read
// line by line, and stopped (terminated, then waited for) when the object
// goes. Also: whether anything answers at a TCP address.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class ChildProcess {
  public:
    // Null (and *error set) when the program cannot be started.
    static std::unique_ptr<ChildProcess> Start(const std::string& program,
                                               const std::vector<std::string>& args,
                                               const std::string& errorLogFile, std::string* error);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line the program prints, or empty after timeoutMs or at its end.
    std::string ReadLine(int timeoutMs);
    int pid() const { return pid_; }

  private:
    ChildProcess(int pid, int out) : pid_(pid), out_(out) {}
    int pid_;
    int out_;
    std::string pending_;
};

// True when a TCP connection to host:port opens within timeoutMs.
bool TcpAnswers(const std::string& host, int port, int timeoutMs);

}  // namespace eng

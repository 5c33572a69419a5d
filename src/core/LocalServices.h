#pragma once
// The game alone: when the services address is the shipped loopback default
// and nothing answers there, the stand-in services (lumoro-services, found
// beside the game's binary) are started for this run on a free port, their
// log in <data>/services/services.log, and stopped when the run ends.
#include <memory>
#include <string>

namespace eng {
class ChildProcess;
}

class LocalServices {
  public:
    // Starts them when needed and points the "services" setting at them;
    // null when the services answer already, or cannot be started here.
    static std::unique_ptr<eng::ChildProcess> StartIfNothingAnswers();
    // Where the stand-in services program would be: beside the game's binary,
    // or in the build tree's standin/ folder beside its src/.
    static std::string FindProgram();
};

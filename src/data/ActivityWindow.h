#pragma once
// The time window of a remote-configured activity (the endless treasure, the
// saving pot): open when its id is above 0 and start <= now <= end, both
// texts read as local date-times ("2025-05-08 00:00:00"). Texts that do not
// parse, or an id of 0 or less, mean no activity.
#include <cstdint>
#include <string>

class ActivityWindow {
  public:
    // Re-evaluates the window against now and keeps its end; the result is
    // also kept for IsOpen.
    bool Check(int id, const std::string& startTime, const std::string& endTime);
    // The result of the last check (false before the first).
    bool IsOpen() const { return inActivity_; }
    // Whole seconds from now to the end, truncated; 0 once the end has passed
    // and while the window is closed.
    int RestSeconds() const;

  private:
    int64_t endMs_ = 0;
    bool inActivity_ = false;
};

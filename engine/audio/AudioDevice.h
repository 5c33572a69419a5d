#pragma once
// The sound output (SDL_mixer). Opened on first use; when no device opens
// the game goes on silent and says so once. A dummy driver counts as a
// working device that nobody hears.
namespace eng {

class AudioDevice {
  public:
    // True when sound can play; tries once until Close().
    static bool Open();
    static void Close();
    static bool audible() { return audible_; }

  private:
    static inline bool tried_ = false;
    static inline bool audible_ = false;
    static inline bool ownsSubsystem_ = false;
};

}  // namespace eng

#pragma once
// Text assets shipped with the game, loaded by path ("maingame/cfgs/level_data"
// is content/maingame/cfgs/level_data.json), through the asset catalog when
// one runs. Loads complete after the caller returns, on the main thread.
#include <functional>
#include <optional>
#include <string>

class TextAssets {
  public:
    using Callback = std::function<void(std::optional<std::string> text)>;
    using Loader = std::function<void(const std::string& path, Callback done)>;

    // nullopt when the asset is missing or not text.
    static void LoadAsync(const std::string& path, Callback done);
    static std::optional<std::string> LoadNow(const std::string& path);

    // Tests replace where texts come from; an empty loader restores the files.
    static void SetLoader(Loader loader);
    static void SetContentRoot(std::string root);
    static const std::string& ContentRoot();
};

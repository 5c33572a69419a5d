/*
 * Finds the text for a path from one of three sources, tried in order: an installed loader, the
 * running asset catalog, then files under the content root. The first source present takes the
 * whole request, so a text it lacks is not looked for in the next.
 */
#include "assets/TextAssets.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"

namespace {
TextAssets::Loader gLoader;
std::string gRoot =
#ifdef LUMORO_CONTENT_DIR
    LUMORO_CONTENT_DIR;
#else
    "content";
#endif
}  // namespace

void TextAssets::SetLoader(Loader loader) {
    gLoader = std::move(loader);
}
void TextAssets::SetContentRoot(std::string root) {
    gRoot = std::move(root);
}
const std::string& TextAssets::ContentRoot() {
    return gRoot;
}

std::optional<std::string> TextAssets::LoadNow(const std::string& path) {
    namespace fs = std::filesystem;
    // The bare path goes first, then .json, then .txt, so b.json wins over b.txt.
    for (const char* ext : {"", ".json", ".txt"}) {
        const fs::path file = fs::path(gRoot) / (path + ext);
        std::error_code ec;
        if (!fs::is_regular_file(file, ec)) continue;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (in.bad()) return std::nullopt;
        return text.str();
    }
    return std::nullopt;
}

void TextAssets::LoadAsync(const std::string& path, Callback done) {
    if (gLoader) {
        gLoader(path, std::move(done));
        return;
    }
    if (eng::AssetCatalog* catalog = eng::AssetCatalog::Main()) {
        catalog->LoadText(path, [done = std::move(done)](std::shared_ptr<eng::TextAsset> t) {
            done(t ? std::optional<std::string>(t->text()) : std::nullopt);
        });
        return;
    }
    auto text = LoadNow(path);
    // Without an engine there is no end of frame to wait for, so done runs before LoadAsync
    // returns.
    if (!eng::Engine::Exists()) {
        done(std::move(text));
        return;
    }
    eng::Engine::Get().AtEndOfFrame(
        [done = std::move(done), text = std::move(text)]() mutable { done(std::move(text)); });
}

#include "meta/rank/RankHead.h"

#include <cstdint>
#include <map>

#include "assets/SpriteMgr.h"
#include "core/MyUtils.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "net/MyHttp.h"
#include "platform/HeadMgr.h"

namespace {

// The latest load asked of each image: a recycled row that was handed a new
// player must not show the picture of the player it showed before.
using Key = uint64_t;
Key KeyOf(eng::ObjectId id) {
    return (static_cast<Key>(id.index) << 32) | id.generation;
}
std::map<Key, int>& Tickets() {
    static std::map<Key, int> tickets;
    return tickets;
}

std::function<void(eng::SpritePtr)> Deliver(eng::Image* image) {
    const int ticket = ++Tickets()[KeyOf(image->Id())];
    eng::Weak<eng::Image> weak(image);
    return [weak, ticket](eng::SpritePtr sprite) {
        if (!sprite || !MyUtils::IsValid(weak, true)) return;
        auto it = Tickets().find(KeyOf(weak.Id()));
        if (it == Tickets().end() || it->second != ticket) return;
        weak.Get()->SetSprite(std::move(sprite));
    };
}

}  // namespace

void RankHead::LoadHead(eng::Image* image, int headIconId, const std::string& avatarUrl) {
    if (!image) return;
    if (headIconId != HeadMgr::kWXHeadIconId) {
        if (SpriteMgr* sprites = SpriteMgr::Instance())
            sprites->AsyncHeadIcon(headIconId, Deliver(image));
        return;
    }
    // A missing address keeps whatever the image showed.
    if (avatarUrl.empty()) return;
    if (MyHttp* http = MyHttp::Instance()) {
        auto deliver = Deliver(image);
        http->GetAvatar(avatarUrl, [deliver](eng::TexturePtr texture) {
            if (texture) deliver(eng::Sprite::FromTexture(std::move(texture)));
        });
    }
}

void RankHead::LoadBorder(eng::Image* image, int headBorderId) {
    if (!image) return;
    if (SpriteMgr* sprites = SpriteMgr::Instance())
        sprites->AsyncHeadBorder(headBorderId, Deliver(image));
}

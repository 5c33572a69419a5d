/*
 * Wraps an SDL texture in a shared object and frees it once, whether its last owner lets go or its
 * renderer closes first. Both factories end in the constructor, which enters the object in a list
 * of live textures that the destructor takes it out of. Destroy does the freeing and leaves a null
 * pointer behind, so a second call does nothing.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/render/DrawQueue.h"
#include "engine/render/DrawTrace.h"
#include "engine/render/Layer.h"

namespace eng {

namespace {
// Every live texture, so a closing renderer can disown them. One thread.
// Never destroyed: caches held in statics free their textures after the
// other statics are gone.
std::vector<Texture*>& LiveTextures() {
    static auto* live = new std::vector<Texture*>();
    return *live;
}
}  // namespace

Texture::Texture(SDL_Renderer* renderer, SDL_Texture* texture)
    : renderer_(renderer), texture_(texture) {
    SDL_QueryTexture(texture, nullptr, nullptr, &width_, &height_);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    LiveTextures().push_back(this);
}

Texture::~Texture() {
    auto& live = LiveTextures();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    Destroy();
}

void Texture::Destroy() {
    if (!texture_) return;
    // Told before the texture is freed, since a later texture may get the same address.
    DrawQueue::TextureGone(texture_);
    Layer::TextureGone(texture_);
    if (DrawTrace* trace = DrawTrace::Active()) trace->TextureDestroyed(texture_);
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!renderer || !surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (!t) return nullptr;
    if (DrawTrace* trace = DrawTrace::Active(); trace && trace->Traces(renderer))
        trace->TextureCreated(t, surface);
    return Adopt(renderer, t);
}

std::shared_ptr<Texture> Texture::Adopt(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (!texture) return nullptr;
    return std::shared_ptr<Texture>(new Texture(renderer, texture));
}

void Texture::RendererClosing(SDL_Renderer* renderer) {
    // Destroy leaves the list alone, so the loop stays valid; emptied objects remain listed until
    // their owners drop them.
    for (Texture* t : LiveTextures()) {
        if (t->renderer_ == renderer) t->Destroy();
    }
}

}  // namespace eng

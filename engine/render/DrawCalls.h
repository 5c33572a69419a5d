#pragma once
// The SDL draw calls the engine makes, each in one place, so a draw trace
// (engine/render/DrawTrace.h) sees every one of them and a frame's draw
// queue (engine/render/DrawQueue.h) can hold them until the frame ends and a
// layer (engine/render/Layer.h) can catch them.
// With neither running each is the SDL call and two pointer tests.
#include <SDL.h>

namespace eng::draw {

// The renderer's draw state as SDL holds it now.
struct State {
    SDL_Color color{};
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    bool clipped = false;
    SDL_Rect clip{};
};
State CurrentState(SDL_Renderer* r);

void SetColor(SDL_Renderer* r, SDL_Color c);
void SetBlendMode(SDL_Renderer* r, SDL_BlendMode mode);
void SetClip(SDL_Renderer* r, const SDL_Rect* clip);  // null: no clipping
void Clear(SDL_Renderer* r);
void FillRect(SDL_Renderer* r, const SDL_Rect& rect);
void Copy(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst);
void Geometry(SDL_Renderer* r, SDL_Texture* texture, const SDL_Vertex* v, int n);
void Present(SDL_Renderer* r);

// The same calls run at once, held or not (the queue runs its calls through
// these), and the switch between the screen and a texture drawn into.
namespace now {
void SetColor(SDL_Renderer* r, SDL_Color c);
void SetBlendMode(SDL_Renderer* r, SDL_BlendMode mode);
void SetClip(SDL_Renderer* r, const SDL_Rect* clip);
void Clear(SDL_Renderer* r);
void FillRect(SDL_Renderer* r, const SDL_Rect& rect);
void Copy(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst);
void Geometry(SDL_Renderer* r, SDL_Texture* texture, const SDL_Vertex* v, int n);
void SetTarget(SDL_Renderer* r, SDL_Texture* target);  // null: the screen
}  // namespace now

}  // namespace eng::draw

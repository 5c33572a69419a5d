#pragma once
// The SDL draw calls the engine makes, each in one place, so a draw trace
// (engine/render/DrawTrace.h) sees every one of them. With no trace running
// each is the SDL call and one pointer test.
#include <SDL.h>

namespace eng::draw {

void SetColor(SDL_Renderer* r, SDL_Color c);
void SetBlendMode(SDL_Renderer* r, SDL_BlendMode mode);
void SetClip(SDL_Renderer* r, const SDL_Rect* clip);  // null: no clipping
void Clear(SDL_Renderer* r);
void FillRect(SDL_Renderer* r, const SDL_Rect& rect);
void Copy(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst);
void Geometry(SDL_Renderer* r, SDL_Texture* texture, const SDL_Vertex* v, int n);
void Present(SDL_Renderer* r);

}  // namespace eng::draw

#include "engine/render/DrawCalls.h"

#include "engine/render/DrawTrace.h"

namespace eng::draw {

namespace {
DrawTrace* TraceOf(const SDL_Renderer* r) {
    DrawTrace* t = DrawTrace::Active();
    return t && t->Traces(r) ? t : nullptr;
}
}  // namespace

void SetColor(SDL_Renderer* r, SDL_Color c) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    if (DrawTrace* t = TraceOf(r)) t->DrawColor(c);
}

void SetBlendMode(SDL_Renderer* r, SDL_BlendMode mode) {
    SDL_SetRenderDrawBlendMode(r, mode);
    if (DrawTrace* t = TraceOf(r)) t->BlendMode(mode);
}

void SetClip(SDL_Renderer* r, const SDL_Rect* clip) {
    SDL_RenderSetClipRect(r, clip);
    if (DrawTrace* t = TraceOf(r)) t->Clip(clip);
}

void Clear(SDL_Renderer* r) {
    SDL_RenderClear(r);
    if (DrawTrace* t = TraceOf(r)) t->Clear();
}

void FillRect(SDL_Renderer* r, const SDL_Rect& rect) {
    SDL_RenderFillRect(r, &rect);
    if (DrawTrace* t = TraceOf(r)) t->FillRect(rect);
}

void Copy(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst) {
    SDL_RenderCopy(r, texture, &src, &dst);
    if (DrawTrace* t = TraceOf(r)) t->Copy(texture, &src, dst);
}

void Geometry(SDL_Renderer* r, SDL_Texture* texture, const SDL_Vertex* v, int n) {
    SDL_RenderGeometry(r, texture, v, n, nullptr, 0);
    if (DrawTrace* t = TraceOf(r)) t->Geometry(texture, v, n, nullptr, 0);
}

void Present(SDL_Renderer* r) {
    SDL_RenderPresent(r);
    if (DrawTrace* t = TraceOf(r)) t->Present();
}

}  // namespace eng::draw

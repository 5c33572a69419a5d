/*
 * Sends each draw call either to a holder, which keeps it for later, or straight to SDL with a
 * note to the active trace. The outer functions ask HolderOf for a layer or queue on the renderer
 * and fall back to their namesakes in now. A held call is not traced when it is made, so the trace
 * follows the calls as they run.
 */
#include "engine/render/DrawCalls.h"

#include "engine/render/DrawQueue.h"
#include "engine/render/DrawTrace.h"
#include "engine/render/Layer.h"

namespace eng::draw {

namespace {
// Null unless the active trace follows this very renderer, so drawing on another one leaves no
// mark in it.
DrawTrace* TraceOf(const SDL_Renderer* r) {
    DrawTrace* t = DrawTrace::Active();
    return t && t->Traces(r) ? t : nullptr;
}
}  // namespace

State CurrentState(SDL_Renderer* r) {
    State s;
    SDL_GetRenderDrawColor(r, &s.color.r, &s.color.g, &s.color.b, &s.color.a);
    SDL_GetRenderDrawBlendMode(r, &s.blend);
    SDL_RenderGetClipRect(r, &s.clip);
    // Kept apart from the rectangle because SDL reports an empty one when clipping is off, which
    // would look the same as clipping everything away.
    s.clipped = SDL_RenderIsClipEnabled(r);
    return s;
}

namespace now {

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
    // No index list: each three vertices in a row make one triangle.
    SDL_RenderGeometry(r, texture, v, n, nullptr, 0);
    if (DrawTrace* t = TraceOf(r)) t->Geometry(texture, v, n, nullptr, 0);
}

void SetTarget(SDL_Renderer* r, SDL_Texture* target) {
    SDL_SetRenderTarget(r, target);
    if (DrawTrace* t = TraceOf(r)) t->Target(target);
}

}  // namespace now

namespace {
// A layer catching this renderer's calls, else the frame's queue holding
// them, else null (they run at once).
HeldCalls* HolderOf(const SDL_Renderer* r) {
    // The layer is asked first: during a frame the queue may be holding too, and calls meant for
    // the layer would otherwise land in the frame.
    if (Layer* l = Layer::Recording(r)) return l;
    return DrawQueue::For(r);
}
}  // namespace

// The draw state reaches SDL at once even while calls are held or caught by
// a layer, so what callers read back from SDL stays true.
void SetColor(SDL_Renderer* r, SDL_Color c) {
    if (HeldCalls* h = HolderOf(r)) {
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        // The holder needs the colour in sequence with its calls, since SDL's own colour may have
        // moved on by the time they run.
        h->SetColor(c);
    } else {
        now::SetColor(r, c);
    }
}

void SetBlendMode(SDL_Renderer* r, SDL_BlendMode mode) {
    if (HeldCalls* h = HolderOf(r)) {
        SDL_SetRenderDrawBlendMode(r, mode);
        h->SetBlendMode(mode);
    } else {
        now::SetBlendMode(r, mode);
    }
}

void SetClip(SDL_Renderer* r, const SDL_Rect* clip) {
    if (HeldCalls* h = HolderOf(r)) {
        SDL_RenderSetClipRect(r, clip);
        h->SetClip(clip);
    } else {
        now::SetClip(r, clip);
    }
}

// Fills with the current draw colour, so SetColor comes before it. While held, the pixels stay as
// they were.
void Clear(SDL_Renderer* r) {
    if (HeldCalls* h = HolderOf(r))
        h->Clear();
    else
        now::Clear(r);
}

void FillRect(SDL_Renderer* r, const SDL_Rect& rect) {
    if (HeldCalls* h = HolderOf(r))
        h->FillRect(rect);
    else
        now::FillRect(r, rect);
}

void Copy(SDL_Renderer* r, SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst) {
    if (HeldCalls* h = HolderOf(r))
        h->Copy(texture, src, dst);
    else
        now::Copy(r, texture, src, dst);
}

void Geometry(SDL_Renderer* r, SDL_Texture* texture, const SDL_Vertex* v, int n) {
    if (HeldCalls* h = HolderOf(r))
        h->Geometry(texture, v, n);
    else
        now::Geometry(r, texture, v, n);
}

void Present(SDL_Renderer* r) {
    // Held calls must reach the renderer before the flip or they would miss this picture. A
    // recording layer is not consulted.
    if (DrawQueue* q = DrawQueue::For(r)) q->RunHeld();
    SDL_RenderPresent(r);
    if (DrawTrace* t = TraceOf(r)) t->Present();
}

}  // namespace eng::draw

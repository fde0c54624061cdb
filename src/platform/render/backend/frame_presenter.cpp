/*
 * Records quads until Present, a read-back or a texture change forces them out, then draws them
 * through StartPicture and SendPending. StartPicture runs once a frame, guarded by sending, to
 * choose and clear the damage; SendPending may run several times, and sent marks where the next
 * run resumes. DrawRecorded then copies the frame to pictured, which the next one is compared
 * with. That comparison relies on pictureValid and changedTextures, so whatever spoils the kept
 * pixels must update one of them.
 */
#include "platform/render/backend/frame_presenter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/render/backend/render_window.h"
#include "platform/render/pictures/pixel_image.h"

namespace engine {

namespace {

// The clamp comes before the cast because a channel of 1.2 would give 306 and wrap to 50 in a
// byte; 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Rounds the edges, not the size, so rectangles that share an edge still meet: x 0.4 with width
// 10.2 runs from 0 to 11, and a neighbour at 10.6 starts at 11. A negative size becomes zero with
// the clip still on.
ClipRect ClipOf(Rect r) {
    const int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    const int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0), true};
}

}  // namespace

FramePresenter::FramePresenter(RenderWindow& window_, Log& log_) : window(window_), log(log_) {}

FramePresenter::~FramePresenter() {
    if (picture) SDL_DestroyTexture(picture);
}

void FramePresenter::BeginFrame(Color clear) {
    if (sending && sent < frame.Quads().size()) pictureValid = screenValid = false;  // left half drawn
    const SDL_Color c = ToSdl(clear);
    frame.Begin({c.r, c.g, c.b, 255});
    clip = {};
    sent = 0;
    sending = false;
    recording = true;
    stats = {};
}

void FramePresenter::Add(SDL_Texture* texture, bool opaque, const QuadCorners& corners, Rect uv, Color tint) {
    const SDL_Color c = ToSdl(tint);
    const float u0 = uv.x, v0 = uv.y, u1 = uv.x + uv.w, v1 = uv.y + uv.h;
    const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    RecordedQuad quad;
    quad.texture = texture;
    quad.clip = clip;
    for (int i = 0; i < 4; ++i) quad.corners[i] = {corners[i], {c.r, c.g, c.b, c.a}, uvs[i]};
    // Passing sent protects quads already drawn: only those after it may be dropped as hidden, so
    // the index stays right.
    frame.Add(quad, opaque, sent);
    ++stats.quads;
}

void FramePresenter::SetClipRect(Rect screenRect) { clip = ClipOf(screenRect); }

void FramePresenter::ClearClipRect() { clip = {}; }

void FramePresenter::NoteTextureChange(SDL_Texture* texture) {
    // Headless runs draw only for screenshots: past a few changes a whole redraw is cheaper to note.
    constexpr std::size_t MANY_CHANGES = 64;
    if (changedTextures.size() >= MANY_CHANGES) {
        changedTextures.clear();
        pictureValid = false;
        screenValid = false;
    }
    changedTextures.push_back(texture);
}

void FramePresenter::BeforeTextureChange(SDL_Texture* texture) {
    const auto& quads = frame.Quads();
    // After a skipped Present the quads are still unsent, so recording is what stops a later
    // texture change from drawing that finished frame.
    const bool waiting = recording && std::any_of(quads.begin() + static_cast<std::ptrdiff_t>(sent), quads.end(),
                                                  [&](const RecordedQuad& q) { return q.texture == texture; });
    if (waiting) SendRecorded();  // they must show the old pixels (and never a freed texture)
    NoteTextureChange(texture);   // after: what was just sent shows pixels about to go
}

void FramePresenter::Invalidate() {
    screenValid = false;
    pictureValid = false;  // a reset of the render targets loses the picture too
}

void FramePresenter::DropPicture() {
    if (picture) SDL_DestroyTexture(picture);
    picture = nullptr;
    picturesUnsupported = false;
    Invalidate();
}

void FramePresenter::SendRecorded() {
    // Mid-frame the damage cannot be known yet: the whole picture is drawn.
    if (!sending) StartPicture(false);
    SendPending();
}

void FramePresenter::DrawRecorded() {
    if (!sending) StartPicture(true);
    SendPending();
    pictured = frame;
    pictureValid = window.KeepsPixels() || picture;
    screenValid = false;  // until it is presented
    if (!picture) return;
    SDL_RenderSetClipRect(window.Renderer(), nullptr);
    SDL_RenderCopy(window.Renderer(), picture, nullptr, nullptr);
}

void FramePresenter::StartPicture(bool frameComplete) {
    const PixelSize size = window.OutputSize();
    // Must come before the damage is chosen: a new picture holds nothing drawn yet, and
    // EnsurePicture clears pictureValid to force a full redraw.
    if (!window.KeepsPixels()) EnsurePicture(size);
    const ClipRect whole{0, 0, size.width, size.height, true};
    damage = frameComplete && pictureValid
                 ? FrameRecord::Damage(pictured, frame, changedTextures, size.width, size.height)
                 : std::vector<ClipRect>{whole};
    // The damage now covers these changes; later ones in this frame are listed afresh for the
    // next.
    changedTextures.clear();
    sending = true;
    SDL_Renderer* renderer = window.Renderer();
    if (picture) SDL_SetRenderTarget(renderer, picture);
    SDL_RenderSetClipRect(renderer, nullptr);
    const auto clear = frame.Clear();
    SDL_SetRenderDrawColor(renderer, clear[0], clear[1], clear[2], 255);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    for (const ClipRect& r : damage) {
        const SDL_Rect area{r.x, r.y, r.w, r.h};
        SDL_RenderFillRect(renderer, &area);
        stats.redrawnPixels += r.w * r.h;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);  // SendPending, always next, goes on here
}

void FramePresenter::EnsurePicture(PixelSize size) {
    // After one failure this returns at once, so the warning is not logged every frame;
    // DropPicture lifts that.
    if (picturesUnsupported || (picture && pictureSize == size)) return;
    if (picture) SDL_DestroyTexture(picture);
    pictureValid = false;
    pictureSize = size;
    picture =
        SDL_CreateTexture(window.Renderer(), window.TextureFormat(), SDL_TEXTUREACCESS_TARGET, size.width, size.height);
    if (!picture) {
        // Without it every frame that changed is drawn whole: slower, the same pictures.
        log.Warning(std::string("cannot keep a picture of the screen (") + SDL_GetError() +
                    "); drawing every changed frame whole");
        picturesUnsupported = true;
        return;
    }
    // The copy must replace the screen's pixels; with blending, alpha below 255 left in the
    // picture would let old screen content show through.
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
}

void FramePresenter::SendPending() {
    if (picture) SDL_SetRenderTarget(window.Renderer(), picture);
    // The damaged rectangles must not overlap, as a translucent quad sent to both would blend
    // twice where they met. With no damage nothing is drawn, yet sent still moves on.
    for (const ClipRect& area : damage)
        stats.geometryCalls += batcher.Send(window.Renderer(), frame.Quads(), sent, frame.Quads().size(), area);
    batcher.ClearClip(window.Renderer());
    if (picture) SDL_SetRenderTarget(window.Renderer(), window.ScreenTarget());
    sent = frame.Quads().size();
}

PixelImage FramePresenter::ReadFrame() {
    DrawRecorded();
    const PixelSize size = window.OutputSize();
    if (size.width <= 0 || size.height <= 0) return {};
    PixelImage image(size.width, size.height);
    if (SDL_RenderReadPixels(window.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(), image.Pitch()) != 0) {
        log.Error(std::string("cannot read the frame back: ") + SDL_GetError());
        return {};
    }
    // What is on screen is opaque whatever alpha the blending left in the target.
    std::uint8_t* p = image.Data();
    // RGBA32 stores bytes in the order R, G, B, A, so the alphas sit at offsets 3, 7, 11 and on.
    for (std::size_t i = 3; i < image.SizeBytes(); i += 4) p[i] = 255;
    return image;
}

void FramePresenter::Present() {
    recording = false;
    // Equal quads are not enough: a changed texture alters pixels without altering a quad, and
    // once sending has begun the target has already been drawn on.
    if (!sending && screenValid && changedTextures.empty() && frame == pictured) {
        stats.skipped = true;  // the screen already shows this frame
        return;
    }
    DrawRecorded();
    screenValid = true;
    ++framesShown;
    if (window.IsHeadless())
        SDL_RenderFlush(window.Renderer());  // nothing to show; just finish the drawing SDL has queued
    else
        SDL_RenderPresent(window.Renderer());
}

}  // namespace engine

/*
 * Ties the window, the texture table and the frame presenter together behind one interface. Draw
 * calls look up a handle in the table and pass the renderer's texture to the presenter, which
 * gathers the frame until Present. Changes to textures, output size or renderer reach the
 * presenter too, because it keeps a picture that would otherwise go stale. The renderer can be
 * switched only until the first texture is made.
 */
#include "platform/render/backend/render_device.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/render/backend/texture_table.h"
#include "platform/render/pictures/image_loader.h"
#include "platform/render/pictures/pixel_image.h"

namespace engine {

// The textures and the presenter are built from `*window`, the member, so it must stay declared
// before them in the class; the parameter has been moved from by then.
RenderDevice::RenderDevice(std::unique_ptr<RenderWindow> window_, Log& log_)
    : log(log_),
      window(std::move(window_)),
      textures(std::make_unique<TextureTable>(*window, log)),
      presenter(std::make_unique<FramePresenter>(*window, log)),
      reportedSize(window->OutputSize()) {}

std::unique_ptr<RenderDevice> RenderDevice::Create(const RenderDeviceOptions& options, Log& log) {
    std::unique_ptr<RenderWindow> window = RenderWindow::Open(options, log);
    if (!window) return nullptr;
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<RenderDevice>(new RenderDevice(std::move(window), log));
}

RenderDevice::~RenderDevice() = default;

bool RenderDevice::IsHeadless() const { return window->IsHeadless(); }

bool RenderDevice::IsSoftware() const { return window->IsSoftware(); }

bool RenderDevice::HasVsync() const { return window->HasVsync(); }

const std::string& RenderDevice::RendererName() const { return window->RendererName(); }

SDL_Window* RenderDevice::Window() const { return window->Window(); }

bool RenderDevice::PreferSoftwareOverCpuGl() {
    // Textures belong to the renderer that made them and would not survive the switch, so having
    // made one is enough to refuse.
    if (textures->MadeAny()) return false;
    presenter->DropPicture();  // made by the renderer about to go
    return window->PreferSoftwareOverCpuGl();
}

bool RenderDevice::SwitchToHardware() {
    if (textures->MadeAny()) return false;
    presenter->DropPicture();
    return window->SwitchToHardware();
}

bool RenderDevice::RendererAskedByName() { return RenderWindow::RendererAskedByName(); }

// --- textures: the presenter hears of every change, so that nothing shows stale pixels ---

TextureHandle RenderDevice::CreateTexture(const PixelImage& image) {
    // The hook is taken out of the member before it runs, so it runs once even if it makes a
    // texture itself. It comes before the table creates anything, while the renderer can still be
    // switched.
    if (beforeFirstTexture) std::exchange(beforeFirstTexture, {})();
    const TextureHandle handle = textures->Create(image);
    // A new texture may sit where a freed one was.
    if (const TextureTable::Texture* made = textures->Find(handle)) presenter->NoteTextureChange(made->texture);
    return handle;
}

bool RenderDevice::UpdateTexture(TextureHandle texture, const PixelImage& image) {
    const TextureTable::Texture* found = textures->Find(texture);
    if (!found || image.Empty()) return false;
    // The presenter is told first, while the old texture still exists; Update may remake it when
    // the size differs.
    presenter->BeforeTextureChange(found->texture);
    return textures->Update(texture, image);
}

void RenderDevice::DestroyTexture(TextureHandle texture) {
    const TextureTable::Texture* found = textures->Find(texture);
    if (!found) return;
    // The pointer has to be passed on before Destroy frees the texture.
    presenter->BeforeTextureChange(found->texture);
    textures->Destroy(texture);
}

bool RenderDevice::IsTexture(TextureHandle texture) const { return textures->Find(texture) != nullptr; }

PixelSize RenderDevice::TextureSize(TextureHandle texture) const {
    const TextureTable::Texture* found = textures->Find(texture);
    return found ? PixelSize{found->width, found->height} : PixelSize{};
}

// --- drawing ---

void RenderDevice::BeginFrame(Color clear) { presenter->BeginFrame(clear); }

void RenderDevice::DrawQuad(TextureHandle texture, const QuadCorners& corners, Rect uv, Color tint) {
    const TextureTable::Texture* found = textures->Find(texture);
    // With no alpha the quad would leave the pixels as they were, so it is not recorded.
    if (!found || tint.a <= 0) return;
    presenter->Add(found->texture, found->opaque, corners, uv, tint);
}

void RenderDevice::DrawSolidQuad(const QuadCorners& corners, Color color) {
    if (color.a <= 0) return;
    // Full alpha is needed to count as opaque, which lets hidden quads beneath be dropped; at 0.99
    // they would still show through.
    presenter->Add(nullptr, color.a >= 1, corners, {}, color);
}

void RenderDevice::SetClipRect(Rect screenRect) { presenter->SetClipRect(screenRect); }

void RenderDevice::ClearClipRect() { presenter->ClearClipRect(); }

PixelImage RenderDevice::ReadFrame() { return presenter->ReadFrame(); }

bool RenderDevice::SaveScreenshot(const std::filesystem::path& file) {
    const PixelImage image = ReadFrame();
    // This text is logged when the image is empty, since SavePng is then not called.
    std::string error = "the frame could not be read";
    if (!image.Empty() && SavePng(image, file, &error)) return true;
    log.Error("cannot save screenshot '" + file.string() + "': " + error);
    return false;
}

void RenderDevice::Present() { presenter->Present(); }

void RenderDevice::Invalidate() { presenter->Invalidate(); }

const RenderStats& RenderDevice::Stats() const { return presenter->Stats(); }

std::uint64_t RenderDevice::FramesShown() const { return presenter->FramesShown(); }

// --- output size and display modes ---

PixelSize RenderDevice::OutputSize() const { return window->OutputSize(); }

bool RenderDevice::ConsumeResize() {
    const PixelSize size = OutputSize();
    // The constructor stored the opening size, so the first call returns true only if the size has
    // changed since.
    if (size == reportedSize) return false;
    reportedSize = size;
    // A screen that keeps its pixels loses them when it changes size (a page's canvas is cleared).
    if (window->KeepsPixels())
        presenter->Invalidate();
    else
        presenter->ScreenChanged();
    return true;
}

void RenderDevice::FollowPageCanvas() { window->FollowPageCanvas(); }

std::vector<DisplayMode> RenderDevice::FullscreenModes() const { return window->FullscreenModes(); }

PixelSize RenderDevice::CurrentResolution() const { return window->CurrentResolution(); }

bool RenderDevice::IsFullscreen() const { return window->IsFullscreen(); }

bool RenderDevice::SetResolution(int width, int height, bool fullscreen) {
    // Taken before the switch, to tell a real change of size from a call that left it as it was.
    const PixelSize before = OutputSize();
    const bool done = window->SetResolution(width, height, fullscreen);
    presenter->ScreenChanged();
    // Off screen a new size is a new target, which holds none of the kept picture.
    if (window->IsHeadless() && !(OutputSize() == before)) presenter->Invalidate();
    return done;
}

}  // namespace engine

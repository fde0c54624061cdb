#include "platform/app/screen.h"

#include "platform/app/application.h"
#include "platform/render/backend/render_device.h"
#include "platform/render/backend/render_window.h"
#include "platform/render/graphics.h"

namespace engine {

namespace {
const char* WIDTH_KEY = "Window.Width";
const char* HEIGHT_KEY = "Window.Height";
const char* FULLSCREEN_KEY = "Window.Fullscreen";
constexpr int HEADLESS_REFRESH_RATE = 60;  // the virtual clock's default frame rate
}  // namespace

bool Screen::Remembered(int& width, int& height, bool& fullscreen) const {
    const int w = store.GetInt(WIDTH_KEY, 0), h = store.GetInt(HEIGHT_KEY, 0);
    // A missing key reads as 0 and fails here too; the outputs are then left untouched.
    if (w < MIN_WINDOW_SIDE || h < MIN_WINDOW_SIDE) return false;
    width = w;
    height = h;
    fullscreen = store.GetInt(FULLSCREEN_KEY, 0) == 1;
    return true;
}

std::vector<DisplayMode> Screen::Resolutions() const {
    if (RenderDevice* d = app.GetGraphics().Device(); d && !d->IsHeadless()) return d->FullscreenModes();
    if (headlessResolutions) return *headlessResolutions;
    const PixelSize size = CurrentResolution();
    return {{size.width, size.height, HEADLESS_REFRESH_RATE}};
}

PixelSize Screen::CurrentResolution() const {
    if (RenderDevice* d = app.GetGraphics().Device(); d && !d->IsHeadless()) return d->CurrentResolution();
    const Viewport& v = app.GetGraphics().GetViewport();
    return {static_cast<int>(v.outputWidth), static_cast<int>(v.outputHeight)};
}

bool Screen::IsFullscreen() const {
    if (RenderDevice* d = app.GetGraphics().Device(); d && !d->IsHeadless()) return d->IsFullscreen();
    return headlessFullscreen;
}

bool Screen::CanChooseSize() {
#ifdef __EMSCRIPTEN__
    return false;
#else
    return true;
#endif
}

void Screen::HoldFullscreen() {
    // Must be set before the call below, which would otherwise store full screen as the window's
    // remembered mode.
    holdFullscreen = true;
    SetResolution(0, 0, true);
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
    fullscreen = fullscreen || holdFullscreen;
    RenderDevice* d = app.GetGraphics().Device();
    if (d && !d->IsHeadless()) {
        d->SetResolution(width, height, fullscreen);
    } else {
        headlessFullscreen = fullscreen;
        // 0 x 0 keeps the present picture size, as it does for a window.
        if (width > 0 && height > 0)
            app.GetGraphics().SetOutputSize(static_cast<float>(width), static_cast<float>(height));
    }
    if (holdFullscreen) return;
    // The size is read back instead of storing the arguments, which may be 0 x 0 for "keep the
    // present size".
    const PixelSize now = CurrentResolution();
    store.SetInt(WIDTH_KEY, now.width);
    store.SetInt(HEIGHT_KEY, now.height);
    store.SetInt(FULLSCREEN_KEY, fullscreen ? 1 : 0);
    store.Flush();
}

void Screen::RememberWindow() {
    RenderDevice* d = app.GetGraphics().Device();
    if (!d || d->IsHeadless()) return;
    // Kiosk: a window that was taken out of full screen (a key of the desktop's) goes back.
    if (holdFullscreen && !d->IsFullscreen()) d->SetResolution(0, 0, true);
    // A full-screen size is not one the player dragged, so it must not replace the stored window
    // size or clear the stored mode.
    if (holdFullscreen || d->IsFullscreen()) return;
    const PixelSize now = d->CurrentResolution();
    store.SetInt(WIDTH_KEY, now.width);
    store.SetInt(HEIGHT_KEY, now.height);
    store.SetInt(FULLSCREEN_KEY, 0);
    store.Flush();
}

}  // namespace engine

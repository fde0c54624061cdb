#include "platform/render/backend/browser_canvas.h"

#include <algorithm>
#include <cmath>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

// clang-format off
EM_JS(int, zr_page_is_fullscreen, (), {
    return (document.fullscreenElement || document.webkitFullscreenElement) ? 1 : 0;
});
// The whole page goes full screen, not the canvas alone, so the page's own layout (the letterbox,
// the turn-the-device picture) stays as it is. A phone that allows it keeps to landscape there.
EM_JS(void, zr_page_ask_fullscreen, (int fullscreen), {
    const page = document.documentElement;
    if (!fullscreen) {
        const leave = document.exitFullscreen || document.webkitExitFullscreen;
        if (document.fullscreenElement || document.webkitFullscreenElement) Promise.resolve(leave.call(document)).catch(() => {});
        return;
    }
    const enter = page.requestFullscreen || page.webkitRequestFullscreen;
    if (!enter || document.fullscreenElement || document.webkitFullscreenElement) return;
    const landscape = () => {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock("landscape").catch(() => {});
    };
    const kinds = ["pointerup", "touchend", "keyup"];
    const askInNextTap = () => {
        kinds.forEach((kind) => window.removeEventListener(kind, askInNextTap, true));
        Promise.resolve(enter.call(page)).then(landscape, () => {});
    };
    Promise.resolve(enter.call(page)).then(landscape, () => {
        kinds.forEach((kind) => window.addEventListener(kind, askInNextTap, true));
    });
});
// The context SDL makes goes through Emscripten's EGL, which takes its WebGL attributes from
// here; the context made is then asked what it gave, as a browser may refuse.
EM_JS(void, zr_page_ask_kept_canvas, (), {
    if (typeof EGL !== "undefined" && EGL.contextAttributes) EGL.contextAttributes.preserveDrawingBuffer = true;
});
EM_JS(int, zr_page_canvas_keeps_pixels, (), {
    const attributes = typeof GLctx !== "undefined" && GLctx && GLctx.getContextAttributes();
    return attributes && attributes.preserveDrawingBuffer ? 1 : 0;
});
// clang-format on
#endif

namespace engine {

PixelSize CanvasPixelSize(double cssWidth, double cssHeight, double pixelRatio) {
    if (!(cssWidth >= 1 && cssHeight >= 1)) return {};
    const double ratio = pixelRatio > 0 ? pixelRatio : 1;
    const double width = cssWidth * ratio, height = cssHeight * ratio;
    const double fit = std::min({1.0, MAX_CANVAS_WIDTH / width, MAX_CANVAS_HEIGHT / height});
    return {std::max(1, static_cast<int>(std::lround(width * fit))),
            std::max(1, static_cast<int>(std::lround(height * fit)))};
}

#ifdef __EMSCRIPTEN__

PixelSize WantedCanvasSize() {
    double width = 0, height = 0;
    if (emscripten_get_element_css_size("#canvas", &width, &height) != EMSCRIPTEN_RESULT_SUCCESS) return {};
    return CanvasPixelSize(width, height, emscripten_get_device_pixel_ratio());
}

void AskCanvasToKeepPixels() { zr_page_ask_kept_canvas(); }
bool CanvasKeepsPixels() { return zr_page_canvas_keeps_pixels() != 0; }

bool PageIsFullscreen() { return zr_page_is_fullscreen() != 0; }
void RequestPageFullscreen(bool fullscreen) { zr_page_ask_fullscreen(fullscreen ? 1 : 0); }

#else

PixelSize WantedCanvasSize() { return {}; }
void AskCanvasToKeepPixels() {}
bool CanvasKeepsPixels() { return false; }
bool PageIsFullscreen() { return false; }
void RequestPageFullscreen(bool) {}

#endif

}  // namespace engine

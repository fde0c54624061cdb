#pragma once
// The page's canvas, as the browser build sees it. The page lays the canvas out (its CSS size); the
// game draws it at the device's pixels for that size, so it stays sharp on a phone's dense screen,
// but at most a 1080p picture's worth, which is all the art is drawn for and all a phone's memory
// should hold. Full screen is the browser's: the page asks for it and the browser decides.
// Everywhere but the browser build the calls below do nothing.
#include "platform/render/backend/device_values.h"

namespace engine {

/// The most pixels the canvas is drawn at, in each direction.
constexpr int MAX_CANVAS_WIDTH = 1920;
constexpr int MAX_CANVAS_HEIGHT = 1080;

/// The pixel size for a canvas laid out at cssWidth x cssHeight on a display of `pixelRatio`
/// device pixels per CSS pixel: the device's pixels, shrunk (its shape kept) to fit the maximum.
/// Zero by zero when the canvas has no area (not laid out, or hidden).
PixelSize CanvasPixelSize(double cssWidth, double cssHeight, double pixelRatio);

/// The pixel size the page's canvas wants now (browser build; zero by zero elsewhere).
PixelSize WantedCanvasSize();

/// Asks that the page's GL context, made next, keep the canvas's pixels between frames
/// (preserveDrawingBuffer), so the frame presenter draws only what changed straight to it instead
/// of through a kept picture (browser build; nothing elsewhere).
void AskCanvasToKeepPixels();
/// True when the page's current GL context keeps the canvas's pixels between frames (browser
/// build; false elsewhere).
bool CanvasKeepsPixels();

/// Whether the page is in full screen (browser build; false elsewhere).
bool PageIsFullscreen();
/// Asks the browser to show the page in full screen, or to leave it. A browser grants full screen
/// only for a tap: asked from the frame after a tap, most still count it; where one does not, the
/// player's next tap asks again from inside its own handler.
void RequestPageFullscreen(bool fullscreen);

}  // namespace engine

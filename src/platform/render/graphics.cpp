/*
 * Owns the render device, sprites, fonts and viewport, and composes each frame from the cameras,
 * drawables and layers registered with it. Open picks a renderer, shows the background and then
 * hands the device to the sprite library. DrawFrame follows the output size, composes, and either
 * presents the result or holds it back while pictures are awaited. A GL probe may run between Open
 * and the first texture, when its verdict decides whether to switch to hardware.
 */
#include "platform/render/graphics.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/render/backend/render_device.h"
#include "platform/render/backend/renderer_memory.h"
#include "platform/render/camera.h"
#include "platform/render/pictures/font_library.h"
#include "platform/render/pictures/sprite_library.h"
#include "platform/render/pictures/text_rasterizer.h"

namespace engine {

namespace {
const Color LETTERBOX = Color::FromHex(0x2B2D42);
constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5;

template <class T>
void RemoveFrom(std::vector<T*>& list, T* item) {
    // Takes out every copy of the pointer, and does nothing when it is not in the list.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

// Members initialise in declaration order, so rendererMemory reads `cacheFolder` before `sprites`
// moves it away. Declaring them the other way round could leave it an emptied path.
Graphics::Graphics(Log& l, JobSystem& jobs, std::filesystem::path spritesFolder, std::filesystem::path cacheFolder,
                   Color background_, FontChoice font)
    : log(l),
      rendererMemory(cacheFolder.empty() ? std::filesystem::path() : cacheFolder.parent_path()),
      background(background_),
      fontChoice(std::move(font)),
      sprites(std::make_unique<SpriteLibrary>(l, jobs, std::move(spritesFolder), std::move(cacheFolder))) {}

// Members are destroyed in reverse order, `device` before `sprites`. Close() detaches the sprite
// library first, so it does not outlive a device it still points to.
Graphics::~Graphics() { Close(); }

bool Graphics::Open(const RenderDeviceOptions& asked) {
    RenderDeviceOptions options = asked;
    // The choice is open only for a window whose caller neither prefers software nor names a
    // renderer; otherwise the probe and the remembered verdict are left out.
    const bool choosing = !options.headless && !options.preferSoftware && !RenderDevice::RendererAskedByName();
    const GlVerdict known = choosing ? rendererMemory.Known() : GlVerdict::Unknown;
    if (choosing && known == GlVerdict::Unknown) StartProbe();
    // While the probe runs the software renderer draws: it opens at once and loads no GL driver.
    if (known == GlVerdict::DrawsOnCpu || probe) options.preferSoftware = true;
    device = RenderDevice::Create(options, log);
    if (!device) {
        probe.reset();
        return false;
    }
    const PixelSize size = device->OutputSize();
    // The viewport must be fitted before PresentBackground, which fills its screen area.
    SetOutputSize(static_cast<float>(size.width), static_cast<float>(size.height));
    // The first frame shows at once, whatever renderer ends up drawing the rest, so a new window
    // is never blank while the first scene builds.
    if (!device->IsHeadless()) PresentBackground();
    if (probe) {
        // Set before the sprites get the device, so the verdict is in before they can make a
        // texture on it.
        device->BeforeFirstTexture([this] { AdoptProbeVerdict(); });
    } else if (device->PreferSoftwareOverCpuGl()) {
        rendererMemory.Remember(GlVerdict::DrawsOnCpu);
        PresentBackground();
    }
    sprites->SetDevice(device.get());
    return true;
}

// Leaves `probe` set only if it started. On failure the verdict is asked for just to get the
// problem text, and clearing the probe lets Open go on with the renderer asked for.
void Graphics::StartProbe() {
    probe = std::make_unique<GlProbe>();
    if (probe->Started()) return;
    std::string problem;
    probe->Verdict(PROBE_DEADLINE, problem);
    if (!problem.empty()) log.Warning("cannot find out how the system's GL draws (" + problem + "); trying it here");
    probe.reset();
}

void Graphics::AdoptProbeVerdict() {
    if (!probe) return;
    std::string problem;
    // May wait for the probe, within PROBE_DEADLINE.
    const GlVerdict verdict = probe->Verdict(PROBE_DEADLINE, problem);
    probe.reset();
    // An unknown verdict is not remembered, so a later start can probe again. The software
    // renderer chosen in Open simply stays.
    if (verdict == GlVerdict::Unknown) {
        log.Warning("cannot find out how the system's GL draws (" + problem + "); drawing with the software renderer");
        return;
    }
    rendererMemory.Remember(verdict);
    if (verdict == GlVerdict::DrawsOnCpu)
        log.Info("the system's GL draws on the CPU: drawing with the software renderer");
    else
        device->SwitchToHardware();
}

void Graphics::Close() {
    probe.reset();
    // The sprite library lets go of the device while it still exists; resetting the device first
    // would leave it a dangling pointer.
    if (sprites) sprites->SetDevice(nullptr);
    device.reset();
}

TextRasterizer& Graphics::Text() {
    // Made at first use. `fonts` is declared before `text`, so the library outlives the rasterizer
    // built on it.
    if (!text) text = std::make_unique<TextRasterizer>(Fonts());
    return *text;
}

FontLibrary& Graphics::Fonts() {
    if (!fonts) fonts = std::make_unique<FontLibrary>(log, fontChoice);
    return *fonts;
}

void Graphics::SetOutputSize(float width, float height) {
    // A minimised window reports no area; keep the last layout rather than divide by zero.
    if (!(width >= 1 && height >= 1)) return;
    viewport = Viewport::Fit(width, height);
    sprites->SetScreenHeight(static_cast<int>(height));
}

bool Graphics::RefreshOutputSize() {
    if (!device) return false;
    // Comes before ConsumeResize so that a change of the page canvas can be picked up in the same
    // call.
    device->FollowPageCanvas();
    if (!device->ConsumeResize()) return false;
    const PixelSize size = device->OutputSize();
    SetOutputSize(static_cast<float>(size.width), static_cast<float>(size.height));
    sprites->OutputResized();
    return true;
}

Camera* Graphics::MainCamera() const {
    Camera* first = nullptr;
    for (Camera* c : cameras) {
        if (!c->IsActiveAndEnabled()) continue;
        // A tagged camera wins even over an untagged one registered earlier; among several tagged
        // ones the first registered wins.
        if (c->Owner().Tag() == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

Affine2 Graphics::WorldToScreen() const {
    if (Camera* c = MainCamera()) return CameraMatrix(viewport, c->GetTransform().Position().XY(), c->orthographicSize);
    return CameraMatrix(viewport, {0, 0}, DEFAULT_ORTHOGRAPHIC_SIZE);
}

Vec2 Graphics::ScreenToWorld(Vec2 screen) const { return WorldToScreen().Inverse().Apply(screen); }

// The lists hold plain pointers and own nothing, so an object must be removed before it is
// destroyed. Adding twice would draw it twice.
void Graphics::Add(Camera* camera) { cameras.push_back(camera); }
void Graphics::Remove(Camera* camera) { RemoveFrom(cameras, camera); }
void Graphics::Add(WorldDrawable* d) { drawables.push_back(d); }
void Graphics::Remove(WorldDrawable* d) { RemoveFrom(drawables, d); }
void Graphics::Add(ScreenLayer* layer) { layers.push_back(layer); }
void Graphics::Remove(ScreenLayer* layer) { RemoveFrom(layers, layer); }

// Draws the whole frame into the device without presenting it, so DrawFrame can still hold it back
// and Screenshot can save it. The device must be open.
void Graphics::Compose() {
    device->BeginFrame(LETTERBOX);
    sprites->BeginFrame();
    const Rect area = viewport.ScreenArea();
    Camera* camera = MainCamera();
    // The frame is cleared to the letterbox colour, so this quad paints just the game's area; the
    // clip set next keeps world and layers off the bars.
    device->DrawSolidQuad({Vec2{area.x, area.y}, Vec2{area.x + area.w, area.y}, Vec2{area.x + area.w, area.y + area.h},
                           Vec2{area.x, area.y + area.h}},
                          camera ? camera->background.value_or(background) : background);
    device->SetClipRect(area);

    DrawContext context{*device, *sprites, Text(), viewport, WorldToScreen()};
    // Serials are unique, so the order is total and std::sort needs no extra buffer.
    sortScratch = drawables;
    // Sorting a copy leaves `drawables` in registration order and keeps this loop valid if a
    // DrawWorld call registers another drawable.
    std::sort(sortScratch.begin(), sortScratch.end(), [](WorldDrawable* a, WorldDrawable* b) {
        if (a->SortingOrder() != b->SortingOrder()) return a->SortingOrder() < b->SortingOrder();
        return a->DrawSerial() < b->DrawSerial();
    });
    for (WorldDrawable* d : sortScratch) d->DrawWorld(context);

    // Few layers: a stable insertion sort keeps registration order among equal orders.
    layerScratch = layers;
    // The strict comparison never swaps equals: orders 1, 0, 1 become 0, first 1, second 1.
    for (size_t i = 1; i < layerScratch.size(); ++i)
        for (size_t j = i; j > 0 && layerScratch[j - 1]->LayerOrder() > layerScratch[j]->LayerOrder(); --j)
            std::swap(layerScratch[j - 1], layerScratch[j]);
    for (ScreenLayer* layer : layerScratch) layer->DrawLayer(context);
    device->ClearClipRect();
}

void Graphics::PresentBackground() {
    if (!device) return;
    device->BeginFrame(LETTERBOX);
    const Rect area = viewport.ScreenArea();
    device->DrawSolidQuad({Vec2{area.x, area.y}, Vec2{area.x + area.w, area.y}, Vec2{area.x + area.w, area.y + area.h},
                           Vec2{area.x, area.y + area.h}},
                          background);
    device->Present();
}

void Graphics::DrawFrame() {
    if (!device) return;
    // Done before composing, so the frame is laid out for the new size at once.
    RefreshOutputSize();
    Compose();
    // The counter is tested last, so it grows only for frames that wait for pictures. Counts 0 to
    // 119 are held; the next frame is shown even if incomplete.
    if (holding && sprites->WaitedForThisFrame() > 0 && heldFrames++ < HOLD_LIMIT_FRAMES) {
        sprites->EndFrame();  // the rasters it asked for keep coming; the screen keeps its picture
        return;
    }
    holding = false;
    device->Present();
    // `settling` outlasts `holding`: after the hold limit, incomplete frames are shown and the
    // line is logged at the first complete one. The count is read before EndFrame closes the
    // sprite library's frame.
    if (settling && sprites->WaitedForThisFrame() == 0) {
        settling = false;
        log.Info(SETTLED_LOG_LINE);
    }
    sprites->EndFrame();
}

void Graphics::HoldUntilPicturesAreIn() {
    holding = settling = true;
    heldFrames = 0;
}

void Graphics::Invalidate() {
    if (device) device->Invalidate();
}

bool Graphics::Screenshot(const std::filesystem::path& file, std::string& error) {
    if (!device) {
        error = "no renderer is open";
        return false;
    }
    // The first pass asks for every picture at its size; wait for them, then draw for real.
    Compose();
    // Blocks until the pictures asked for by the first pass are loaded, so the second pass can
    // draw them.
    sprites->FinishLoads();
    Compose();
    if (!device->SaveScreenshot(file)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine

/*
 * Finds what lies under the pointer and turns the frame's input state into handler calls on scene
 * objects. Dispatch runs after the input state has been folded for the frame: it hit-tests,
 * updates hover, then handles press or drag, and last the release. Targets found at the press are
 * kept in Ref handles until the release, because handlers may destroy objects in between. Press
 * sends the same down, up and click for a caller without a pointer and leaves that kept state
 * alone.
 */
#include "platform/input/pointer_dispatcher.h"

#include <algorithm>

#include "platform/app/application.h"
#include "platform/core/guard.h"
#include "platform/core/scene_object.h"
#include "platform/input/input_state.h"
#include "platform/input/pointer_events.h"
#include "platform/render/graphics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_group.h"

namespace engine {

namespace {

/// Does `component` handle event H? A PointerEvents binding only handles what it has a callback for.
template <class H>
H* AsHandler(Component& component, std::function<void(const PointerEvent&)> PointerEvents::*binding) {
    // Disabled or inactive components count as having no handler, so the search goes on to the
    // parents. PointerEvents derives from all six handler types, so the cast to H alone would
    // accept it even with an empty callback; it is therefore tested first, through the binding.
    if (!component.IsActiveAndEnabled()) return nullptr;
    if (auto* events = dynamic_cast<PointerEvents*>(&component)) return events->*binding ? events : nullptr;
    return dynamic_cast<H*>(&component);
}

template <class H>
bool HasHandler(SceneObject& object, std::function<void(const PointerEvent&)> PointerEvents::*binding) {
    for (size_t i = 0; i < object.ComponentCount(); ++i)
        if (AsHandler<H>(object.ComponentAt(i), binding)) return true;
    return false;
}

/// The object itself or its nearest parent that handles H.
template <class H>
SceneObject* FindHandlerObject(SceneObject* from, std::function<void(const PointerEvent&)> PointerEvents::*binding) {
    // The walk starts at the object itself, so a button's label without a click handler passes the
    // click up to the button.
    for (SceneObject* o = from; o; o = o->Parent())
        if (HasHandler<H>(*o, binding)) return o;
    return nullptr;
}

/// Calls `send` on every handler of H on `object`; handlers may destroy things, so go by index.
template <class H, class F>
void SendTo(SceneObject* object, std::function<void(const PointerEvent&)> PointerEvents::*binding, F&& send) {
    if (!object) return;
    // Watches the object while its own handlers run: the loop stops once one of them has destroyed
    // it. The component count is read again on each pass because a handler may also add or remove
    // components.
    Ref<SceneObject> guard(object);
    Log& log = object->App().GetLog();
    for (size_t i = 0; guard && i < object->ComponentCount(); ++i) {
        Component& c = object->ComponentAt(i);
        if (H* h = AsHandler<H>(c, binding))
            Guarded(
                log, [&] { return "A pointer event on '" + object->Name() + "'"; }, [&] { send(*h); });
    }
}

}  // namespace

SceneObject* PointerDispatcher::UiElementAt(Vec2 screen) const {
    std::vector<Canvas*>& canvases = canvasScratch;
    canvases.clear();
    for (ScreenLayer* layer : app.GetGraphics().Layers())
        if (auto* c = dynamic_cast<Canvas*>(layer); c && c->IsActiveAndEnabled()) canvases.push_back(c);
    // Topmost first; among equal orders the later canvas is on top. Few canvases: an insertion sort
    // keeps it stable without the buffer std::stable_sort allocates.
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t j = i; j > 0 && canvases[j - 1]->sortingOrder < canvases[j]->sortingOrder; --j)
            std::swap(canvases[j - 1], canvases[j]);
    for (Canvas* canvas : canvases)
        if (SceneObject* hit = canvas->HitTest(screen)) return hit;
    return nullptr;
}

SceneObject* PointerDispatcher::HitAt(Vec2 screen) const {
    // UI hides the world: a hit on a canvas ends the search even if the element has no handler for
    // the event at hand.
    if (SceneObject* ui = UiElementAt(screen)) return ui;
    if (!worldHitTest) return nullptr;
    return worldHitTest(app.GetGraphics().ScreenToWorld(screen));
}

// Compares the hit object and its parents with the chain kept from the last call, and notifies
// only the difference. Moving from child A to child B of the same parent P sends exit to A and
// enter to B, and nothing to P. A null hit gives an empty chain, so everything hovered gets its
// exit.
void PointerDispatcher::UpdateHover(SceneObject* hit, Vec2 position, Vec2 delta) {
    std::vector<SceneObject*>& chain = chainScratch;
    chain.clear();
    for (SceneObject* o = hit; o; o = o->Parent()) chain.push_back(o);
    const PointerEvent e{position, delta, pressPosition};
    // Exits, deepest first, for what the pointer left; then enters, outermost first.
    for (auto& ref : hoverChain) {
        // Null when the object was destroyed since it was hovered; it then gets no exit.
        SceneObject* o = ref.Get();
        if (o && std::find(chain.begin(), chain.end(), o) == chain.end())
            SendTo<PointerExitHandler>(o, &PointerEvents::onExit, [&](PointerExitHandler& h) { h.OnPointerExit(e); });
    }
    std::vector<Ref<SceneObject>>& previous = previousScratch;
    // The swap keeps the old chain for the enter test below and hands its former buffer back for
    // reuse, so neither vector gives up its capacity.
    previous.swap(hoverChain);
    hoverChain.clear();
    for (SceneObject* o : chain) hoverChain.emplace_back(o);
    // The chain was built from the hit object upward, so walking it backward enters parents before
    // their children.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const bool wasIn = std::any_of(previous.begin(), previous.end(), [&](auto& r) { return r.Get() == *it; });
        if (!wasIn)
            SendTo<PointerEnterHandler>(*it, &PointerEvents::onEnter,
                                        [&](PointerEnterHandler& h) { h.OnPointerEnter(e); });
    }
    hovered = Ref<SceneObject>(hit);
}

void PointerDispatcher::Press(SceneObject& object, Vec2 at) {
    const PointerEvent e{at, {}, at};
    // The handlers may destroy what they are sent to; each target is found again from a guard.
    Ref<SceneObject> guard(&object);
    // Up goes to the object that took the down, not to the nearest one with an up handler, just as
    // in Dispatch.
    const Ref<SceneObject> down(FindHandlerObject<PointerDownHandler>(&object, &PointerEvents::onDown));
    SendTo<PointerDownHandler>(down.Get(), &PointerEvents::onDown, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
    SendTo<PointerUpHandler>(down.Get(), &PointerEvents::onUp, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    // The click search starts from the object itself, which the down or up handlers may have
    // destroyed.
    if (!guard) return;
    SendTo<PointerClickHandler>(FindHandlerObject<PointerClickHandler>(guard.Get(), &PointerEvents::onClick),
                                &PointerEvents::onClick, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
}

void PointerDispatcher::Dispatch() {
    const InputState& input = app.Input();
    const Vec2 position = input.PointerPosition();
    // Measured from the last dispatch, so it also covers movement from a frame in which this step
    // did not run.
    const Vec2 delta = position - lastPosition;
    lastPosition = position;

    SceneObject* hit = HitAt(position);
    UpdateHover(hit, position, delta);

    if (input.PointerPressed()) {
        // A new finger took over a press still held: the old press is let go, never clicked.
        if (tracking) ReleaseWithoutClick(position, delta);
        pressPosition = position;
        tracking = true;
        SceneObject* target = FindHandlerObject<PointerDownHandler>(hit, &PointerEvents::onDown);
        pressTarget = Ref<SceneObject>(target);
        // Down, click and drag are searched separately and may land on different objects: a button
        // can take the click while the list around it takes the drag.
        clickTarget = Ref<SceneObject>(FindHandlerObject<PointerClickHandler>(hit, &PointerEvents::onClick));
        dragTarget = Ref<SceneObject>(FindHandlerObject<DragHandler>(hit, &PointerEvents::onDrag));
        // The press frame sends down but no drag, even if the pointer moved in it. A release in
        // the same frame is still handled below, so a quick tap gives down, up and click in one
        // call.
        const PointerEvent e{position, delta, pressPosition};
        SendTo<PointerDownHandler>(target, &PointerEvents::onDown, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
    } else if (tracking && input.PointerHeld() && (delta.x != 0 || delta.y != 0)) {
        const PointerEvent e{position, delta, pressPosition};
        SendTo<DragHandler>(dragTarget.Get(), &PointerEvents::onDrag, [&](DragHandler& h) { h.OnDrag(e); });
    }

    if (input.PointerReleased() && tracking) {
        // Copied first, because ReleaseWithoutClick resets clickTarget.
        const Ref<SceneObject> pressedOn = clickTarget;
        ReleaseWithoutClick(position, delta);
        const PointerEvent e{position, delta, pressPosition};
        // Hit-tested again after the up handlers, which may have changed what lies under the
        // pointer.
        SceneObject* releasedOver = FindHandlerObject<PointerClickHandler>(HitAt(position), &PointerEvents::onClick);
        // The null test matters: with no click handler at either end both sides are null and would
        // compare equal.
        if (releasedOver && releasedOver == pressedOn.Get())
            SendTo<PointerClickHandler>(releasedOver, &PointerEvents::onClick,
                                        [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    }
}

void PointerDispatcher::ReleaseWithoutClick(Vec2 position, Vec2 delta) {
    // Cleared before the handler runs, so the press already counts as ended while it does.
    tracking = false;
    const PointerEvent e{position, delta, pressPosition};
    SendTo<PointerUpHandler>(pressTarget.Get(), &PointerEvents::onUp, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    pressTarget.Reset();
    clickTarget.Reset();
    dragTarget.Reset();
}

}  // namespace engine

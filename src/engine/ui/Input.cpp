/*
 * Queues pointer and key events as they arrive and plays them out in `Dispatch`, which turns each
 * touch into calls on at most one control at a time. `Begin` searches the canvases from front to
 * back and presses what it finds, `Move` passes on drags and may hand the touch to a scroll view,
 * and `LetGo` ends the press. A press ends through `LetGo` alone, which empties the touch's
 * control before releasing it, so no press is released twice.
 */
#include "engine/ui/Input.h"

#include <algorithm>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>
#include <utility>

#include "engine/Application.h"
#include "engine/PerRun.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"

namespace engine {
namespace {

/// Canvas units that a press may wander before it is a scroll.
constexpr float kScrollThreshold = 14;

unsigned BitOf(Key key) { return 1u << static_cast<int>(key); }

// Canvas points are measured from the middle of the screen: on 1080 by 1920, pixel (810, 960)
// becomes (180, 0).
Vec2 ToCanvas(Vec2 position) { return (position / ScreenSize() - 0.5f) * Canvas::Size(); }

Vec2 ToLocal(const Mat4& placement, Vec2 canvasPoint) {
    // A placement scaled to zero has no inverse and gives a result that is not finite, which the
    // slider and the scroll view test for.
    return glm::inverse(glm::mat2(placement)) * (canvasPoint - Vec2(placement[3]));
}

template <class T>
T* LiveOn(const Object& object) {
    for (const auto& component : object.Components())
        if (auto* found = dynamic_cast<T*>(component.get()); found && found->IsLive()) return found;
    return nullptr;
}

/// The nearest at or above the object.
template <class T>
T* LiveAround(const Object* object) {
    for (; object; object = object->Parent())
        if (T* found = LiveOn<T>(*object)) return found;
    return nullptr;
}

// Searches children before their parent and the last child first, as later ones are drawn on top.
// Null means that the touch falls through to whatever lies behind.
Component* TopmostAt(const Object& object, const Mat4& placement, Vec2 canvasPoint) {
    if (const auto* group = LiveOn<CanvasGroup>(object); group && !group->blocksRaycasts) return nullptr;
    const Vec2 point = ToLocal(placement, canvasPoint);
    const Box box = LocalBox(object);
    if (LiveOn<Mask>(object) && !box.Contains(point)) return nullptr;

    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        // A nested canvas is in the live list itself, so `HitTest` searches it separately, at its
        // own depth.
        if (!(*child)->IsActive() || (*child)->Get<Canvas>()) continue;
        if (Component* hit = TopmostAt(**child, placement * (*child)->LocalMatrix(), canvasPoint)) return hit;
    }
    if (auto* control = LiveOn<Control>(object); control && box.Grown(control->touchPadding).Contains(point))
        return control;
    auto* image = LiveOn<Image>(object);
    if (!image || !image->blocksTouch || !box.Contains(point)) return nullptr;
    // A blocking image inside a control stands for that control, even where it sticks out of its
    // rectangle. With no control around it, the image itself is returned and so stops the touch.
    if (auto* control = LiveAround<Control>(&object)) return control;
    return image;
}

/// The nearest scroll view, at or above the object, that runs this way.
ScrollView* ScrollViewAround(const Object& object, bool horizontal) {
    auto* view = LiveAround<ScrollView>(&object);
    while (view && view->horizontal != horizontal) view = LiveAround<ScrollView>(view->Self().Parent());
    // A view that is not interactable ends the search; the touch is not offered to one further
    // out.
    return view && view->IsInteractable() ? view : nullptr;
}

}  // namespace

struct Input::Touch {
    int pointer;
    Vec2 start, position;
    /// What it holds pressed, if anything.
    Ref<Control> control;
    /// Where it began, while it may still turn into a scroll.
    Ref<Object> origin;
};

struct Input::State {
    struct Event {
        enum class Kind { Down, Move, Up, Cancel } kind;
        int pointer;
        Vec2 position;
    };

    State() {
        events.reserve(64);
        touches.reserve(8);
    }

    std::vector<Event> events;
    std::vector<Touch> touches;
    unsigned queuedKeys = 0, keys = 0;
    bool multiTouch = true;
};

Input::State& Input::Current() {
    static PerRun<State> state;
    return *state;
}

void Input::PointerDown(int pointer, Vec2 position) {
    Current().events.push_back({State::Event::Kind::Down, pointer, position});
}

void Input::PointerMove(int pointer, Vec2 position) {
    Current().events.push_back({State::Event::Kind::Move, pointer, position});
}

void Input::PointerUp(int pointer, Vec2 position) {
    Current().events.push_back({State::Event::Kind::Up, pointer, position});
}

void Input::PointerCancel(int pointer) { Current().events.push_back({State::Event::Kind::Cancel, pointer}); }

void Input::PressKey(Key key) { Current().queuedKeys |= BitOf(key); }

bool Input::WasPressed(Key key) { return Current().keys & BitOf(key); }

void Input::Consume(Key key) { Current().keys &= ~BitOf(key); }

void Input::SetMultiTouch(bool on) { Current().multiTouch = on; }

Component* Input::HitTest(Vec2 position) {
    const auto& canvases = Canvas::BackToFront();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (Component* hit = TopmostAt((*canvas)->Self(), Mat4(1), ToCanvas(position))) return hit;
    return nullptr;
}

Vec2 Input::ScreenPoint(const Object& object, std::optional<Vec2> local) {
    const Vec2 canvasPoint = DrawnMatrix(object) * Vec4(local.value_or(LocalBox(object).Center()), 0, 1);
    return (canvasPoint / Canvas::Size() + 0.5f) * ScreenSize();
}

Vec2 Input::LocalPoint(const Object& object, Vec2 position) { return ToLocal(DrawnMatrix(object), ToCanvas(position)); }

void Input::Dispatch() {
    State& state = Current();
    // A key shows as pressed from this call until the next one, unless it is consumed.
    state.keys = std::exchange(state.queuedKeys, 0);
    const auto releaseHidden = [&] {
        for (Touch& touch : state.touches)
            if (touch.control && !touch.control->IsLive()) LetGo(touch, false);
    };

    releaseHidden();
    // Handlers may queue more events while this runs, which can move the vector's storage. So the
    // loop counts by index, reads the size anew and copies each event; late arrivals are still
    // handled in this pass.
    for (size_t i = 0; i < state.events.size(); ++i) {
        const auto [kind, pointer, position] = state.events[i];
        const auto touch = std::ranges::find(state.touches, pointer, &Touch::pointer);
        if (touch != state.touches.end()) {
            // An up moves the touch first, so that the control is released at the final position.
            if (kind == State::Event::Kind::Move || kind == State::Event::Kind::Up) Move(*touch, position);
            // A repeated down also ends the old touch, as not lifted, before `Begin` starts a new
            // one.
            if (kind != State::Event::Kind::Move) {
                LetGo(*touch, kind == State::Event::Kind::Up);
                state.touches.erase(touch);
            }
        }
        if (kind == State::Event::Kind::Down) Begin(pointer, position);
        // A handler may have hidden a control that another touch holds, so this is checked after
        // each event.
        releaseHidden();
    }
    state.events.clear();
}

void Input::Begin(int pointer, Vec2 position) {
    State& state = Current();
    const auto isFinger = [](int id) { return id < kFirstKeyPointer; };
    // An ignored finger gets no `Touch`, so its later moves and its up find nothing to act on.
    if (!state.multiTouch && isFinger(pointer) && std::ranges::any_of(state.touches, isFinger, &Touch::pointer)) return;

    Touch& touch = state.touches.emplace_back(Touch{pointer, position, position});
    auto* control = dynamic_cast<Control*>(HitTest(position));
    if (!control) return;
    if (control->YieldsToScroll()) {
        touch.origin = &control->Self();
        if (auto* view = LiveAround<ScrollView>(touch.origin)) {
            // The view takes the press in place of the button that happens to pass, so the touch
            // stops the glide without a click.
            if (view->IsRushing()) control = view;
            view->velocity = 0;
        }
    }
    if (!control->IsInteractable()) return;
    // Set before the call, so that a control which hides itself when pressed is still released by
    // `Dispatch`.
    touch.control = control;
    control->Press({position});
}

void Input::Move(Touch& touch, Vec2 position) {
    const PointerEvent event{position, position - touch.position};
    if (event.delta == Vec2(0)) return;
    touch.position = position;

    // Measured in canvas units from the start, so the threshold feels alike on all screens. The
    // longer direction wins: 10 across and 20 down looks for a vertical view.
    const Vec2 way = glm::abs(ToCanvas(position) - ToCanvas(touch.start));
    if (touch.origin && std::max(way.x, way.y) > kScrollThreshold) {
        // If no view runs this way, `origin` stays, and a later turn of the finger can still find
        // one.
        if (Control* view = ScrollViewAround(*touch.origin, way.x > way.y)) {
            if (touch.control != view) {
                LetGo(touch, false);
                touch.control = view;
                // Pressed where the touch began, so the drag below also covers the distance spent
                // on reaching the threshold.
                view->Press({touch.start});
            }
            touch.origin = nullptr;
        }
    }
    if (touch.control) touch.control->Drag(event);
}

void Input::LetGo(Touch& touch, bool lifted) {
    touch.origin = nullptr;
    if (Control* control = std::exchange(touch.control, nullptr)) control->Release({touch.position}, lifted);
}

}  // namespace engine

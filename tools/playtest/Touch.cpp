// Finding controls and working them with the finger.
#include "playtest/Touch.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "playtest/Areas.h"
#include "playtest/Player.h"

namespace playtest {

using namespace engine;

namespace {

constexpr double kPatience = 30;

bool IsOnScreen(Vec2 point) { return point == glm::clamp(point, Vec2(0), ScreenSize()); }

/// The point at these fractions of the rectangle, from its bottom left.
Vec2 PointIn(const Object& object, Vec2 fraction) {
    return Input::ScreenPoint(object, (fraction - object.rect->pivot) * object.Size());
}

bool IsBoundTo(const Control& control, const std::string& name, std::optional<double> arg) {
    const auto matches = [&](const Action& action) { return action.name == name && (!arg || action.arg == arg); };
    if (const auto* button = dynamic_cast<const Button*>(&control)) return matches(button->onClick);
    if (const auto* slider = dynamic_cast<const Slider*>(&control)) return matches(slider->onChange);
    const auto* area = dynamic_cast<const PointerArea*>(&control);
    return area && (matches(area->onDown) || matches(area->onUp));
}

/// Drags the control's list if that would bring it into view.
bool ScrollTowards(Player& player, const Control& control) {
    auto* list = control.Self().GetInParents<ScrollView>();
    if (!list) return false;
    const int axis = list->horizontal ? 0 : 1;
    const float at = Centre(control)[axis];
    if (at > PointIn(list->Self(), Vec2(0.1f))[axis] && at < PointIn(list->Self(), Vec2(0.9f))[axis]) return false;
    return player.Scroll(*list, Centre(*list)[axis] - at);
}

/// Waits for the first such control that a finger can reach and that has stopped moving.
Control& Reach(Player& player, const std::string& action, std::optional<double> arg) {
    const Ref<Object> scope = std::exchange(player.tapScope, nullptr);
    Ref<Control> last;
    Vec2 lastPlace{0};
    for (const double end = player.host.Elapsed() + kPatience; player.host.Elapsed() < end; player.Step()) {
        auto controls = (scope ? *scope : World::Root()).AllInChildren<Control>();
        std::erase_if(controls,
                      [&](Control* control) { return !control->IsLive() || !IsBoundTo(*control, action, arg); });
        const auto found = std::ranges::find_if(controls, [](Control* control) { return CanReach(*control); });
        if (found == controls.end()) {
            for (const Control* control : controls)
                if (ScrollTowards(player, *control)) break;
            continue;
        }
        if (last == *found && glm::distance(lastPlace, Centre(**found)) < 1) return **found;
        last = *found;
        lastPlace = Centre(**found);
    }
    throw Error("no finger could reach it in {} s", kPatience);
}

}  // namespace

Vec2 Centre(const Component& control) { return Input::ScreenPoint(control.Self()); }

bool CanReach(const Control& control) {
    return control.IsInteractable() && IsOnScreen(Centre(control)) && Input::HitTest(Centre(control)) == &control;
}

bool Player::Scroll(ScrollView& list, float pixels) {
    const int axis = list.horizontal ? 0 : 1;
    Vec2 start(0.5f), end(0.5f);
    start[axis] = pixels > 0 ? 0.15f : 0.85f;
    end[axis] = 1 - start[axis];
    // Off the middle line too, which a slider may be lying on.
    for (const float across : {0.5f, 0.15f}) {
        start[1 - axis] = end[1 - axis] = across;
        const Vec2 from = PointIn(list.Self(), start);
        const Component* touched = Input::HitTest(from);
        if (!touched || touched->Self().GetInParents<ScrollView>() != &list || dynamic_cast<const Slider*>(touched))
            continue;
        // Never so short that it would be a tap.
        constexpr float kShortestDrag = 60;
        Vec2 to = from;
        const float longest = std::abs(PointIn(list.Self(), end)[axis] - from[axis]);
        to[axis] += std::copysign(std::min(std::max(std::abs(pixels), kShortestDrag), longest), pixels);
        Drag(from, to, 0.2, true);
        return true;
    }
    return false;
}

void AddTouchWords(Player& player) {
    player.AddCommand("tap", [&player](Words words) {
        std::optional<double> arg;
        if (words.size() > 1) arg = words[1] == "true" ? 1 : words[1] == "false" ? 0 : Number(words[1]);
        // An ad may come up between the press and the release, and a person would then tap again.
        for (const Ref<Object> scope = player.tapScope;; player.tapScope = scope) {
            const Control& control = Reach(player, Argument(words, 0), arg);
            const bool needsRelease = dynamic_cast<const Button*>(&control);
            if (player.Tap(Centre(control)) || !needsRelease) break;
        }
    });
    player.AddCommand("slide", [&player](Words words) {
        const Object& slider = Reach(player, Argument(words, 0), {}).Self();
        // A hair beyond, so that a game which truncates reads 0.3 as 30 hundredths whichever way the pixels round.
        const Vec2 to = PointIn(slider, {Number(Argument(words, 1)) + 2e-5, 0.5f});
        player.Drag(PointIn(slider, Vec2(0.5f)), to, 0.2);
    });
    player.AddCommand("drag", [&player](Words words) {
        // A script counts pixels from the top left, as a screenshot does.
        const auto point = [&](size_t at) {
            return Vec2(Number(Argument(words, at)), ScreenSize().y - Number(Argument(words, at + 1)));
        };
        player.Drag(point(0), point(2), Number(Argument(words, 4)));
    });
}

}  // namespace playtest

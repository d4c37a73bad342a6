#pragma once

#include <functional>

#include "engine/ui/Canvas.h"

namespace hud {

/// Flies ten coins across the screen. They are made under `parent` and destroyed as they land.
struct CollectCoinsEff {
    /// Between world positions; `end` runs when the last has landed, 2.26 s later. Without `isCoin` they are notes.
    static void CollectCoinWorldPos(engine::Object& parent, engine::Vec3 from, engine::Vec3 to, engine::Object* bump,
                                    std::function<void()> end, bool isCoin);
    /// In the parent's own space. Each landing bumps the object; the end action is not run.
    static void CollectCoin(engine::Object& parent, engine::Vec3 from, engine::Vec3 to, engine::Object& bump,
                            std::function<void()> end);
    /// Spinning, through `control`.
    static void CollectCoinCurvy(engine::Object& parent, engine::Vec3 from, engine::Vec3 to, engine::Vec3 control);
};

/// Counts a coin counter's text up to the balance while the flying coins arrive.
void CountUpCoins(engine::Component& panel, engine::Text& counter);

}  // namespace hud

#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"

namespace hud {

/// A character's normal face and its losing one.
using Faces = std::vector<std::shared_ptr<engine::Sprite>>;

/// Empty for a character without an icon.
const Faces& FacesOf(std::string_view key);

/// The tug of war between the opponent, on the left, and the player, with their icons where the two sides meet.
class HealthBar : public engine::Component {
public:
    /// One side's icon. An empty set of faces changes nothing.
    struct Head {
        /// Shows the normal face at once.
        void Show(const Faces& to);
        void ShowFace(bool losing);

        engine::Ref<engine::Image> image;
        Faces faces;
    };

    void Bind(engine::Binder& bind) override;

    /// Shows the opponent's icon with these faces, or hides it.
    void SetOpponent(const Faces& faces, bool shown);
    /// Swaps the opponent's icon for the large animated one, for the rest of the song.
    void ShowFinale();
    void ShowFaces(float health, float most);
    /// One frame's step of the fills and the icons towards this health.
    void Follow(float health, float most);
    /// 0 to 1, as drawn.
    float OpponentShare() const { return OtherValue->fillAmount; }

    Head self, other;

private:
    engine::Ref<engine::Image> OtherValue, SelfValue;
    std::shared_ptr<engine::AnimatorController> finale;
    /// Goes on moving while the game is paused.
    bool realTime = false;
    bool inFinale = false;
};

}  // namespace hud

/*
 * Eases the two fills of the health bar and keeps the icons in step with them. Follow moves the
 * opponent's fill towards the missing share of health and gives the player the rest, while
 * ShowFaces chooses each side's normal or losing sprite. Both take the full health as `most`, and
 * Follow divides by it, so it must be above zero. Once ShowFinale has run, ShowFaces leaves the
 * opponent's icon to its animator.
 */
#include "hud/HealthBar.h"

#include "core/GameConfig.h"
#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"

namespace hud {

using namespace engine;

namespace {

constexpr float kIconScale = 0.6f;
constexpr float kEaseSeconds = 0.2f;
/// An icon follows its side's fill only between these. The first is also how far it stands back from the meeting
/// point, as a share of the bar.
constexpr float kSlideFrom = 0.085f, kSlideTo = 0.95f;

}  // namespace

const Faces& FacesOf(std::string_view key) {
    // Static, because the result is a reference and has to outlive the call.
    static const Faces none;
    const auto sheet = Resources().Find<SpriteSheet>(fmt::format("GameBgUI/icon/icon-{}", key));
    return sheet ? sheet->sprites : none;
}

void HealthBar::Head::Show(const Faces& to) {
    if (to.empty()) return;
    faces = to;
    ShowFace(false);
}

void HealthBar::Head::ShowFace(bool losing) {
    if (faces.empty()) return;
    // The condition serves as the index, 0 or 1, so a set with a single face shows that face even
    // when losing.
    image->sprite = faces[losing && faces.size() > 1];
    image->SetNativeSize(kIconScale);
}

void HealthBar::Bind(Binder& bind) {
    bind.Field("OtherValue", OtherValue);
    bind.Field("SelfValue", SelfValue);
    bind.Field("OtherImg", other.image);
    bind.Field("SelfImg", self.image);
    bind.Field("finale", finale);
    bind.Field("realTime", realTime);
}

void HealthBar::SetOpponent(const Faces& faces, bool shown) {
    if (shown && faces.empty()) return;
    if (shown) other.Show(faces);
    other.image->color = shown ? kWhite : Color(1, 1, 1, 0);
}

void HealthBar::ShowFinale() {
    inFinale = true;
    Object& icon = other.image->Self();
    icon.scale = Vec3(2);
    icon.Need<Animator>().SetController(finale);
}

void HealthBar::ShowFaces(float health, float most) {
    const float brink = most * 0.5f * core::GameConfig::ExpressionImg;
    self.ShowFace(health < brink);
    if (!inFinale) other.ShowFace(most - health < brink);
}

void HealthBar::Follow(float health, float most) {
    // The first frame of a tween that is started anew in every frame.
    const auto seconds = static_cast<float>(realTime ? Time::RealDelta() : Time::Delta());
    // A frame of 1/60 s is 0.083 of the ease, and OutQuad turns that into a step of about 0.16 of
    // the remaining gap.
    const float step = Eased(Ease::OutQuad, std::min(seconds / kEaseSeconds, 1.0f));

    const float share = glm::mix(OtherValue->fillAmount, glm::clamp((most - health) / most, 0.0f, 1.0f), step);
    OtherValue->fillAmount = share;
    SelfValue->fillAmount = 1 - share;

    const float width = OtherValue->Self().Size().x;
    const auto slide = [&](const Head& head, float fill, float direction) {
        // Beyond these limits the icon stays where it last stood, while the fill goes on.
        if (fill < kSlideFrom || fill > kSlideTo) return;
        Object& icon = head.image->Self();
        const Vec2 from = icon.AnchoredPosition();
        icon.SetAnchoredPosition({direction * (fill - kSlideFrom) * width, from.y});
    };
    slide(other, share, 1);
    slide(self, 1 - share, -1);
}

}  // namespace hud

// The bot of the 2D mode: one finger on the lane buttons and the dodge prompts.
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Input.h"
#include "play/duel/BigBox2D.h"
#include "play/duel/BtnOnClick.h"
#include "play/duel/GamePlayController2D.h"
#include "play/duel/NoteEntrance2D.h"
#include "play/duel/NoteObj2D.h"
#include "play/duel/dodge.h"
#include "playtest/Areas.h"
#include "playtest/Player.h"

namespace playtest {

using namespace engine;
using namespace play;
using core::SoundManager;

namespace {

class DuelBot {
public:
    explicit DuelBot(Player& player) : player(player) {}

    void Play() {
        if (!GamePlayController2D::instance) return;
        if (scene != *GamePlayController2D::instance) LookAtScene();
        const double frameMs = (player.host.Elapsed() - lastFrame) * 1000;
        lastFrame = player.host.Elapsed();
        const NoteObj2D* next = NextArrow();
        const bool wanted = player.bot.kind == Player::Bot::Kind::Perfect;
        if (!wanted || !core::GameManager::IsPlay || !SoundManager::IsPlaying) return LetGo();

        // A press counts in the next frame; it is made for the frame that will lie nearest to its time.
        const double waitMs = next ? next->Note_Reach + BigBox2D::CaliBrateValue + player.bot.lateMs -
                                         SoundManager::MusicMs() - 1.5 * std::min(frameMs, kLongestFrameMs)
                                   : kTimeToDodgeMs;
        if (next && (waitMs <= 0 || !BigBox2D::ISMOVE) && next->JugeQue())
            return Press(*buttons[next->Note_Type], next);
        if (held && held->OutPool && held->IsTrigger) return;
        LetGo();
        if (waitMs >= kTimeToDodgeMs) Dodge();
    }

private:
    static constexpr double kLongestFrameMs = 34;
    /// The finger leaves the lanes only when no note is due for this long.
    static constexpr double kTimeToDodgeMs = 50;

    void LookAtScene() {
        scene = *GamePlayController2D::instance;
        passed = 0;
        for (PointerArea* area : BtnOnClick::instance->Self().AllInChildren<PointerArea>())
            if (area->onDown.name == "Click_Down") buttons.at(static_cast<size_t>(*area->onDown.arg)) = area->Self();
    }

    /// The earliest of the player's arrows that is still to be hit.
    const NoteObj2D* NextArrow() {
        for (const auto& spawned = *NoteEntrance2D::NoteList; passed < spawned.size(); ++passed) {
            const NoteObj2D& arrow = *spawned[passed];
            const bool missed =
                !arrow.IsTrigger && arrow.Note_Reach + BigBox2D::CaliBrateValue < SoundManager::MusicMs();
            if (arrow.OutPool && arrow.Note_Who && !arrow.ShadowNote && !arrow.isDestorHead && !missed) return &arrow;
        }
        return nullptr;
    }

    void Dodge() {
        const Object* stage = core::GameManager::Instance().CurModeScene;
        if (stage != searchedStage) {
            searchedStage = core::GameManager::Instance().CurModeScene;
            prompts = stage ? stage->AllInChildren<dodge>() : std::vector<dodge*>();
        }
        if (!stage) return;
        for (const dodge* prompt : prompts)
            if (prompt->IsLive() && !prompt->isclick)
                return Press(prompt->Self().GetInChildren<Control>()->Self(), nullptr);
    }

    void Press(const Object& control, const NoteObj2D* arrow) {
        LetGo();
        // A panel may be lying over it.
        const Vec2 point = Input::ScreenPoint(control);
        const Component* touched = Input::HitTest(point);
        if (!touched || &touched->Self() != &control) return;
        player.Press(point);
        pressing = true;
        held = arrow;
    }

    void LetGo() {
        if (std::exchange(pressing, false) && player.IsPressing()) player.Lift();
        held = nullptr;
    }

    Player& player;
    Ref<GamePlayController2D> scene;
    std::array<Ref<Object>, kLaneCount> buttons;
    Ref<Object> searchedStage;
    std::vector<dodge*> prompts;
    /// How many of the spawned arrows need no more thought.
    size_t passed = 0;
    double lastFrame = 0;
    bool pressing = false;
    Ref<const NoteObj2D> held;
};

}  // namespace

void AddDuelBot(Player& player) {
    player.AddBot([bot = DuelBot(player)]() mutable { bot.Play(); });
}

}  // namespace playtest

#pragma once

#include <array>

#include "hud/SongHud.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine
namespace play {
class NoteObj;
}

namespace hud {

/// The HUD of the 3D mode. Misses cost no health here: the runner takes the damage and decides the death.
class GameDataUI : public SongHud {
public:
    /// The skin's health bonus: 0.5 is half as much again.
    static inline engine::PerRun<float> Skin_Hp_Effect;

    /// The light of the menu's skin model, which is off from the start of a song until the way home.
    static void SetPreviewLight(bool on);

    void Bind(engine::Binder& bind) override;

    /// Leaves the first song, without coins.
    void SkipSong() { OverGameBtn(); }
    void Missmask();
    void Triggerline();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void InitData() override;
    void OnSong() override;
    float MaxHp() const override;
    int Coins() const override;

    void OnHit(const play::NoteObj& note);
    void OnMiss(const play::NoteObj& note);
    void OnOpponentNote(const play::NoteObj& note);
    void ShowMissRating();
    void ReadShortcuts();

    engine::Ref<engine::Text> Combo_txt;
    engine::Ref<engine::Animator> Combo_ani;
    /// Shown from a combo of 30.
    engine::Ref<engine::Object> Combo50ASE;
    engine::Ref<engine::Object> ratedSick, ratedMiss;
    /// By lane.
    std::array<engine::Ref<engine::Image>, 4> Combolight;
    engine::Ref<engine::Image> MissMask, TriggerLine;
};

}  // namespace hud

#pragma once

#include <array>

#include "engine/PerRun.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace play {

/// One arrow of the 2D mode: its shape, its judgement and, for the opponent's, its playing itself.
/// Children: "Head", "Body" and "End" (each a sprite with a collider), and the first-play hints "Tap" and "click".
class NoteObj2D : public engine::Component {
public:
    /// The values of `NoteType`.
    enum Shape { kTap, kCapOnlyHold, kHold };

    /// The player missed a note of that lane; the singers clear them.
    static inline engine::PerRun<bool> IsMiss_Left, IsMiss_Down, IsMiss_Up, IsMiss_Right;
    static bool& IsMiss(int lane);
    /// The opponent's last note asked for the alternate singer or animation.
    static inline engine::PerRun<bool> Is_Alt;
    /// World sizes: the height of a body at scale 1 and of an end cap.
    static inline engine::PerRun<float> BodySize, EndSize;
    /// The request code of the singer who sings the player's notes, or the opponent's.
    static int& RequestCodeOf(bool playersNote);

    /// Shapes the arrow for a hold of that many milliseconds; `length` is the body's scale.
    void BodySelf(float length, float holdMs);
    void DrawBodySelf(float length);
    /// Keeps the arrow unseen, whatever fades follow, until it is next taken from the pool.
    void Conceal();

    /// Plays the note.
    void Trigger();
    /// The note is let go or done.
    void btn_false();
    /// Whether its lane is held.
    bool Judge() const;
    /// Whether it is first in its lane's queue.
    bool JugeQue() const;
    /// Its head has gone by: a miss, unless it was played or is a shadow note.
    void LetPass();
    /// Until the first song is finished an arrow carries a hint, and the song waits for the player's.
    bool IsFirstPlayLesson() const;

    // The note, copied at spawn. Times are milliseconds.
    int Index = 0, roudnum = 0;
    /// The lane.
    int Note_Type = 0;
    float Note_Reach = 0, Note_Continued = 0;
    /// True for the player's note.
    bool Note_Who = false;
    bool Note_End = false, IsFirstRound = false, ShadowNote = false, GoldNote = false, Note_Altanmi = false,
         Note_Overlap = false, mustHitSection = false, SceondBfNote = false, Note_SpecialScene = false,
         Togethe_Anim = false;

    Shape NoteType = kTap;
    /// In play.
    bool OutPool = false;
    /// A player's note whose head is in the hit zone, or whose hold is being held.
    bool IsTrigger = false;
    bool IsKeepDown = false;
    /// An opponent's note that has played.
    bool IsOtherTrigger = false;
    /// The head is consumed; the whole note is finished.
    bool isDestorHead = false, isDestorAll = false;

    engine::Ref<engine::SpriteRenderer> HeadImg, BodyImg, EndImg;
    engine::Ref<engine::Object> NoteHead, NoteBody, NoteEnd, NoteTap, NoteClickTap;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    std::array<engine::SpriteRenderer*, 3> Images() const { return {HeadImg, BodyImg, EndImg}; }
    bool IsWithin(float windowMs) const;
    void AdvanceHold();
    void Hit();
    void Rate();
    void PlayOpponent();
    void CastOpponents() const;
    void HaltOnFirstPlay();
    void LeavePlay();
    void SetAlpha(float alpha);
    void FadeTail(float alpha);
    void OnRevived();

    bool concealed = false;
    /// Its hit has been rated.
    bool OnceStay = false;
    /// The first-play stop has been made for this note.
    bool OnceEnter = false;
};

}  // namespace play

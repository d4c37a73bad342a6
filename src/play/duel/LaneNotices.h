#pragma once

#include "core/GameEvents.h"
#include "play/chart/NoteData.h"

namespace play {

/// By lane: one of the player's notes is being played, and it is let go or done.
inline constexpr core::GameSceneEvent kLanePressed[kLaneCount] = {
    core::GameSceneEvent::Short_Note_Left_Btn, core::GameSceneEvent::Short_Note_Down_Btn,
    core::GameSceneEvent::Short_Note_Up_Btn, core::GameSceneEvent::Short_Note_Right_Btn};
inline constexpr core::GameSceneEvent kLaneReleased[kLaneCount] = {
    core::GameSceneEvent::Short_Note_Left_Btn_Up, core::GameSceneEvent::Short_Note_Down_Btn_Up,
    core::GameSceneEvent::Short_Note_Up_Btn_Up, core::GameSceneEvent::Short_Note_Right_Btn_Up};

}  // namespace play

#pragma once

#include "stage/Piece.h"

namespace stage {

/// They bob up and down against each other.
void BobOpponents(Piece first, Piece second);
/// The events "Opponent Two" and "Both Opponents" of either mode, with their first value.
void ChooseOpponent(engine::Component& stage, Piece first, Piece second, std::string_view which);
void SwitchBothOpponents(engine::Component& stage, Piece first, Piece second, std::string_view which);

}  // namespace stage

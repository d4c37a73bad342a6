#pragma once

#include "ui/UIBase.h"

namespace ui {

/// The page of the maker's other games. Its promotion views fill themselves, and it closes like any panel.
class MoreGamePanel : public UIBase {};

}  // namespace ui

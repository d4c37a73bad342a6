#pragma once

#include "engine/scene/Prefab.h"

namespace ui {

/// The container's child at that index. If it is the next one to be made, it is made from the template and placed in
/// reading order: as many to a row as fit, evenly spread, with the same gap between the rows.
inline engine::Object& GridCell(engine::Object& container, const engine::Prefab& item, int index) {
    if (index < container.ChildCount()) return container.Child(index);
    engine::Object& cell = item.Instantiate(&container);
    const engine::Vec2 size = cell.Size();
    const int columns = std::max(1, static_cast<int>(container.Size().x / size.x));
    const engine::Vec2 pitch = size + (container.Size().x / static_cast<float>(columns) - size.x);
    cell.rect->anchorMin = cell.rect->anchorMax = {0, 1};
    const int column = index % columns, row = index / columns;
    cell.SetAnchoredPosition(engine::Vec2(column + 0.5, -(row + 0.5)) * pitch);
    return cell;
}

}  // namespace ui

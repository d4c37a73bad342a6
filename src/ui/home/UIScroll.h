#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Controls.h"

namespace core {
struct SongData;
}

namespace ui {

using ScrollEntries = std::vector<std::shared_ptr<core::SongData>>;

/// A row of a `UIScroll`.
class UIScrollItem : public engine::Component {
public:
    virtual void init(int /*index*/, const ScrollEntries& /*list*/) {}
    /// Shows this position of the list.
    virtual void updateItem(int index);
};

/// A vertical list that keeps only the rows that fit in view, and five more, and reuses them as it scrolls.
class UIScroll : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    /// Fills the list with `listCount` rows, or with 0 one for each entry, and scrolls to its top.
    virtual void initScroll(const ScrollEntries& list, int listCount = 0);
    /// Moves rows from one end to the other until they have caught up with the view.
    virtual void onScrollDrag();

protected:
    engine::Ref<engine::Object> content;
    engine::Ref<engine::ScrollView> scrollRect;

private:
    engine::Object& Row(int child);
    void Reuse(int fromChild, int toChild, int index);
    void Place(engine::Object& row, int index) const;

    std::shared_ptr<engine::Prefab> songItem;
    engine::Ref<engine::Object> viewRect;
    /// Their Y: the gap between rows, and above the first.
    engine::Vec2 spacing{0}, viewSpacing{0};
    float rowHeight = 0;
    int maxItemActive = 0, totalCount = 0, topIndex = 0;
};

/// The song list: it leaves rows for promotion tiles, and its rows slide in.
class SongScroll : public UIScroll {
public:
    void initScroll(const ScrollEntries& list, int ignoredCount = 0) override;

    /// Brings a row that rests at X = 0 in from the right.
    static void SlideIn(engine::Object& row, float delay);

protected:
    void OnEnable() override;
};

}  // namespace ui

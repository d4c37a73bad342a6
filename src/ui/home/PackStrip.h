#pragma once

#include <span>

#include "core/DataManager.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"

namespace ui {

/// One mode's row of song-pack tabs. Tab 0 lists every song of the mode.
class PackStrip : public engine::Component {
public:
    /// Fields: is3D, tab (the template of one), and onTab, which is called with a tab's index.
    void Bind(engine::Binder& bind) override;

    /// The tab itself, or 0 for one that the strip does not have.
    int Valid(int index) const;
    const core::DataManager::Songs& SongsOf(int index) const;
    int Selected() const { return selected; }
    void Select(int index);
    /// Moves the strip so that the selected tab is in view.
    void Reveal();

protected:
    void OnCreate() override;

private:
    std::span<const std::string_view> Keys() const;
    void Mark(bool on);

    bool is3D = true;
    std::shared_ptr<engine::Prefab> tab;
    engine::Action onTab;
    int selected = 0;
};

}  // namespace ui

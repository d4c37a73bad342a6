#pragma once

#include "core/DataManager.h"
#include "engine/ui/Canvas.h"

namespace ui {

/// Shows a sprite of the song atlas in the image's rectangle; without one of that name, nothing.
inline void SetAtlasSprite(engine::Image& image, std::string_view name) {
    image.sprite = core::DataManager::songAtlas->GetSprite(name);
    image.SetEnabled(image.sprite != nullptr);
}

/// The same, at the sprite's own size.
inline void ShowAtlasSprite(engine::Image& image, std::string_view name) {
    SetAtlasSprite(image, name);
    if (image.sprite) image.SetNativeSize();
}

/// The picture of the song's opponent, at its own size.
inline void ShowCover(engine::Image& image, const core::SongData& song) {
    ShowAtlasSprite(image, fmt::format("home_ui_cover_{}_{}", song.SongScene, song.Player2));
}

}  // namespace ui

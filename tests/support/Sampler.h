#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Prefab.h"

/// The object that this template text describes.
inline engine::Object& Build(std::string_view json) {
    return engine::Prefab::Parse(engine::Resources(), "test", json)->Instantiate();
}

/// A scene with one of everything that can be drawn, shown both off screen and in a window.
namespace sampler {

/// Gives the colour (0 to 255) at a point of a 720 by 1280 screen, from its top left.
using Eye = std::function<glm::ivec3(int x, int y)>;

inline const glm::ivec2 kButton{360, 260};

engine::Object& Create();
void ExpectDrawn(const Eye& at);

}  // namespace sampler

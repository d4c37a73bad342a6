#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace engine {

/// The root of an interface, drawn in tree order. Its rectangle covers the screen: 720 units wide and at least 1280
/// high, or 1280 high and wider on a screen broader than 9:16. It lays itself in front of its (orthographic) camera,
/// so what is on it has world positions; without a camera, 1280 units are 7.2 world units about the origin.
class Canvas : public Component {
public:
    void Bind(Binder& bind) override;

    Ref<Camera> camera;
    /// Canvases are drawn among the cameras: after those whose `depth` is this or less.
    int depth = 100;
};

/// Fades and gates everything at and below its object; `color.a` is the opacity. Fields: alpha and the two below.
class CanvasGroup : public Tinted {
public:
    void Bind(Binder& bind) override;

    bool interactable = true;
    bool blocksRaycasts = true;
};

/// A sprite stretched over the rectangle, in nine slices if it has a border. Without a sprite it is a plain
/// rectangle of its colour; disable it to draw nothing. Fields: those below, and color.
class Image : public Tinted {
public:
    enum class Fill { None, FromLeft, FromRight, Radial };

    void Bind(Binder& bind) override;

    /// Gives the rectangle the sprite's own size, times the factor.
    void SetNativeSize(float factor = 1);

    std::shared_ptr<Sprite> sprite;
    Fill fill = Fill::None;
    float fillAmount = 1;
    bool preserveAspect = false;
    bool additive = false;
    /// Takes the touches that land on it, even when transparent. Buttons and other controls take theirs anyway.
    bool blocksTouch = false;
};

/// League Spartan Black with an outline. Fields: those below, color, outline, outlineColor, wrap, shrinkToFit.
class Text : public Tinted {
public:
    enum class Align { Center, Left, Right };

    void Bind(Binder& bind) override;

    /// Of the text on one line, in canvas units.
    float PreferredWidth() const;

    /// UTF-8.
    std::string text;
    float size = 32;
    Align align = Align::Center;
};

/// Clips what is below its object, and the touches on it, to its rectangle.
class Mask : public Component {};

/// Shows what a camera sees inside this rectangle, at its place in the canvas's order: a 3D model on a panel.
/// That camera draws nowhere else. Field: camera, the path of its object for `World::Find`.
class CameraView : public Component {
public:
    void Bind(Binder& bind) override;
};

}  // namespace engine

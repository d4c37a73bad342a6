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

    /// Of every canvas, in its own units.
    static Vec2 Size();
    /// The live canvases by depth; of two with the same, the one enabled later is in front.
    static const std::vector<Canvas*>& BackToFront();

    /// Lays it in front of its camera. It does so by itself when enabled and late in every frame.
    void Fit();

    Ref<Camera> camera;
    /// Canvases are drawn among the cameras: after those whose `depth` is this or less.
    int depth = 100;

protected:
    void OnEnable() override;
    void OnLateUpdate() override { Fit(); }
    void OnDisable() override;
};

/// An object's rectangle in its own space, whose origin is the pivot.
Box LocalBox(const Object& object);
/// From an object's own space to the one it is drawn in: its canvas's, or without one the world's.
Mat4 DrawnMatrix(const Object& object);

/// Fades and gates everything at and below its object; `color.a` is the opacity. Fields: alpha and the two below.
class CanvasGroup : public Tinted {
public:
    void Bind(Binder& bind) override;

    bool interactable = true;
    bool blocksRaycasts = true;
};

/// A sprite stretched over the rectangle, in nine slices if it has a border. Without a sprite it is a plain
/// rectangle of its colour; disable it to draw nothing.
class Image : public Graphic {
public:
    enum class Fill { None, FromLeft, FromRight, Radial };

    void Bind(Binder& bind) override;
    void Draw(Painter& painter, const Mat4& placement) override;

    /// Gives the rectangle the sprite's own size, times the factor.
    void SetNativeSize(float factor = 1);

    std::shared_ptr<Sprite> sprite;
    Fill fill = Fill::None;
    float fillAmount = 1;
    bool preserveAspect = false;
    float borderScale = 1;
    /// These multiply `color` at the two edges.
    Color topColor = kWhite, bottomColor = kWhite;
    /// Takes the touches that land on it, even when transparent. Buttons and other controls take theirs anyway.
    bool blocksTouch = false;
};

/// League Spartan Black with an outline.
class Text : public Graphic {
public:
    enum class Align { Center, Left, Right };
    enum class VerticalAlign { Middle, Top };

    void Bind(Binder& bind) override;
    void Draw(Painter& painter, const Mat4& placement) override;

    /// Of the text without wrapping, in canvas units.
    float PreferredWidth() const;
    /// Of the text in its rectangle's width.
    float PreferredHeight() const;

    /// UTF-8.
    std::string text;
    float size = 32;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// The outline's width, and how far it drops; by default they follow the size.
    std::optional<float> outline, shadow;
    Color outlineColor = Rgb(0x0B0818);
    float lineSpacing = 1.15f;
    bool wrap = false, shrinkToFit = false;

private:
    /// In ems, when lines wrap at this many.
    Vec2 Measure(float wrapWidth) const;
    float WrapWidth(float atSize) const;
    float FittedSize() const;
};

/// Clips what is below its object, and the touches on it, to its rectangle.
class Mask : public Component {};

/// Shows what a camera sees inside this rectangle, at its place in the canvas's order: a 3D model on a panel.
/// That camera draws nowhere else. Field: camera, the path of its object for `World::Find`.
class CameraView : public Component {
public:
    void Bind(Binder& bind) override;

    /// Null while there is no such camera.
    Camera* Source();

private:
    std::string path;
    Ref<Camera> camera;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/render/Painter.h"

namespace engine {

class CameraView;
class Canvas;

/// Walks the world and hands the painter what each camera and canvas shows, in the order in which it is seen.
class Compositor {
public:
    explicit Compositor(Painter& painter);

    void PaintFrame();

private:
    /// A graphic that a camera sees.
    struct Seen {
        Graphic* graphic;
        Mat4 placement;
        Color tint;
        bool solid;
        float distance;
        int number;
    };

    /// `frame` is where on the screen the camera's picture goes, in clip space.
    void PaintCamera(const Camera& camera, const Box& frame, const Box& clip);
    void PaintBackdrop(const Camera& camera, const Box& frame);
    void Gather(const Object& object, const Mat4& parentPlacement, Color tint);
    void PaintCanvas(Canvas& canvas);
    void PaintRectangle(const Object& object, Mat4 placement);
    void PaintView(CameraView& cameraView, const Box& frame);

    Painter& painter;
    std::vector<const Camera*> cameras;
    std::vector<Seen> seen;
    bool lightFound = false;
};

}  // namespace engine

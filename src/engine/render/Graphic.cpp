/*
 * Binds a graphic's fields by name, the tint's colour first, with the layer names listed in the
 * order of their enum.
 */
#include "engine/render/Graphic.h"

#include "engine/scene/Binder.h"

namespace engine {

void Tinted::Bind(Binder& bind) { bind.Field("color", color); }

void Graphic::Bind(Binder& bind) {
    Tinted::Bind(bind);
    bind.Field("sortingLayer", sortingLayer, {"Default", "Player", "Front"});
    bind.Field("order", order);
    bind.Field("additive", additive);
    bind.Field("fog", fog);
}

}  // namespace engine

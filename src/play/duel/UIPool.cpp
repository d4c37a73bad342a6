/*
 * Lends out judgement texts and takes them back.
 */
#include "play/duel/UIPool.h"

#include "core/Singleton.h"
#include "engine/ui/Canvas.h"

namespace play {

using namespace core;
using namespace engine;

void UIPool::OnCreate() { ClaimInstance(instance, this); }

Object& UIPool::ReleaseText(const Prefab& prefab, Object& anchor, Vec3 position) {
    Object& text = Take(prefab);
    text.SetParent(&anchor);
    text.MakeLastSibling();
    text.SetWorldPosition(position);
    // Set after the parent, so that the text has scale 1 relative to its anchor.
    text.scale = Vec3(1);
    return text;
}

void UIPool::ReturnPoolText(Object& text) {
    // Drops any tint, so the next use starts white.
    text.Need<Image>().color = kWhite;
    Return(text);
}

}  // namespace play

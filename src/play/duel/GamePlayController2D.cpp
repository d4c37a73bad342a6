/*
 * Keeps the held flags and a queue of waiting arrows for each lane. Arrows join at the back and
 * leave from the front, so FirstArrow gives the one that has waited longest. The lane visuals are
 * optional and are skipped when unset.
 */
#include "play/duel/GamePlayController2D.h"

#include "core/Singleton.h"
#include "engine/scene/Binder.h"
#include "play/duel/NoteObj2D.h"

namespace play {

using namespace engine;

void GamePlayController2D::Bind(Binder& bind) {
    bind.Field("models", models);
    bind.Field("clickEffects", clickEffects);
    bind.Field("loopEffects", loopEffects);
    bind.Field("comboEffects", comboEffects);
    bind.Field("Road_Line", Road_Line);
}

void GamePlayController2D::OnCreate() {
    if (!core::ClaimInstance(instance, this)) return;
    // More than the hit zone ever holds, so that play allocates nothing here.
    for (auto& queue : Que) queue.reserve(16);
}

// Returns a reference, so callers both read and set the flag through it. A lane outside 0 to 3
// makes at() throw.
bool& GamePlayController2D::Held(int lane) { return *std::array{&isLeft, &isDown, &isUp, &isRight}.at(lane); }

NoteObj2D* GamePlayController2D::FirstArrow(int lane) const {
    return Que.at(lane).empty() ? nullptr : Que[lane].front().Get();
}

void GamePlayController2D::AddArrowQue(int lane, NoteObj2D& arrow) { Que.at(lane).push_back(arrow); }

void GamePlayController2D::DequeArrowQue(int lane) {
    if (!Que.at(lane).empty()) Que[lane].erase(Que[lane].begin());
}

// The singer flags isBF1 and isBF2 are left as they are. Clearing a vector keeps its capacity, so
// the space reserved in OnCreate remains.
void GamePlayController2D::BoxTriggerInit() {
    isLeft = isDown = isUp = isRight = false;
    for (auto& queue : Que) queue.clear();
}

void GamePlayController2D::Btn_Model(int lane, bool shown) {
    if (models.at(lane)) models[lane]->SetActive(shown);
}

void GamePlayController2D::Road_Line_Anim() {
    if (Road_Line) Road_Line->Restart("Live_Road_Line");
}

void GamePlayController2D::PlayIfSet(const LaneEffects& effects, int lane) {
    if (effects.at(lane)) effects[lane]->Play();
}

}  // namespace play

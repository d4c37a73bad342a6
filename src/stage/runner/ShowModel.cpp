/*
 * Holds one instance of each listed skin in an object that survives scene changes, and keeps only
 * the child whose index equals the skin number active. The saved skin is shown on the first frame;
 * afterwards a menu event picks another and plays its turn, and drag events rotate the active one.
 */
#include "stage/runner/ShowModel.h"

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "engine/scene/Prefab.h"

namespace stage {

using namespace core;
using namespace engine;

constexpr int kTurnLayer = 2;

void ShowModel::OnCreate() {
    GameManager::Instance().previewObj = Self();
    Self().KeepAcrossScenes();
    // Show finds a skin by child index, so the order of this list has to agree with the saved skin
    // ids.
    for (const char* skin : DataManager::skinList) Instantiate(fmt::format("Prefab/GameScene/{}", skin), &Self());

    MenuIntBus::AddListener(GameEvent::ShowPlayerAnim, this, &ShowModel::OnShowPlayerAnim);
    MenuFloatBus::AddListener(GameEvent::DragPlayerModel, this,
                              [this](float pixels) { bfAc->Self().rotation.y -= pixels; });
}

// Not at creation, which comes before the saved state is read.
void ShowModel::OnFirstFrame() { Show(SaveData::Instance().skinId); }

void ShowModel::Show(int skin) {
    for (int i = 0; i < Self().ChildCount(); ++i) Self().Child(i).SetActive(i == skin);
    bfAc = Self().Child(skin).GetInChildren<Animator>();
    bfAc->Self().rotation = {0, 180, 0};
    bfAc->Play("idle");
}

void ShowModel::OnShowPlayerAnim(int skin) {
    Show(skin);
    bfAc->Restart("turn", kTurnLayer);
}

}  // namespace stage

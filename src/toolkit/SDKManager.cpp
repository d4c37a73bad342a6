/*
 * Builds the toolkit on one object that outlives scene changes; the root must be set before a
 * manager is added, because adding looks it up there. Each manager's Init runs before the next is
 * added, so AdmobManager may start before LumenAdManager exists.
 */
#include "toolkit/SDKManager.h"

#include "engine/scene/World.h"
#include "toolkit/OurGameAnalysis.h"
#include "toolkit/ads/AdController.h"
#include "toolkit/ads/AdmobManager.h"
#include "toolkit/ads/LumenAdManager.h"
#include "toolkit/promo/PromoManager.h"

namespace BrevantTools {

using namespace engine;

void SDKManager::OnCreate() {
    // A duplicate leaves here, before it can replace the root.
    if (!core::ClaimInstance(Instance, this)) return;
    _rootObj = &Self();
    Self().KeepAcrossScenes();
    InitSingletons();
}

void SDKManager::InitSingletons() {
    AddSingleton<AdController>();
    AddSingleton<AdmobManager>();
    AddSingleton<LumenAdManager>();
    AddSingleton<PromoManager>();
    OurGameAnalysis::Init("ZAV3D", false);
}

void SDKManager::OnQuit() {
    for (auto& releases = *_singletonReleaseList; !releases.empty(); releases.pop_back()) releases.back()();
}

void SDKManager::ClearCanvas() {
    if (const Object* canvas = World::Find("Canvas"))
        for (Object* child : canvas->Children()) child->Destroy();
}

}  // namespace BrevantTools

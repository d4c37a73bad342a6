#pragma once

#include "core/EventManager.h"
#include "core/SaveData.h"
#include "toolkit/ads/AdmobManager.h"

namespace ui {

/// How far a list ends above the bottom of the screen, with the ad banner and without.
struct ListInset {
    void OnCreate(engine::Component* page, engine::Object& list) const {
        Set(list, withBanner);
        core::MenuBus::AddListener(core::GameEvent::BannerHide, page, [&list, inset = without] { Set(list, inset); });
        if (BrevantTools::AdmobManager::Instance().IsBannerLoaded())
            core::MenuBus::PostNotification(core::GameEvent::BannerShow, page);
    }
    void OnEnable(engine::Object& list) const {
        if (core::SaveData::Instance().IsRemoveAd) Set(list, without);
    }
    static void Set(engine::Object& list, float inset) { list.rect->SetOffsetMin({list.rect->OffsetMin().x, inset}); }

    float withBanner, without;
};

}  // namespace ui

#pragma once

#include "engine/scene/Object.h"
#include "toolkit/ads/AdmobManager.h"

namespace ui {

/// Makes its strip as tall as the ad banner, so that the strip's image swallows the touches there.
class Notouch : public engine::Component {
protected:
    void OnCreate() override {
        Self().SetSize({Self().Size().x, BrevantTools::AdmobManager::Instance().ReturnBannerHight()});
    }
};

}  // namespace ui

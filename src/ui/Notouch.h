#pragma once

#include "engine/Application.h"
#include "engine/ui/Canvas.h"
#include "toolkit/ads/AdmobManager.h"

namespace ui {

/// Makes its strip as tall as the ad banner, so that the strip's image swallows the touches there.
class Notouch : public engine::Component {
protected:
    void OnCreate() override {
        const float pixels = BrevantTools::AdmobManager::Instance().ReturnBannerHight();
        Self().SetSize({Self().Size().x, pixels * engine::Canvas::Size().y / engine::ScreenSize().y});
    }
};

}  // namespace ui

/*
 * Ties toolkit component types to the string names used in templates. Type and string are given
 * separately, so a class can be renamed in C++ as long as its string here stays the same.
 */
#include "engine/scene/Registry.h"
#include "toolkit/SDKManager.h"
#include "toolkit/ads/AdController.h"
#include "toolkit/ads/AdsPanel.h"
#include "toolkit/ads/OurAdsManager.h"
#include "toolkit/net/HttpSever.h"
#include "toolkit/promo/AppIcon.h"

namespace BrevantTools {

using engine::Register;

void RegisterComponents() {
    // The names by which templates know this folder's components.
    Register<SDKManager>("SDKManager");
    Register<AdsEvent>("AdsEvent");
    Register<OurAdsManager>("OurAdsManager");
    Register<AdsPanel>("AdsPanel");
    Register<AppIcon>("AppIcon");
    Register<AdItem>("AdItem");
    Register<GifImage>("GifImage");
    Register<HttpSever>("HttpSever");
}

}  // namespace BrevantTools

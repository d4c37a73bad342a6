#include "app/Game.h"

namespace app {

// The only file that sees the CMake cache values, so that changing one rebuilds nothing else.
core::Config BuiltConfig() {
    core::Config config{
        .commonServer = ZAV_COMMON_SERVER,
        .assetServer = ZAV_ASSET_SERVER,
        .termsHost = ZAV_TERMS_HOST,
        .privacyPolicyUrl = ZAV_PRIVACY_POLICY_URL,
        .promotionHost = ZAV_PROMOTION_HOST,
        .userDataServer = ZAV_USER_DATA_SERVER,
        .probeSites = {ZAV_PROBE_SITE_1, ZAV_PROBE_SITE_2, ZAV_PROBE_SITE_3, ZAV_PROBE_SITE_4},
        .packageId = ZAV_PACKAGE_ID,
        .cipherVector = ZAV_CIPHER_VECTOR,
        .admobID = {ZAV_AD_UNIT_INTERSTITIAL, ZAV_AD_UNIT_REWARDED, ZAV_AD_UNIT_APP_OPEN, ZAV_AD_UNIT_BANNER_ORIGIN,
                    ZAV_AD_UNIT_BANNER_HIGH, ZAV_AD_UNIT_BANNER_MID, ZAV_AD_UNIT_BANNER_AUTO},
        .lumenAdAndroidGameId = ZAV_SECOND_AD_GAME_ID,
        .houseAdPackage = ZAV_HOUSE_AD_PACKAGE};
    config.UseServer(ZAV_SERVER);
    return config;
}

}  // namespace app

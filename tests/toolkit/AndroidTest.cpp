#include "core/Config.h"
#include "host/Phone.h"
#include "support/Platform.h"
#include "toolkit/OurGameAnalysis.h"
#include "toolkit/PlatformTool.h"

using namespace BrevantTools;
using testing::ElementsAre;

namespace {

class Android : public testing::Test {
protected:
    // Declared before the phone, which is built on it and must be destroyed first.
    host::Headless host;
    host::Phone phone{host, "http://127.0.0.1:1/"};
};

}  // namespace

TEST_F(Android, EventsReachTheLibraryWithTheirPairs) {
    OurGameAnalysis::Init("ZAV3D", false);
    OurGameAnalysis::Event("Spin_GetReward");
    // An empty key is kept and the value becomes "default", which gives "Skip//default".
    OurGameAnalysis::Event("Skip", "");
    OurGameAnalysis::Event("song_drizzle", "AssestBundle", "downloadFailed");
    EXPECT_EQ(phone.android.analyticsApp, "ZAV3D");
    EXPECT_THAT(phone.android.analytics,
                ElementsAre("Spin_GetReward", "Skip//default", "song_drizzle/AssestBundle/downloadFailed"));
}

TEST_F(Android, SystemPackagesDoNotCountAsInstalled) {
    phone.android.packages.push_back({"com.example.puzzle"});
    EXPECT_TRUE(PlatformTool::InstalledApk("com.example.puzzle"));
    // Only a whole package name matches, not the beginning of one.
    EXPECT_FALSE(PlatformTool::InstalledApk("com.example"));
    EXPECT_FALSE(PlatformTool::InstalledApk(kMarketPackage));
    // Without a bridge the answer is false rather than a crash.
    AndroidBridge::current = nullptr;
    EXPECT_FALSE(PlatformTool::InstalledApk("com.example.puzzle"));
}

TEST_F(Android, StoreLinksOpenInTheStoreAppOrNotAtAll) {
    core::Config::Current().packageId = "com.example.own";
    PlatformTool::RateForUs();
    // The store app named here is not installed, so no link is recorded for this call.
    PlatformTool::Application_link("com.example.puzzle", "com.example.absent");
    EXPECT_THAT(phone.android.storeLinks,
                ElementsAre(host::AndroidStandIn::StoreLink{
                    "market://details?id=com.example.own&referrer=refer_from_zav3", "com.android.vending"}));
}

TEST_F(Android, OnlyAndroidVibrates) {
    AndroidTool::CallVibration("vibrate", {50});
    host.isAndroid = false;
    AndroidTool::CallVibration("vibrate", {100});
    EXPECT_THAT(phone.android.vibrations, ElementsAre(50));
}

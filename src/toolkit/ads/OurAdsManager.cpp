/*
 * Admits house ads against a daily cap and hands the admitted ones to the AdsPanel with their
 * callback. Each kind has a DailyCap over two stored settings, a count and the stamp of the last
 * admission. Admit notes the stamp but does not raise the count; that happens in Count, reached
 * through the two UpdateDaily methods.
 */
#include "toolkit/ads/OurAdsManager.h"

#include <charconv>

#include "core/SaveData.h"
#include "core/Singleton.h"
#include "engine/Application.h"
#include "engine/scene/Binder.h"
#include "engine/store/Store.h"
#include "toolkit/ads/AdsPanel.h"
#include "ui/UIManager.h"

namespace BrevantTools {

using namespace engine;

namespace {

constexpr int kMostADay = 3;
/// A stamp divided by this is its day.
constexpr int64_t kStampDay = 10000;

/// 0, as for none, unless the whole text is a number.
int64_t ReadStamp(std::string_view text) {
    int64_t stamp = 0;
    // Text such as "12x" stops the parse early and gives 0, and a number too large leaves stamp at
    // its initial 0.
    return std::from_chars(text.begin(), text.end(), stamp).ptr == text.end() ? stamp : 0;
}

void ShowLoadingTip() { ui::UIManager::Instance().ShowTip("The AD is loading!"); }

}  // namespace

OurAdsManager& OurAdsManager::Instance() {
    // OnCreate fills _instance through ClaimInstance, so it has to have run before the dereference
    // below.
    if (!_instance) Object::Create("OurAdsManager").Add<OurAdsManager>();
    return **_instance;
}

void OurAdsManager::Bind(Binder& bind) { bind.Field("adsPanel", adsPanel); }

void OurAdsManager::OnCreate() {
    if (core::ClaimInstance(_instance, this)) Self().KeepAcrossScenes();
}

void OurAdsManager::ShowInterstitial(std::function<void(bool)> answer) {
    if (core::SaveData::Instance().IsRemoveAd || !interstitials.Admit()) {
        if (answer) answer(false);
    } else if (adsPanel) {
        adsPanel->RefreshPanel(AdsPanel::AdType::INTER, std::move(answer));
    }
}

void OurAdsManager::ShowRewardedAd(std::function<void(bool)> answer) {
    if (!videos.Admit()) {
        Log("ShowTip");
        if (answer) answer(false);
        return ShowLoadingTip();
    }
    Log("adsPanel");
    if (!adsPanel) return ShowLoadingTip();
    adsPanel->RefreshPanel(AdsPanel::AdType::VIDEO, std::move(answer));
}

bool OurAdsManager::IsAdShowing() const { return adsPanel && adsPanel->Self().IsActive(); }

int64_t OurAdsManager::GetCurrentTime() {
    using namespace std::chrono;
    // Date and clock come from one reading, so midnight cannot fall between them.
    const LocalTime now = LocalNow();
    const year_month_day date(floor<days>(now));
    const hh_mm_ss clock(now - floor<days>(now));
    // 5 March 2024 gives 20240305; at 14:07 the stamp becomes 202403051407.
    const int64_t day = int(date.year()) * 10000 + unsigned(date.month()) * 100 + unsigned(date.day());
    return day * kStampDay + clock.hours().count() * 100 + clock.minutes().count();
}

bool OurAdsManager::DailyCap::Admit() const {
    const int64_t now = GetCurrentTime(), last = ReadStamp(Settings().GetString(timeKey, "0"));
    const int count = Settings().GetInt(countKey);
    // The first admission of a later day resets the count. Within a day, once one is counted, a
    // stamp ending 1407 refuses 1408 and admits 1409.
    if (last / kStampDay < now / kStampDay)
        Settings().Set(countKey, 0);
    else if (count >= kMostADay || (count >= 1 && now - last <= 1))
        return false;
    Settings().Set(timeKey, std::to_string(now));
    return true;
}

// Does not look at the day itself: it relies on Admit having reset the count.
void OurAdsManager::DailyCap::Count() const { Settings().Set(countKey, Settings().GetInt(countKey) + 1); }

}  // namespace BrevantTools

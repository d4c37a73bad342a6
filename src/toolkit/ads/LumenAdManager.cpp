/*
 * Tracks a state for each of two formats and drives the second kit by it. Init registers OnNotice,
 * the Initialized notice starts both loads, and later notices move the states on. A show call and
 * the end of a showing both go through Reload, so the next ad is requested each time. The callback
 * of a video waits in ShowVideoRewardFun until EndShowing takes it out.
 */
#include "toolkit/ads/LumenAdManager.h"

#include "core/Config.h"
#include "core/SaveData.h"

namespace BrevantTools {

using namespace engine;

namespace {

bool IsSupported() { return SecondAdKit::current && SecondAdKit::current->IsSupported(); }

}  // namespace

void LumenAdManager::Init() {
    // On an unsupported kit isInit stays false, so a later Init tries again.
    if (isInit || !IsSupported()) return;
    Log("LumenAdManager Init");
    const std::string& gameID = core::Config::Current().lumenAdAndroidGameId;
    SecondAdKit::current->Initialize(gameID, false, std::bind_front(&LumenAdManager::OnNotice, Ref(this)));
    isInit = true;
}

void LumenAdManager::Request(State& format, const std::string& placement) {
    if (format != State::Idle || !IsSupported()) return;
    // Set before the kit is called, so a notice that arrives during Load is not overwritten.
    format = State::Loading;
    SecondAdKit::current->Load(placement);
}

void LumenAdManager::Reload(State& format, const std::string& placement) {
    // Request refuses any state but Idle, so without this reset a format marked Loaded would not
    // load again.
    format = State::Idle;
    Request(format, placement);
}

void LumenAdManager::ShowRewardedAd(std::function<void(bool)> answer) {
    Log("LumenAd rewarded video loading: {}, loaded: {}", isCachingReward(), isCacheRewardFinish());
    isShowingRewardAds = rewarded != State::Idle;
    if (isShowingRewardAds) {
        // Stored before Show, so that the notices of this showing can find it.
        ShowVideoRewardFun = std::move(answer);
        SecondAdKit::current->Show(RewardedAdID);
    }
    Reload(rewarded, RewardedAdID);
}

void LumenAdManager::ShowInterstitialAd() {
    if (core::SaveData::Instance().IsRemoveAd) return;
    if (interstitial != State::Idle) {
        isShowingInterstitialAds = true;
        SecondAdKit::current->Show(InterstitialID);
    }
    Reload(interstitial, InterstitialID);
}

std::function<void(bool)> LumenAdManager::EndShowing(const std::string& placement) {
    isShowingRewardAds = isShowingInterstitialAds = false;
    // An interstitial's end leaves a waiting video callback in place.
    return placement == RewardedAdID ? std::exchange(ShowVideoRewardFun, nullptr) : nullptr;
}

void LumenAdManager::OnNotice(const SecondAdKit::Notice& notice) {
    using enum SecondAdKit::Notice::Kind;
    const std::string& placement = notice.placement;
    State& format = placement == RewardedAdID ? rewarded : interstitial;
    switch (notice.kind) {
        case Initialized:
            RequestRewardedAd(RewardedAdID);
            RequestInterstitial(InterstitialID);
            return Log("LumenAd is initialised.");
        case InitializationFailed: return LogError("LumenAd failed to initialise: {}", notice.error);
        case Loaded: format = State::Loaded; return;
        case LoadFailed:
            format = State::Idle;
            return LogError("LumenAd {} failed to load: {}", placement, notice.error);
        case ShowFailed:
            // The returned callback is discarded, so a failed showing goes unanswered. No reload
            // is needed, as the show call has already requested one.
            EndShowing(placement);
            return LogError("LumenAd {} failed to show: {}", placement, notice.error);
        case Started: return Log("LumenAd {} started.", placement);
        case Clicked: return Log("LumenAd {} was clicked.", placement);
        case Completed:
        case Skipped:
        case Interrupted:
            // EndShowing runs for all three endings, which clears the flags and the callback even
            // when nothing is answered.
            if (const auto answer = EndShowing(placement); answer && notice.kind == Completed) answer(true);
            Reload(format, placement);
            return Log("LumenAd {} ended {}.", placement, notice.kind == Completed ? "complete" : "early");
    }
}

}  // namespace BrevantTools

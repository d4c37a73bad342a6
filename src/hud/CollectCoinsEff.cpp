/*
 * Sends coins flying between two points and counts a coin counter up to match. The flights create
 * prefab instances under the given parent and give each its own tweens, and the callback that runs
 * when a flight completes destroys its coin. CollectCoinWorldPos and CollectCoin share PopUp for
 * the start and append their own flight, while CollectCoinCurvy times its coins itself.
 */
#include "hud/CollectCoinsEff.h"

#include "core/AudioManager.h"
#include "core/DelayToInvoke.h"
#include "core/GameConfig.h"
#include "core/SaveData.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"

namespace hud {

using namespace engine;
using namespace core;

namespace {

constexpr int kCoins = 10;

/// The start of coin i's sequence: it pops up, hops and hangs there.
Tween PopUp(Object& coin, int i, float wait, float hop) {
    const float stagger = 0.02f * static_cast<float>(i);
    coin.scale = Vec3(0);
    // The stagger counts twice, before the pop and after the hop, so coin 9 sets off 0.36 s after
    // coin 0.
    return tween::Sequence(coin)
        .AppendWait(wait + stagger)
        .Append(tween::Scale(coin, 1.5f, 0.2f).SetEase(Ease::OutBack))
        .Append(tween::Move(coin, tween::Y, coin.WorldPosition().y + hop, 0.2f).SetEase(Ease::OutBack))
        .AppendWait(stagger);
}

}  // namespace

void CollectCoinsEff::CollectCoinWorldPos(Object& parent, Vec3 from, Vec3 to, Object*, std::function<void()> end,
                                          bool isCoin) {
    // The sound is played once for the whole flight, and not at all for notes.
    if (isCoin) AudioManager::Instance().PlaySound(MusicName::spin_reward, false);
    for (int i = 0; i < kCoins; ++i) {
        Object& coin = Instantiate(isCoin ? "Prefab/coin" : "Prefab/cash", &parent);
        coin.SetWorldPosition(from + Vec3{RandomFloat(-0.5f, 0.5f), RandomFloat(-0.4f, 0.4f) + 0.1f, 0});
        PopUp(coin, i, 0.5f, 0.1f)
            .Append(tween::Move(coin, to, 1).SetEase(Ease::InCubic))
            .OnComplete([&coin, landed = i == kCoins - 1 ? end : nullptr] {
                // Only the coin with the last index carries the end action, since it has the
                // longest stagger. An empty action is skipped.
                coin.Destroy();
                if (landed) landed();
            });
    }
}

void CollectCoinsEff::CollectCoin(Object& parent, Vec3 from, Vec3 to, Object& bump, std::function<void()>) {
    for (int i = 0; i < kCoins; ++i) {
        Object& coin = Instantiate("Prefab/coin", &parent);
        const Vec3 start = from + Vec3(RandomInt(-100, 99), RandomInt(-40, 39) + 10, 0);
        // The path bends a quarter of the way across and half of the way up: from (0, 0) to (400,
        // 200) it goes by (100, 100).
        const Vec3 bend(start.x + (to.x - start.x) / 4, (start.y + to.y) / 2, to.z);
        coin.SetLocalPosition(start);
        // PopUp hops in world units, so ten local units are scaled up or down by the parent first.
        PopUp(coin, i, 0, 10 * parent.WorldScale().y)
            .Append(tween::Path(coin, {bend, to}, 0.4f, tween::Space::Local).SetEase(Ease::InSine))
            .OnComplete([&coin, bumped = Ref<Object>(bump)] {
                coin.Destroy();
                // The bumped object may be gone by the time a coin lands.
                if (!bumped) return;
                bumped->scale = Vec3(0.8f);
                tween::Scale(*bumped, 1, 0.2f);
            });
    }
}

void CollectCoinsEff::CollectCoinCurvy(Object& parent, Vec3 from, Vec3 to, Vec3 control) {
    for (int i = 0; i < kCoins; ++i) {
        Object& coin = Instantiate("Prefab/coin", &parent);
        const float wait = 0.05f * static_cast<float>(i);
        coin.SetWorldPosition(from);
        tween::Scale(coin, tween::X, -1, 0.25f).Loops(kForever, Loop::Yoyo);
        // The fade ends at wait + 1, just as the path does.
        tween::Fade(coin.Need<Image>(), 0, 0.2f).Delay(wait + 0.8f);
        tween::Path(coin, {control, to}, 1).SetEase(Ease::InOutSine).Delay(wait).OnComplete([&coin] {
            coin.Destroy();
        });
    }
}

void CountUpCoins(Component& panel, Text& counter) {
    // The target is the balance at the time of the call, but the start is read from the text once
    // the delay is up.
    After(&panel, 1.5, [&counter, balance = SaveData::Instance().coin] {
        tween::Count(counter, std::atoi(counter.text.c_str()), balance, 0.5f,
                     [&counter](int shown) { counter.text = std::to_string(shown); });
    });
}

}  // namespace hud

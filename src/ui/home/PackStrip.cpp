/*
 * Builds a row of song-pack tabs from a table of keys, finds the songs behind a tab and animates
 * the selected one. The array that Keys returns ties things together: a key's place in it is also
 * the tab's index and its child position in the strip. OnCreate has to make the tabs before
 * Select, Mark or Reveal can work on them. A click goes out through the bound onTab action, while
 * Select changes the marks and leaves moving the strip to Reveal.
 */
#include "ui/home/PackStrip.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"

namespace ui {

using namespace engine;
using namespace core;

namespace {

// The saved state holds a tab's index, so these keep their order. A key is the `tag` of the pack's songs.
// clang-format off
constexpr std::string_view kKeys3D[] = {
    "", "new", "digitalizing", "rainbowfriends", "palytime", "impostorWeek1-7",
    "garcello", "cuphead", "spiderman", "week1-7", "mc", "impostor"};
constexpr std::string_view kKeys2D[] = {
    "", "new", "digitalizing", "catwithmouse", "mario", "banban",
    "rainbowfriends", "impostorWeek1-7", "palytime", "creator", "alphabet", "garcello",
    "cuphead", "spiderman", "mc", "dio", "impostor", "week1-7"};
// clang-format on

struct PackLook {
    std::string_view key, title, icon;
};
constexpr PackLook kLooks[] = {
    {"", "ALL", "all"},
    {"new", "FRESH", "new"},
    {"digitalizing", "SKY FAIR", "balloon"},
    {"rainbowfriends", "SUBWAY", "train"},
    {"palytime", "DEEP SEA", "fish"},
    {"impostorWeek1-7", "VOLTAGE", "bolt"},
    {"garcello", "DINER", "toast"},
    {"cuphead", "RAINY", "umbrella"},
    {"spiderman", "DISCO", "mirrorball"},
    {"week1-7", "STREET", "signal"},
    {"mc", "ALARM", "flame"},
    {"impostor", "ATTIC", "bulb"},
    {"catwithmouse", "ARCADE", "magnet"},
    {"mario", "CANAL", "lantern"},
    {"banban", "VAULT", "gem"},
    {"creator", "ON AIR", "radio"},
    {"alphabet", "DESERT", "cactus"},
    {"dio", "DOCKS", "anchor"},
};

constexpr float kTabPitch = 198;

}  // namespace

void PackStrip::Bind(Binder& bind) {
    bind.Field("is3D", is3D);
    bind.Field("tab", tab);
    bind.Field("onTab", onTab);
}

void PackStrip::OnCreate() {
    for (int index = 0; std::string_view key : Keys()) {
        // A key without an entry in kLooks stops the creation with an error, so a new key needs a
        // look as well.
        const PackLook* look = std::ranges::find(kLooks, key, &PackLook::key);
        if (look == std::end(kLooks)) throw Error("the pack {} has no title", key);
        Object& made = tab->Instantiate(&Self());
        // The tab centres lie at 99, 297, 495 and so on, so the 12 tabs of 3D exactly fill the
        // width of 2376 set below.
        made.SetAnchoredPosition({(index + 0.5f) * kTabPitch, 0});
        made.Need<Text>("txt").text = look->title;
        made.Need<Image>("icon").sprite =
            Resources().Load<Sprite>(fmt::format("UIPanel/MainPanel/packs/{}", look->icon));
        made.Need<Button>().onClick = {onTab.name, index++, onTab.handler};
    }
    Self().SetSize({Keys().size() * kTabPitch, Self().Size().y});
    Mark(true);
}

std::span<const std::string_view> PackStrip::Keys() const {
    if (is3D) return kKeys3D;
    return kKeys2D;
}

int PackStrip::Valid(int index) const { return index >= 0 && index < std::ssize(Keys()) ? index : 0; }

// The index is not checked here, so a saved one has to go through Valid first. A pack that the
// dictionary lacks gives a shared empty list, which keeps the returned reference valid.
const DataManager::Songs& PackStrip::SongsOf(int index) const {
    if (index == 0) return is3D ? DataManager::SongList : DataManager::Song2DList;
    static const DataManager::Songs none;
    const auto& packs = *(is3D ? DataManager::SeriesSongDict : DataManager::Series2DSongDict);
    const auto found = packs.find(Keys()[index]);
    return found == packs.end() ? none : found->second;
}

void PackStrip::Select(int index) {
    // The old mark must go while selected still names the old tab.
    Mark(false);
    selected = index;
    Mark(true);

    Object& on = Self().Child(selected).At("on");
    on.scale.x = 0;
    tween::Scale(on, tween::X, 1, 0.3f);
    Object& icon = Self().Child(selected).At("icon");
    tween::Sequence(icon).Append(tween::Scale(icon, 1.2f, 0.1f)).Append(tween::Scale(icon, 1, 0.1f));
}

void PackStrip::Mark(bool on) {
    Self().Child(selected).At("on").SetActive(on);
    Self().Child(selected).At("off").SetActive(!on);
}

void PackStrip::Reveal() {
    const float overhang = std::max(Self().Size().x - Self().Parent()->Size().x, 0.0f);
    // Leaves one and a half tabs in front of the selected one where the ends allow it. Tab 4 gives
    // -2.5 * 198 = -495, and tabs 0 and 1 give positive values that are cut to 0. The overhang is
    // at least 0, so the lower bound cannot pass the upper one.
    const float x = std::clamp((1.5f - selected) * kTabPitch, -overhang, 0.0f);
    Self().SetAnchoredPosition({x, Self().AnchoredPosition().y});
}

}  // namespace ui

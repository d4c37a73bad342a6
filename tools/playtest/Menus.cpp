// The panels, the toast and the song list.
#include <nlohmann/json.hpp>

#include "core/SongData.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "playtest/Areas.h"
#include "playtest/Player.h"
#include "ui/TipPanel.h"
#include "ui/home/SongItem.h"

namespace playtest {

using namespace engine;

namespace {

/// Bottom first.
std::vector<ui::UIBase*> ActivePanels() {
    std::vector<ui::UIBase*> panels;
    if (const Object* canvas = World::Find("UICanvas"))
        for (const Object* child : canvas->Children())
            if (child->IsActive()) panels.push_back(child->Get<ui::UIBase>());
    return panels;
}

/// Adds the texts at and below the object that are not hidden.
void ReadTexts(const Object& object, Value& texts) {
    const auto* group = object.Get<CanvasGroup>();
    if (!object.IsActive() || (group && group->color.a <= 0)) return;
    if (const auto* text = object.Get<Text>()) texts.push_back(text->text);
    for (const Object* child : object.Children()) ReadTexts(*child, texts);
}

/// The rows of the topmost panel that has any.
std::vector<ui::SongItem*> Rows() {
    std::vector<ui::SongItem*> topmost;
    for (const ui::UIBase* panel : ActivePanels()) {
        auto rows = panel->Self().AllInChildren<ui::SongItem>();
        std::erase_if(rows, [](const ui::SongItem* row) { return !row->IsLive(); });
        if (!rows.empty()) topmost = rows;
    }
    return topmost;
}

bool IsUncovered(const ScrollView& list) {
    const Component* touched = Input::HitTest(Input::ScreenPoint(list.Self()));
    return touched && touched->Self().GetInParents<ScrollView>() == &list;
}

/// Drags the list until the song's row is in view. Rows exist only near the view, so it may have to search: down
/// first, and up from the end.
Object& FindRow(Player& player, const std::string& id) {
    constexpr double kPatience = 60;
    float direction = 1;
    std::optional<float> lastOffset;
    for (const double end = player.host.Elapsed() + kPatience; player.host.Elapsed() < end; player.Wait(0.1)) {
        const auto rows = Rows();
        auto* list = rows.empty() ? nullptr : rows[0]->Self().GetInParents<ScrollView>();
        if (!list || !IsUncovered(*list)) continue;
        // A list that is still moving could hand the row to another song before the tap.
        const float offset = list->content->AnchoredPosition().y;
        if (std::exchange(lastOffset, offset) != offset) continue;
        const auto found =
            std::ranges::find_if(rows, [&](ui::SongItem* row) { return row->songData && row->songData->SongID == id; });
        if (found == rows.end()) {
            if (offset <= 0) direction = 1;
            if (offset >= list->content->Size().y - list->Self().Size().y) direction = -1;
            player.Scroll(*list, direction * ScreenSize().y);
            continue;
        }
        Object& row = (*found)->Self();
        const float fromMiddle = Input::ScreenPoint(list->Self()).y - Input::ScreenPoint(row).y;
        const float room = (list->Self().Size().y - row.Size().y) / 2 * ScreenSize().y /
                           list->Self().GetInParents<Canvas>()->Self().Size().y;
        if (std::abs(fromMiddle) <= room + 1) return row;
        player.Scroll(*list, fromMiddle);
    }
    throw Error("no list showed song {} in {} s", id, kPatience);
}

}  // namespace

void AddMenuWords(Player& player) {
    player.AddCommand("song", [&player](Words words) { player.tapScope = FindRow(player, Argument(words, 0)); });
    player.AddCommand("pack", [&player](Words words) {
        const char* tab = player.Read("mode") == "3D" ? "onTypeBtn" : "on2DTypeBtn";
        player.Run(fmt::format("tap onViewBtn 0 \n tap {} {}", tab, Argument(words, 0)));
    });
    player.AddName("panels", [] {
        Value names = Value::array();
        for (const ui::UIBase* panel : ActivePanels()) names.push_back(ui::NameOf(panel->PanelType));
        return names;
    });
    player.AddName("texts", [] {
        Value texts = Value::array();
        if (const auto panels = ActivePanels(); !panels.empty()) ReadTexts(panels.back()->Self(), texts);
        return texts;
    });
    player.AddName("toast", []() -> Value {
        for (const ui::UIBase* panel : ActivePanels())
            if (const auto* tip = dynamic_cast<const ui::TipPanel*>(panel)) return tip->Message();
        return "";
    });
}

}  // namespace playtest

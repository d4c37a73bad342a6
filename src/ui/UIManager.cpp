/*
 * Opens panels by type, keeps them for the next show, and closes the top one on the back key.
 * `ShowPanel` instantiates a template once and files the panel in `panelDict`; later shows reuse
 * it until `DestroyPanel` drops it. Panels with `canBackKey` also go on `panelStack`, where
 * `HidePanel` pops the top one and resumes the one below. Entries that cannot be popped in order
 * stay behind until `OnBackKey` sweeps them out.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <array>

#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "stage/MainCamera.h"
#include "toolkit/ads/OurAdsManager.h"
#include "ui/TipPanel.h"
#include "ui/dialogs/RatePanel.h"

namespace ui {

using namespace engine;

namespace {

// `type` goes to the log and `prefab` into the template path. Rows must stand in the order of the
// enumerators, because the lookups index by the enumerator's value; a row left out at the end
// would still compile, with empty names.
struct PanelNames {
    std::string_view type, prefab;
};
/// By `UIType`.
constexpr std::array<PanelNames, kPanelTypeCount> UInames = {{
    {"SETTING", "SettingPanel"},
    {"GAME", "GamePanel"},
    {"MAIN", "MainPanel"},
    {"LOAD", "LoadPanel"},
    {"TIP", "TipPanel"},
    {"GAMEOVER", "GameOverPanel"},
    {"REVIVE", "RevivePanel"},
    {"CALIBRATE", "CalibratePanel"},
    {"RATE", "RatePanel"},
    {"PROTOCOL", "ProtocolPanel"},
    {"PAUSE", "PausePanel"},
    {"SKIN", "SkinPanel"},
    {"MOREGAME", "MoreGamePanel"},
    {"REWARD", "RewardPanel"},
    {"SKINBOX", "SkinBoxPanel"},
    {"SKINDRAW", "SkinDrawPanel"},
    {"INSTRUCTION", "InstructionPanel"},
    {"SPIN", "SpinPanel"},
    {"COINSHOP", "CoinShopPanel"},
    {"OFFNET", "OffNetPanel"},
}};

Camera& MenuCamera() { return stage::MainCamera::_instance->Self().Need<Camera>(); }

}  // namespace

std::string_view NameOf(UIType type) { return UInames[static_cast<int>(type)].type; }

// The name is used twice, as folder and as file: `RATE` gives
// "UIPanel/RatePanel/prefab/RatePanel".
std::string TemplateOf(UIType type) {
    return fmt::format("UIPanel/{0}/prefab/{0}", UInames[static_cast<int>(type)].prefab);
}

UIManager& UIManager::Instance() {
    // Whatever is created before the manager in the start scene may already ask for it.
    if (!_instance) _instance = &World::Root().Need<UIManager>("UICanvas");
    // The first star opens the per-run holder, the second the reference inside it.
    return **_instance;
}

void UIManager::OnCreate() {
    _instance = this;
    Self().KeepAcrossScenes();
    uiCanvas = Self().Need<Canvas>();
}

// While an ad is showing, a press of the back key is dropped, not kept for later.
void UIManager::OnUpdate() {
    if (Input::WasPressed(Key::Back) && !BrevantTools::OurAdsManager::Instance().IsAdShowing()) OnBackKey();
}

void UIManager::OnBackKey() {
    // A panel hidden while it was not on top still has its entry, so closed and closing ones go
    // first. After this the last entry is an open panel.
    std::erase_if(panelStack, [](const UIBase* panel) { return !panel || !panel->IsOpen(); });
    if (panelStack.empty()) {
        // The exit prompt needs the main panel to be the sole active child of the canvas.
        // `SetIsExit` has to follow the show.
        if (ActiveCount() == 1 && IsActive(UIType::MAIN)) ShowPanel<RatePanel>(UIType::RATE, true).SetIsExit(true);
        return;
    }
    UIBase& top = *panelStack.back();
    // A busy top panel swallows the key; it does not pass to the panel below.
    if (top.isBusy || !IsCloseByBack(top)) return;
    top.AndroidKeyBack();
    // If `AndroidKeyBack` has already begun the hide, this call returns early. `top` refers to the
    // panel and not to its stack entry, so a pop in between does no harm.
    HidePanel(top.PanelType, true);
}

UIBase* UIManager::Created(UIType type) const {
    const auto found = panelDict.find(type);
    return found == panelDict.end() ? nullptr : found->second.Get();
}

UIBase& UIManager::ShowPanel(UIType type, bool aimation, const std::function<void(UIBase&)>& callback) {
    if (!uiCanvas->camera) uiCanvas->camera = Camera::Main();
    UIBase* panel = Created(type);
    if (!panel) {
        panel = &Instantiate(TemplateOf(type), &Self()).Need<UIBase>();
        panel->PanelType = type;
        panelDict[type] = panel;
    }
    // Pushed before `OnShow`, so that a panel opened from there lands above this one.
    if (panel->canBackKey) panelStack.push_back(panel);
    panel->OnShow(aimation);
    if (callback) callback(*panel);
    return *panel;
}

void UIManager::HidePanel(UIType type, bool aimation) {
    if (!IsActive(type)) return;
    UIBase* panel = Created(type);
    // A second animated hide is ignored, but one without animation still goes through and cuts the
    // running one short.
    if (aimation && panel->IsHiding()) return;
    if (panel->canBackKey) Log("HidePanel {}", NameOf(type));
    panel->OnHide(aimation);
    // Only the top entry is popped. Hiding a panel further down resumes nobody.
    if (panelStack.empty() || panelStack.back() != panel) return;
    panelStack.pop_back();
    if (UIBase* below = panelStack.empty() ? nullptr : panelStack.back().Get(); below && below->IsOpen())
        below->OnResume();
}

void UIManager::HideAllPanel(bool aimation) {
    // A copy, since a closing panel may open or destroy others.
    for (const auto& [type, panel] : std::map(panelDict)) {
        if (panel) Log("HideAllPanel: {}", panel->Self().name);
        HidePanel(type, aimation);
    }
}

// Still true while the hide animation runs; `UIBase::IsOpen` is the stricter test.
bool UIManager::IsActive(UIType type) const {
    const UIBase* panel = Created(type);
    return panel && panel->Self().IsActive();
}

// Goes without `OnHide`, and leaves any stack entry for `OnBackKey` to drop.
void UIManager::DestroyPanel(UIType type) {
    if (UIBase* panel = Created(type)) panel->Self().Destroy();
    panelDict.erase(type);
}

void UIManager::ShowTip(std::string text, float seconds, bool isWait) {
    auto& tip = ShowPanel<TipPanel>(UIType::TIP, true);
    tip.SetText(std::move(text), seconds);
    if (isWait) tip.showTouchBg();
}

// Counts the active children of the canvas object, whether or not they are in `panelDict`.
int UIManager::ActiveCount() const { return std::ranges::count_if(Self().Children(), &Object::IsActive); }

void UIManager::PausePanel(UIType type) {
    if (UIBase* panel = Created(type)) panel->OnPause();
}

void UIManager::ResumePanel(UIType type) {
    if (UIBase* panel = Created(type)) panel->OnResume();
}

bool UIManager::IsCloseByBack(const UIBase& panel) { return panel.canBackKey; }

void UIManager::UsePlayCamera(std::string_view name) {
    Object* camera = World::Find(name);
    // Thrown before anything is switched, so a wrong name leaves both cameras as they were.
    if (!camera) throw Error("the play scene has no camera named {}", name);
    uiCanvas->camera = camera->Need<Camera>();
    MenuCamera().SetEnabled(false);
}

void UIManager::UseMenuCamera() {
    uiCanvas->camera = MenuCamera();
    MenuCamera().SetEnabled(true);
}

}  // namespace ui

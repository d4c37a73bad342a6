#pragma once

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

namespace ui {

/// One skin on the skin page: previews it, and uses it, sells it or leads to its box.
class SkinItem : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    void initItem(int row);
    void onUse();
    void onCoinBtn();
    void onPreview();
    void onDrawView();

    /// The row of the skin table.
    int skinId = 0;

protected:
    void OnCreate() override;

private:
    void reFreshUI();
    void Highlight(bool on) { selectImg_cg->color.a = on ? 1 : 0; }
    void Use();
    void Preview();

    engine::Ref<engine::Image> previewImg;
    engine::Ref<engine::CanvasGroup> selectImg_cg;
    engine::Ref<engine::Text> skinTxt;
    engine::Ref<engine::Object> btn_obj;
};

/// The home screen's skin page: every skin, and the name and bonus of the one in the preview.
class SkinPanel : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    /// Back to previewing the skin in use.
    void initView();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void ShowCaption();

    engine::Ref<engine::Object> skinLayout, skinScrollTs;
    /// The bonus badge.
    engine::Ref<engine::Object> effectTs;
    engine::Ref<engine::Text> previewNameTxt, coinTxt;
};

}  // namespace ui

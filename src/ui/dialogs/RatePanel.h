#pragma once

#include "ui/UIBase.h"

namespace ui {

/// The five-star prompt after a song, and the exit prompt of the back key.
class RatePanel : public UIBase {
public:
    void Bind(engine::Binder& bind) override;
    void AndroidKeyBack() override { CloseClick(); }

    /// Lays the panel out as the exit prompt or as the rating prompt; call it after every show.
    void SetIsExit(bool exit);
    void StarTouch(int num);
    void RateUs();
    void OpenReview() { RateUs(); }
    void NoNowClick();
    void CloseClick();
    void Exit();

protected:
    void OnDisable() override;

private:
    void Twinkle(engine::Object& starGroup);
    void Light(engine::Object& star, bool lit);
    void StopTwinkling();

    /// Unlit, lit.
    std::array<std::shared_ptr<engine::Sprite>, 2> starsSp;
    std::vector<engine::Ref<engine::Object>> starsBtn;
    engine::Ref<engine::Object> rateNode, adExitNode, adNode, closeBtn, notText;
    bool isExit = false;
};

}  // namespace ui

/*
 * Makes UI component classes known to the engine's registry, each under a text name equal to its
 * C++ name without the namespace. The work is done when RegisterComponents is called, not by
 * including a header.
 */
#include "engine/scene/Registry.h"
#include "ui/Notouch.h"
#include "ui/ShowPanel.h"
#include "ui/TipPanel.h"
#include "ui/UIShiny.h"
#include "ui/dialogs/Calibration.h"
#include "ui/dialogs/MoreGamePanel.h"
#include "ui/dialogs/OffNetPanel.h"
#include "ui/dialogs/ProtocolPanel.h"
#include "ui/dialogs/RatePanel.h"
#include "ui/home/MainPanel.h"
#include "ui/home/SettingPanel.h"
#include "ui/home/SongItem.h"
#include "ui/loading/LoadPanel.h"
#include "ui/loading/LoadScene.h"
#include "ui/shop/CoinShopPanel.h"
#include "ui/shop/SpinPanel.h"
#include "ui/skins/InstructionPanel.h"
#include "ui/skins/SkinBoxPanel.h"
#include "ui/skins/SkinDrawPanel.h"
#include "ui/skins/SkinPanel.h"

namespace ui {

using engine::Register;

// The text is not derived from the type, so renaming a class leaves its registered name as it was
// until the string is changed too.
void RegisterComponents() {
    Register<UIManager>("UIManager");
    Register<UIBase>("UIBase");
    Register<TipPanel>("TipPanel");
    Register<UIShiny>("UIShiny");
    Register<Notouch>("Notouch");
    // These are the two concrete forms of PlayRelay, which has no line of its own because its pure
    // virtual OnOverGame keeps it from being created.
    Register<ShowPanel>("ShowPanel");
    Register<ShowPanel2D>("ShowPanel2D");

    Register<LoadScene>("LoadScene");
    Register<LoadPanel>("LoadPanel");

    Register<MainPanel>("MainPanel");
    Register<PackStrip>("PackStrip");
    Register<SongScroll>("SongScroll");
    Register<SongItem>("SongItem");
    Register<SettingPanel>("SettingPanel");

    Register<SkinPanel>("SkinPanel");
    Register<SkinItem>("SkinItem");
    Register<SkinDrawPanel>("SkinDrawPanel");
    Register<DrawItem>("DrawItem");
    Register<SkinBoxPanel>("SkinBoxPanel");
    Register<InstructionPanel>("InstructionPanel");
    Register<SpinPanel>("SpinPanel");
    Register<CoinShopPanel>("CoinShopPanel");

    Register<Calibration>("Calibration");
    Register<MoreGamePanel>("MoreGamePanel");
    Register<OffNetPanel>("OffNetPanel");
    Register<ProtocolPanel>("ProtocolPanel");
    Register<RatePanel>("RatePanel");
}

}  // namespace ui

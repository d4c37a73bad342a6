// The named chart events of the 2D stage: their vocabulary, and the table of what each does.
#include <charconv>
#include <cmath>

#include "core/DelayToInvoke.h"
#include "core/EventManager.h"
#include "core/IsAnyOf.h"
#include "core/SoundManager.h"
#include "engine/ui/Canvas.h"
#include "hud/GameDataUI2D.h"
#include "stage/TwoOpponents.h"
#include "stage/duel/BGManager2D.h"
#include "stage/duel/BGcameraMove2D.h"
#include "stage/singers/DadFSM.h"
#include "stage/singers/PlayerFSM.h"

namespace stage {

using namespace core;
using namespace engine;
using enum GameSceneEvent;
using tween::X, tween::Y, tween::Z;

namespace {

/// One of an event's two texts. They are downloaded, so a number is read only if it is a sound one.
struct Value : std::string_view {
    template <class... Texts>
    bool Is(Texts... texts) const {
        // The comparison is exact and minds upper and lower case, which is why rows list several
        // spellings. An empty string among the choices matches an event whose text was left out.
        return ((*this == texts) || ...);
    }
    std::optional<float> Number() const {
        float number = 0;
        const auto [end, error] = std::from_chars(data(), data() + size(), number);
        // The whole text must be the number: "1.5" is read, while "1.5s", " 1", "+1" and an empty
        // text are not. from_chars also accepts "inf" and "nan", so those are turned away by
        // isfinite.
        if (error != std::errc() || end != data() + size() || !std::isfinite(number)) return {};
        return number;
    }
    // An empty optional compares as less than 0, so unreadable text and negative numbers both come
    // out as no duration. Zero is accepted.
    std::optional<float> Duration() const { return Number() >= 0 ? Number() : std::nullopt; }
};

using Stage = BGManager2D;
using Camera2D = BGcameraMove2D;

void Post(Stage& s, GameSceneEvent notice) { SceneBus::PostNotification(notice, &s); }
void Post(Stage& s, GameSceneEvent notice, float number) { SceneFloatBus::PostNotification(notice, &s, number); }

/// Fades the HUD out for one value and in for another.
void FadeHud(Stage& s, Value value, std::string_view out, std::string_view in) {
    // The charts disagree on which number means hidden, so the caller gives both. With out "1" and
    // in "0", the value "1" posts 0 and "0" posts 1, and other texts post nothing.
    if (value.Is(out, in)) Post(s, HudFade, value == in ? 1 : 0);
}

// The piece ends at kClear, not at the colour it had before, so this suits masks rather than
// singers. The whole flash lasts in + out seconds.
void Flash(Piece piece, Color color, float in, float out) { piece.ColorTo(color, in).ThenColorTo(kClear, out); }

void Fade(std::initializer_list<Piece> pieces, float alpha, float seconds) {
    for (const Piece& piece : pieces) piece.Fade(alpha, seconds);
}

void ColorTo(std::initializer_list<Piece> pieces, Color color, float seconds) {
    for (const Piece& piece : pieces) piece.ColorTo(color, seconds);
}

// A pose that the singer's machine leaves alone.
void PlayerPlays(Stage& s, std::string_view state) {
    // The type is static, so it stays in force after the pose until something else sets it.
    BF_Anmition::Self_AnmiType = kPlayerIdle;
    s.SelfObj.Play(state);
}
void OpponentPlays(Stage& s, std::string_view state) {
    Dad_Anmition::Other_AnmiType = kKeepPose;
    s.OtherObj.Play(state);
}

std::shared_ptr<Sprite> Backdrop(const DadFSM* holder, size_t index) {
    // A missing holder or a list that is too short gives null, so the rows can ask for a fixed
    // index whatever the stage carries.
    return holder && index < holder->BgGround.size() ? holder->BgGround[index] : nullptr;
}

/// The text is on the first child of the box's first child.
Text* TextOf(Piece box) {
    const Object* object = box.Get();
    // The loop goes down two levels and stops with null at the first object that has no child.
    for (int level = 0; level < 2 && object; ++level) object = object->ChildCount() ? &object->Child(0) : nullptr;
    return object ? object->Get<Text>() : nullptr;
}

void ShowLyric(Piece box, Value line, Value singer) {
    constexpr std::pair<std::string_view, std::string_view> kColors[] = {
        {"dad", "BB00FF"},  {"bf", "00E8FF"},   {"boyfriend", "00E8FF"}, {"gf", "FF0076"},
        {"skid", "989898"}, {"pump", "BF5600"}, {"pico", "FF623B"},
    };
    box.Show(!line.empty());
    Text* text = TextOf(box);
    if (!text) return;
    text->text = line;
    // A known singer name is turned into its colour, and other text is taken as the colour code
    // itself: "FF0000" becomes "#FF0000". A code that cannot be read, or one that brings its own
    // "#", ends up white through HexToColor. An empty singer leaves the previous colour.
    std::string_view code = singer;
    for (const auto& [name, hex] : kColors)
        if (singer == name) code = hex;
    if (!code.empty()) text->color = Stage::HexToColor("#" + std::string(code));
}

void HideLyrics(Stage& s, Value, Value) {
    s.word.Hide();
    s.word2.Hide();
}

void LockCamera(Stage& s, float field, Value who) {
    // "dad" shifts the camera by -2.5 and an empty name by 2.5. For other names not even the field
    // is posted.
    if (!who.Is("dad", "")) return;
    Post(s, CameraThing, field);
    Post(s, Camera_MoveToIn, who.empty() ? 2.5f : -2.5f);
}

void CutToBlack(Stage& s, float zoom) {
    Post(s, Camera_Deep, zoom);
    Post(s, RedToBlack, 0);
}

// The rows are plain function pointers, so their lambdas cannot capture. The stage comes in as the
// first argument, and callbacks started inside a row capture it from there.
struct Event {
    std::string_view name;
    void (*run)(Stage& s, Value a, Value b);
};

// clang-format off
constexpr Event kEvents[] = {
    // Singers.
    {"Change Character", [](Stage& s, Value who, Value look) {
        // The look goes to a singer by number or by name. The tests do not exclude one another, so
        // "gf" in song 1171 changes the third singer and then the head icon too.
        if (who.Is("0", "BF")) s.DressPlayer(look);
        if (who.Is("1", "dad", "Dad")) s.DressOpponent(look);
        if (who.Is("2", "GF", "gf")) s.DressThirdSinger(look);
        if (who == "gf" && s.songData.Id() == 1171) hud::SongHud::SpecialChangeHead("Jax", true);
    }},
    {"Play Animation", [](Stage& s, Value state, Value who) {
        if (who.Is("BF", "bf")) PlayerPlays(s, state);
        if (who.Is("Dad", "dad")) OpponentPlays(s, state);
        // In this song the state also shows or places the object. The last test in the row matches
        // "GF" as well, so the same state is then played on it.
        if (who == "GF" && s.songData.Id() == 1161) {
            if (state == "anim1") s.GfObj.Show();
            if (state == "anim2") s.GfObj.Place({-1.55f, -0.55f, 0});
        }
        if (who.Is("2", "gf", "GF")) s.GfObj.Play(state);
    }},
    {"bye gf", [](Stage& s, Value, Value) { s.GfObj.MoveToWorldX(-14, 2); }},
    {"Opponent Two", [](Stage& s, Value which, Value) { ChooseOpponent(s, s.OtherObj, s.OtherObj1, which); }},
    {"Both Opponents", [](Stage& s, Value which, Value) { SwitchBothOpponents(s, s.OtherObj, s.OtherObj1, which); }},

    // The camera.
    {"Reactor Beep", [](Stage& s, Value, Value) { Post(s, ReactorBeep); }},
    {"Screen Shake", [](Stage& s, Value, Value) { Post(s, Shake); }},
    {"Add Camera Zoom", [](Stage& s, Value zoom, Value other) {
        // The listed songs get the fixed pulse of 0.1 whatever their texts say, as does an event
        // with both texts empty. Elsewhere the first text is the amount, and an unreadable or
        // negative one posts nothing.
        const bool pulses = IsAnyOf(s.songData.Id(), {1164, 1165, 1169, 1170, 1171, 1180, 1181, 1182, 1183, 1190, 1192});
        if (pulses || (zoom.empty() && other.empty())) Post(s, Camera_Add_null, 0.1f);
        else if (zoom.Duration()) Post(s, Camera_Add, *zoom.Duration());
    }},
    {"Extra Cam Zoom", [](Stage& s, Value zoom, Value) {
        // The order of the tests matters. "0.05" posts an added 0.1, "0" or a negative number
        // fails the second test but still counts as a number and returns the camera, and
        // unreadable text falls through all three.
        if (zoom.empty()) Post(s, Camera_Extra, 0.1f);
        else if (zoom.Number() > 0) Post(s, Camera_Add, 2 * *zoom.Number());
        else if (zoom.Number()) Post(s, Camera_Return);
    }},
    {"Set Cam Zoom", [](Stage& s, Value in, Value out) {
        // From song 1172 on the event is a fixed camera pulse. In earlier songs the two texts are
        // the seconds of a black flash, and both must be valid durations.
        if (s.songData.Id() >= 1172) Post(s, Camera_Add_null, 0.1f);
        else if (in.Duration() && out.Duration()) Flash(s.Mask, kBlack, *in.Duration(), *out.Duration());
    }},
    {"Cam lock in Who", [](Stage& s, Value way, Value who) {
        // "in" locks the camera on a field of 53, and an empty way puts the shift back to 0 and
        // the field to 70.
        if (way == "in") LockCamera(s, 53, who);
        if (way.empty()) { Post(s, Camera_MoveToIn, 0); Post(s, CameraThing, 70); }
    }},
    {"Cam lock in Voting Time", [](Stage& s, Value way, Value who) {
        if (way != "in") return;
        LockCamera(s, 40, who);
        // LockCamera ignores "closs", so this line alone handles it and posts the same field of 70
        // that ends the other lock.
        if (who == "closs") Post(s, CameraThing, 70);
    }},

    // The HUD.
    {"HUD Fade", [](Stage& s, Value value, Value) { FadeHud(s, value, "1", "0"); }},
    {"HideUI", [](Stage& s, Value value, Value) { FadeHud(s, value, "0", "1"); }},
    {"Ocultar HUD", [](Stage& s, Value value, Value) { FadeHud(s, value, "0", "2"); }},
    {"Hide Hud", [](Stage& s, Value value, Value) {
        if (value != "1") return;
        // The HUD goes first. The singers then sink to a tenth of their opacity over 14 seconds,
        // while Mask2 takes 18 to turn black, so black is complete last.
        Post(s, HudFade, 0);
        Fade({s.OtherObj, s.GfObj, s.SelfObj, s.Mask}, 0.1f, 14);
        s.Mask2.ColorTo(kBlack, 18);
    }},

    // Light and dark.
    {"flash", [](Stage& s, Value, Value) { Flash(s.Mask, kWhite * 0.7f, 0.2f, 0.2f); }},
    {"Flash Camera", [](Stage& s, Value, Value) { Flash(s.Mask, kWhite, 0.5f, 0.5f); }},
    {"Flashes Camera", [](Stage& s, Value time, Value) {
        // One text times both halves, so "0.5" makes a flash of one second.
        if (time.Duration()) Flash(s.Mask, kWhite, *time.Duration(), *time.Duration());
    }},
    {"Black flash", [](Stage& s, Value time, Value) {
        if (time.Duration()) Flash(s.Mask, kBlack, 0.01f, *time.Duration());
        // "1000" is also a valid duration, so the line above has already turned the mask black and
        // given it 1000 seconds to clear. In practice the screen stays dark, and the HUD is hidden
        // to match.
        if (time == "1000") Post(s, HudFade, 0);
    }},
    {"Light", [](Stage& s, Value time, Value) {
        // This song flashes Mask1 with fixed times and does not read its text.
        if (s.songData.Id() == 1171) Flash(s.Mask1, kWhite, 0.1f, 0.2f);
        else if (time.Duration()) Flash(s.Mask, kWhite, 0.01f, *time.Duration());
    }},
    {"Game Flash", [](Stage& s, Value, Value) { s.CanvasObj.Fade(1, 0.3f).ThenFade(0, 0.1f); }},
    {"Image Flash", [](Stage& s, Value image, Value time) {
        // The first text names a child of the canvas and the second is the time it takes to
        // appear. It goes out again in 0.1 seconds.
        if (time.Duration()) s.CanvasObj[image].Fade(1, *time.Duration()).ThenFade(0, 0.1f);
    }},
    {"BlackMaskScene", [](Stage& s, Value, Value) { s.Mask.Fade(1, 0.5f); }},
    {"Blammed Lights", [](Stage& s, Value value, Value) {
        // "4" and "0" are a pair: what one dims over a second the other brings back.
        if (value == "4") { s.Mask.Fade(0.4f, 1); s.BgObj.Fade(0, 1); }
        if (value == "0") { s.Mask.Fade(0, 1); s.BgObj.Fade(1, 1); }
    }},
    {"Victory Darkness", [](Stage& s, Value value, Value) {
        // "off" and an empty text both clear the mask. Other texts are kept out, since the choice
        // below would treat them as "off".
        if (value.Is("on", "off", "")) s.Mask.ColorTo(value == "on" ? kBlack : kClear, 0.2f);
    }},

    // Words.
    {"Lyrics", [](Stage& s, Value line, Value singer) { ShowLyric(s.word, line, singer); }},
    {"Second Lyric Line", [](Stage& s, Value line, Value singer) { ShowLyric(s.word2, line, singer); }},
    {"Clear Lyrics", HideLyrics},
    {"Fade Lyrics", HideLyrics},
    {"subtitules2", [](Stage& s, Value line, Value time) {
        // Without a valid time the line is not shown at all, as nothing would take it down again.
        if (!time.Duration()) return;
        s.word.Show();
        if (Text* text = TextOf(s.word)) text->text = line;
        // The timer of the line before must be stopped, or it would hide the new one early. With
        // 3-second lines at 10 and 12 seconds, the first timer would clear the second line at 13
        // instead of 15.
        s.StopRoutine(s.lyricTimer);
        s.lyricTimer = After(&s, *time.Duration(), [&s] { s.word.Hide(); });
    }},

    // Written for particular stages.
    {"Toogus Sax", [](Stage& s, Value, Value) {
        Post(s, Note_Belong_Other);
        const Piece sax = s["Toogus Sax"];
        sax.Show();
        // The callback keeps its own copy of the piece, because the local one is gone when the
        // 17-second move ends. The focus returns to the player after 3 seconds, long before that.
        sax.MoveToLocalX(7, 17).Then([sax] { sax.Hide(); });
        After(&s, 3, [&s] { Post(s, Note_Belong_Self); });
    }},
    {"Lights out", [](Stage& s, Value, Value) {
        s.Mask.ColorTo(kWhite * 0.7f, 0.1f).ThenColorTo(kBlack, 0.2f);
        s.DressPlayer("whitebf");
        s.DressOpponent("whitegreen");
    }},
    {"Lights on", [](Stage& s, Value, Value) { s.Mask.Fade(0, 0.1f); s.DressPlayer("bfCar"); s.DressOpponent("impostor3"); }},
    {"Lights on Ending", [](Stage& s, Value, Value) {
        // The pose is held from the start, while the looks below are still being changed.
        Dad_Anmition::Other_AnmiType = kKeepPose;
        s.Mask.Fade(0, 0.3f);
        s.SelfObj.SetOrder(-2);
        s.SelfObj.Place({-2.072f, -0.68f, 0});
        s.DressPlayer("bf_mira_vent");
        s.DressOpponent("impostor3");
        s.DressThirdSinger("stereo_taken");
        // The short wait lets the new look be put on before "bwomp" is played on it.
        After(&s, 0.1, [&s] { OpponentPlays(s, "bwomp"); });
    }},
    {"scream danger", [](Stage& s, Value, Value) {
        s.Mask.ColorTo(kRed * 0.5f, 0.4f);
        // The order, the Z place of Mask1 and the mask colour set here are put back by "unscream
        // danger", so a change to one row needs the matching change in the other.
        s.BgObj.SetOrder(0);
        s.Mask1.Place(Z, 10);
        Post(s, Note_Belong_Other);
        Post(s, Note_Belong_Focusother, 20);
    }},
    {"unscream danger", [](Stage& s, Value, Value) {
        s.Mask.ColorTo(kWhite, 0.1f);
        s.Mask.Fade(0, 0.2f);
        s.Mask1.Place(Z, 0);
        Post(s, Note_Belong_O);
        s.BgObj.SetOrder(-3);
    }},
    {"Double Kill Events", [](Stage& s, Value step, Value) {
        if (step == "darken") {
            s.Mask1.Hide();
            // belongselfX is static and would outlast this scene, so "brighten" has to follow to
            // set it back to 1 and make the opponents visible again.
            Camera2D::belongselfX = 2;
            for (const Piece& piece : {s.BgObj, s.OtherObj1, s.OtherObj}) piece.SetAlpha(0);
            Post(s, Camera_Deep, -10);
        }
        // The picture is changed while the backdrop is still transparent from "darken", so only
        // the fade to 0.3 is seen. "brighten" goes back to picture 0.
        if (step == "airship") { s.BgObj.SetSprite(Backdrop(s.dadfsm1, 1)); s.BgObj.Fade(0.3f, 3); }
        if (step == "brighten") {
            Camera2D::belongselfX = 1;
            for (const Piece& piece : {s.OtherObj1, s.OtherObj}) piece.SetAlpha(1);
            s.Mask1.Show();
            s.BgObj.SetSprite(Backdrop(s.dadfsm1, 0));
            s.BgObj.Fade(1, 0.1f);
            Post(s, Note_Belong_O);
        }
        // The callback runs once the mask is fully up, so the opponent's removal, the black
        // backdrop and the player's new look are changed out of sight. The mask then clears in
        // half a second.
        if (step == "gonnakill") s.Mask.Fade(1, 0.2f).Then([&s] {
            s.OtherObj.SetAlpha(0);
            s.BgObj.SetColor(kBlack);
            s.Mask.Fade(0, 0.5f);
            s.Mask1.Hide();
            s.Mask2.Show();
            s.DressPlayer("BF_Defeat_Nomal");
        });
        if (step == "kill") Post(s, RedToBlack, 0);
    }},
    {"Defeat Fade", [](Stage& s, Value, Value) { s.BgObj.Show(); Post(s, Camera_MOVEX, 0); Post(s, Camera_Deep, 15); }},
    {"Defeat Retro", [](Stage& s, Value step, Value) {
        if (step == "0") { s.BgObj.Hide(); Post(s, Camera_Deep, -15); }
        if (step == "1") { s.BgObj.Show(); Post(s, Camera_Deep, 15); s.DressOpponent("black"); s.DressPlayer("BF_Defeat_Scared"); }
    }},
    {"DefeatEnd", [](Stage& s, Value, Value) { CutToBlack(s, -15); }},
    {"pink toggle", [](Stage& s, Value value, Value) {
        // Only "1" means on. Every other text, an empty one included, turns the mask and the
        // canvas off.
        const bool on = value == "1";
        Post(s, on ? SceneUIMaskStart : SceneUIMaskCloss, 0);
        s.Mask.Fade(on ? 1 : 0, 0.2f);
        s.CanvasObj.Show(on);
    }},
    {"pink Black", [](Stage& s, Value, Value) {
        Post(s, Camera_MOVEX, 0);
        Post(s, HudFade, 0);
        Fade({s.SelfObj, s.OtherObj, s.GfObj}, 0.1f, 0.2f);
        // The backdrops are swapped by hiding one named child and showing another, so the stage
        // must use these names.
        s["bg2"].Hide();
        s["bg3"].Show();
        Post(s, Camera_Deep, -7);
    }},
    {"pink End", [](Stage& s, Value, Value) { s.Mask1.ColorTo(kWhite * 0.7f, 0.1f, 3).ThenColorTo(kBlack, 0.1f); }},
    {"Finale Flashback Change", [](Stage& s, Value step, Value) {
        const Piece memory = s["bg3"];
        // This step alone fades the picture in. "toog" and "doog" merely change what it shows, so
        // they rely on "moog" having run before.
        if (step == "moog") { memory.SetSprite(Backdrop(s.dadfsm, 0)); memory.Fade(0.5f, 0.5f); }
        if (step == "toog") memory.SetSprite(Backdrop(s.dadfsm, 1));
        if (step == "doog") memory.SetSprite(Backdrop(s.dadfsm, 2));
        if (step == "flash") {
            // The callback waits for both colour changes, 0.6 seconds in all, and then clears the
            // mask and the memory together. It copies the piece because the local is gone by then.
            s.Mask.ColorTo(kWhite * 0.8f, 0.5f).ThenColorTo(kRed * 0.9f, 0.1f).Then([&s, memory] {
                s.Mask.Fade(0, 0.3f);
                memory.Fade(0, 0.2f);
            });
        }
    }},
    {"Finale Drop", [](Stage& s, Value step, Value) {
        if (step == "0") {
            s["bg5"].Show();
            Post(s, Camera_Deep, -60);
            // The camera weight is static, and step "1" sets it back to 1 and posts the opposite
            // depth.
            Camera2D::belongselfX = 3;
            s.OtherObj.SetScale(1);
            s.ParentObj.MoveToWorldX(1.5f, 0.2f);
            Post(s, FinaleOtherHead);
        }
        if (step == "1") { Post(s, Camera_Deep, 60); Camera2D::belongselfX = 1; }
    }},
    {"Finale End", [](Stage& s, Value, Value) { CutToBlack(s, -60); }},
    {"Lights Down O2", [](Stage& s, Value, Value) { s.Mask.ColorTo(kBlack, 0.5f); s.DressOpponent("meangus"); }},
    {"WTF O2", [](Stage& s, Value name, Value) {
        // A name with a picture under Canvas/WTF shows it. A name without one brings the HUD back
        // and clears the mask instead.
        if (const Piece picture = s["Canvas/WTF"][name]) picture.Show();
        else { Post(s, HudFade, 1); s.Mask.ColorTo(kClear, 1); s["Canvas/bg"].Show(); }
        if (name != "die") return;
        s.OtherObj.SetScale(0.7f);
        s.SelfObj.Place({1.3f, -4, 0});
        s.OtherObj.Place({-1.69f, -4, 0});
        s.OtherObj.SetRotation({0, 180, 0});
        s["Canvas/bg"].Show();
        Post(s, RedToBlack, 0);
        // This comes after the branch above, so for "die" the HUD ends hidden even if that branch
        // has just posted 1.
        Post(s, HudFade, 0);
    }},
    {"WTFEND", [](Stage& s, Value, Value) { s["Canvas/WTF"].Hide(); }},
    {"Turbulence Ending", [](Stage& s, Value, Value) { s.OtherObj.RotateTo({0, 0, 1500}, 1); s.OtherObj.MoveToWorldX(20, 1.3f); }},
    {"Show Victory Guy", [](Stage& s, Value name, Value action) {
        // Only X and Z are set, so the guy keeps his height. Setting Z to 0 is part of putting him
        // on the stage.
        const auto put = [&s](std::string_view guy, float x) { s[guy].Place(X, x); s[guy].Place(Z, 0); };
        if (action == "show") {
            if (name == "jelqMid") s["jelq"].Show();
            if (name.Is("warMid", "war")) s["war"].Show();
            if (name == "jelqRight") { s["jelq"].Show(); put("jelq", 1.5f); put("war", -1.5f); }
            if (name == "jelqLeft") { s["jor"].Show(); put("jelq", -1.5f); put("jor", 1.5f); }
        } else if (action.empty()) {
            if (name.Is("jelqMiddle", "jelqRight", "jelqLeft")) s["jelq"].Hide();
            if (name.Is("war", "jor")) s[name].Hide();
        }
    }},
    {"charles", [](Stage& s, Value, Value) { Post(s, CameraThing, 0); s.OtherObj.MoveToWorldX(-1.5f, 1.3f); }},
    {"Ellie Drop", [](Stage& s, Value, Value) {
        // The second opponent has a static type of its own, so holding this pose does not hold the
        // first opponent's.
        Dad_Anmition1::Other_AnmiType1 = kKeepPose;
        Post(s, Note_Belong_Other);
        s.OtherObj1.SetColor(kWhite);
        s.OtherObj1.Play("Enter");
    }},
    {"Ellie Boom", [](Stage& s, Value, Value) {
        Post(s, Shake);
        s.Mask1.Play("Enter");
        s.Mask.ColorTo(kWhite * 0.7f, 0.3f).ThenColorTo(kBlack, 0.8f);
    }},
    {"Armed End", [](Stage& s, Value, Value) {
        const auto vanish = [](Piece singer, float width) {
            // Fade and both scalings start together when the first fade is over and last a second.
            // The callback copies the singer and the width, since vanish has long returned by
            // then.
            singer.Fade(0.5f, 0.3f, 2 * 4).Then([=] { singer.Fade(0, 1); singer.ScaleTo(X, width, 1); singer.ScaleTo(Y, 0, 1); });
        };
        vanish(s.GfObj, 1.5f);
        vanish(s.SelfObj, 1.2f);
    }},
    {"Identity Crisis line", [](Stage& s, Value, Value) { s["text1"].Show(); }},
    {"Identity Crisis Events", [](Stage& s, Value step, Value) {
        // Without this test an unknown step would hide all four backdrops, as each line below
        // shows one only for its own step.
        if (!step.Is("0", "1", "2", "3")) return;
        s["bgblue"].Show(step == "0");
        s["bgred"].Show(step == "1");
        s["bgblack"].Show(step == "2");
        s["bglou"].Show(step == "3");
        if (step == "1") s["text1"].Hide();
    }},
    {"tuesdayblast", [](Stage& s, Value, Value) {
        Post(s, Camera_Deep, 15);
        // The camera notice goes out even on a stage without the sound. The rest needs the clip,
        // which takes the place of whatever GameAudio held.
        if (!s.blast) return;
        AudioSource& track = *SoundManager::instance->GameAudio;
        track.SetClip(s.blast);
        track.SetVolume(1);
        track.Play();
    }},
    {"Who Buzz", [](Stage& s, Value step, Value) {
        // The steps add up: none of them hides what an earlier one has shown.
        if (step.empty()) s.Mask.Show();
        if (step == "1") s.Mask1.Show();
        if (step == "2") { Post(s, HudFade, 0); s.Mask2.Show(); }
    }},
    {"DodgeEvent", [](Stage& s, Value value, Value) {
        // The texts are compared as words and not as numbers, so "1.0" would be ignored. The two
        // accepted values do the same thing.
        if (!value.Is("1", "1.5")) return;
        s.CanvasObj["space"].Show();
        if (auto* sound = s.CanvasObj.Get<AudioSource>()) sound->Play();
        s.CanvasObj["space"].Play("dodge");
        Flash(s.Mask, kBlack * 0.7f, 0.2f, 0.2f);
    }},
    {"change_stage", [](Stage& s, Value stage, Value) {
        if (stage != "memory") return;
        // "bgremove" undoes this row: it allows the left and right moves again, hides Mask1 and
        // restores the backdrop at once.
        Camera2D::IsLeftRightMove = false;
        s.Mask1.Show();
        s.BgObj.Fade(0, 0.2f);
        After(&s, 1, [&s] { Post(s, Note_Belong_O); });
    }},
    {"bgremove", [](Stage& s, Value, Value) { Camera2D::IsLeftRightMove = true; s.Mask1.Hide(); s.BgObj.SetAlpha(1); }},
    {"roadend", [](Stage& s, Value, Value) { Post(s, HudFade, 0); s.Mask.ColorTo(kWhite, 0.2f).ThenColorTo(kBlack, 0.5f); }},
    {"hudblack", [](Stage& s, Value, Value) { ColorTo({s.GfObj, s.BgObj, s.OtherObj}, kBlack, 0.5f); }},
    {"hudwhile", [](Stage& s, Value, Value) { ColorTo({s.GfObj, s.BgObj, s.OtherObj}, kWhite, 0.5f); }},
    {"badapplelol", [](Stage& s, Value, Value) {
        ColorTo({s.GfObj, s.OtherObj, s.BgObj}, kClear, 0.5f);
        s.Mask2.Show();
        // The player turns black instead of clear, so he is left as a silhouette once Mask2 is
        // shown and the others have faded away.
        s.SelfObj.ColorTo(kBlack, 0.5f);
    }},
    {"badapplelolcc", [](Stage& s, Value step, Value) {
        // The braces make an initializer list, whose pieces live as long as this variable. That is
        // long enough, since ColorTo goes through it before returning.
        const auto singers = {s.OtherObj, s.OtherObj1, s.GfObj, s.SelfObj};
        if (step == "a") { ColorTo(singers, kBlack, 0.3f); s.Mask1.Fade(1, 0.3f); }
        if (step == "b") { ColorTo(singers, kWhite, 0.3f); s.Mask1.Fade(0, 0.3f); }
        // Steps "a" and "b" undo one another in 0.3 seconds. This one is slow: the singers take 5
        // seconds to reach half white and Mask1 takes 10 to fade.
        if (step == "c") { Flash(s.Mask, kBlack, 0.5f, 0.5f); ColorTo(singers, kWhite * 0.5f, 5); s.Mask1.Fade(0, 10); }
    }},
    {"Schut Gun", [](Stage& s, Value, Value target) {
        // The shot and the player's reaction play for every target. Only the four names below have
        // an animation of their own to add.
        OpponentPlays(s, "Shoot");
        s.SelfObj.Play("taunts");
        s.word.Play("idle");
        if (target == "fork") s["fork"].Play("fork death");
        if (target == "goblin") s["goblin"].Play("goblin death");
        if (target == "piss") s["piss"].Play("pissard death");
        if (target == "cheese") s["cheese"].Play("cheeseslime death");
    }},
    {"Stage Event", [](Stage& s, Value step, Value) { if (step == "ending") { s.Mask1.Play("boom"); s["bsche"].Hide(); } }},
    {"Cam Zoom Interval", [](Stage& s, Value step, Value) {
        if (!step.Is("4", "0")) return;
        // One number drives both groups in opposite directions. For "4" cover is 1, so the singers
        // and Mask1 fade to 0 and the two masks to 1, and "0" swaps them back.
        const float cover = step == "4" ? 1 : 0;
        Fade({s.OtherObj, s.OtherObj1, s.Mask1}, 1 - cover, 0.5f);
        Fade({s.Mask, s.Mask2}, cover, 0.5f);
        // The delay equals the fade time above, so the canvas flashes just as the singers are
        // back.
        if (step == "0") After(&s, 0.5, [&s] { s.CanvasObj.Fade(1, 0.3f).ThenFade(0, 0.1f); });
    }},
    {"Triggers Alone", [](Stage& s, Value step, Value) {
        if (step == "6") { s.DressOpponent("Beta_Luigi"); Fade({s.GfObj, s.SelfObj}, 1, 0.6f); }
        if (step == "7") s.OtherObj1.Fade(1, 0.6f);
        if (step == "10") s.OtherObj1.Fade(0, 0.6f);
        // This step sends both singers out and seats the opponent, and "6" brings them back with
        // his standing look. The dimmed mask is cleared by "0".
        if (step == "20") { s.Mask.Fade(0.5f, 0.3f); Fade({s.GfObj, s.SelfObj}, 0, 0.6f); s.DressOpponent("Beta_Luigi_Sit"); }
        if (step == "0") { s.Mask.Fade(0, 0.3f); s.Mask2.Show(); }
    }},
    {"Triggers Thalassophobia", [](Stage& s, Value step, Value) { if (step == "8") s.Mask.Show(); }},
    {"Triggers oh", [](Stage& s, Value step, Value) {
        if (step == "1") s.Mask2.Fade(1, 0.5f);
        if (step == "2") s.Mask.Fade(0.8f, 1);
        // Step "10" reverses "1" and "2" together.
        if (step == "10") { s.Mask2.Fade(0, 0.5f); s.Mask.Fade(0, 1); }
        if (step == "11") s.Mask1.Blink(0.5f, 1);
        // Mask4 is shown at the moment when Mask3 is fully up, and then comes into view as Mask3
        // fades.
        if (step == "3") { Post(s, Shake); s.Mask3.Fade(1, 1).Then([&s] { s.Mask3.Fade(0, 1); s.Mask4.Show(); }); }
        if (step == "4") { s.CanvasObj["anim"].Show(); s.CanvasObj["anim"].Fade(1, 0.2f); }
        if (step == "5") s.CanvasObj["anim"].Hide();
        if (step == "12") s.CanvasObj["Mask44"].Fade(1, 0.5f);
    }},
    {"Triggers I Hate You", [](Stage& s, Value step, Value) {
        // The two masks share one start: shown, faded in over 0.1 seconds and set to play from the
        // same state name.
        const auto start = [](Piece mask) { mask.Show(); mask.Fade(1, 0.1f); mask.Play("start"); };
        if (step == "0") s.Mask2.Show();
        if (step == "1") s.Mask3.Fade(1, 1);
        if (step == "2") start(s.Mask);
        if (step == "3") start(s.Mask4);
        if (step == "5") { PlayerPlays(s, "Spin"); s.Mask5.Hide(); }
        if (step == "6") OpponentPlays(s, "Luigi Falling");
        if (step == "10") Post(s, Note_Belong_Self);
    }},
    {"Triggers Apparition", [](Stage& s, Value step, Value) {
        if (step == "0") { s.OtherObj.Fade(1, 1); s.OtherObj.ScaleTo(1.7f, 1); }
        // The growth from 1.7 to 3 and the dimming both take 7 seconds, so they end together. Step
        // "2" takes both back in half a second.
        if (step == "1") { s.Mask.Fade(0.5f, 7); s.OtherObj.ScaleTo(3, 7); OpponentPlays(s, "Green Eye Loop"); }
        if (step == "2") { s.Mask.Fade(0, 0.5f); s.OtherObj.ScaleTo(1.7f, 0.5f); }
        if (step == "5") s.OtherObj.ScaleTo(0, 0.5f);
    }},
    {"Triggers Dark Forest", [](Stage& s, Value step, Value) {
        if (step == "3") { s.Mask1["Rain"].Show(); s.Mask.ColorTo(kWhite, 0.3f).ThenFade(0, 0.3f); }
    }},
    {"BalckRain", [](Stage& s, Value, Value) {
        s.Mask.ColorTo(kBlack, 0.2f).ThenFade(0, 0.8f);
        // The rain is a child of Mask1. It rises to full in one second and then settles at 0.6, so
        // it goes on after the flash.
        s.Mask1["Rain"].Fade(1, 1).ThenFade(0.6f, 1);
    }},
    {"ChangeScene2", [](Stage& s, Value, Value) { s.Mask1.Hide(); s.Mask2.Show(); s.GfObj.Hide(); s.Mask.Fade(0, 0.5f); }},
    {"ChangeScene3", [](Stage& s, Value, Value) {
        s.GfObj.Show();
        // Mask2 is the scene that "ChangeScene2" put up, and the third singer was hidden there.
        // Everything is swapped before the mask begins to clear.
        s.Mask2.Hide();
        s.Mask3.Show();
        s.DressOpponent("Coronation_Peach_GLITCH");
        s.Mask.Fade(0, 0.5f);
    }},
};
// clang-format on
static_assert(std::size(kEvents) == 80);

}  // namespace

void BGManager2D::StoryEvents(std::string_view name, std::string_view value1, std::string_view value2) {
    // The name must match exactly, and the first matching row would win if a name stood twice. An
    // unknown name is passed over without a message, so a chart may hold events this stage lacks.
    const auto* event = std::ranges::find(kEvents, name, &Event::name);
    // The two values are only views of the caller's text. A row that starts a timer or a tween
    // must therefore copy what its callback needs, as "subtitules2" does by setting the text at
    // once.
    if (event != std::end(kEvents)) event->run(*this, {value1}, {value2});
}

Color BGManager2D::HexToColor(std::string_view hex) {
    // The length is tested as well, so that only the form with six digits passes: "#FF0076" has 7
    // characters. Anything else is logged and becomes white, so a bad code still leaves a readable
    // colour.
    if (const auto color = ParseColor(hex); color && hex.size() == 7) return *color;
    LogError("Invalid hex color format. Expected format: #RRGGBB");
    return kWhite;
}

}  // namespace stage

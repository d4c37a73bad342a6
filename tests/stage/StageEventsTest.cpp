/*
 * Fires stage events at a small made-up stage and checks the one change by which each can be told.
 * FixtureStage builds a tree of pieces, hands its root to a BGManager2D and puts the state of the
 * tree and the notices heard into a set of short strings, so an effect is a string that is absent
 * before the event and present after it. The tables pair an event with such a string and a delay,
 * and ExpectEffect plays a row while a Headless host moves time on. The timing tests run a whole
 * Duel instead and compare music positions. The host is made before the stage, which therefore
 * ends first.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "stage/duel/BGManager2D.h"
#include "stage/duel/BGcameraMove2D.h"
#include "stage/singers/DadFSM.h"
#include "stage/singers/PlayerFSM.h"
#include "support/Duel.h"

using namespace core;
using namespace engine;
using stage::BGManager2D;

namespace {

/// A stage manager over a stage that has every piece that an event names, or none, and what can be told of it in words.
class FixtureStage {
public:
    // The order matters: the song's id is set before songData is copied from CurSong, and the
    // pieces exist before NewEventShow receives the root. The listeners come last, so a notice
    // sent during NewEventShow is not recorded.
    FixtureStage(bool furnished, int songId) {
        CurSong().SongID = std::to_string(songId);
        manager.songData = CurSong();
        if (furnished) Furnish();
        manager.NewEventShow(root);
        // Covers the values from 0 to TutorialError, so an enumerator with a higher value would go
        // unheard and a row that expects it would fail.
        for (int value = 0; value <= static_cast<int>(GameSceneEvent::TutorialError); ++value) {
            const auto notice = static_cast<GameSceneEvent>(value);
            // The notice is captured by value because the loop variable is gone by the time a
            // listener runs. Both buses are heard for one value, and the text tells them apart: a
            // plain notice has no number after it.
            SceneBus::AddListener(notice, &manager, [=, this] { posts.insert(Posted(notice)); });
            SceneFloatBus::AddListener(notice, &manager,
                                       [=, this](float number) { posts.insert(Posted(notice, number)); });
        }
    }
    // The stage root was created under the manager's object, which is why that one object is
    // destroyed here and the root is not named.
    ~FixtureStage() { manager.Self().Destroy(); }

    // The listeners and the tables both get their text from these two functions, so the strings
    // agree whatever number an enumerator has.
    static std::string Posted(GameSceneEvent notice) { return fmt::format("posted {}", static_cast<int>(notice)); }
    // Three significant digits hide the rounding error of float arithmetic: 0.0999999 is written
    // as 0.1, and 0.015 stays 0.015.
    static std::string Posted(GameSceneEvent notice, float number) {
        return fmt::format("{} {:.3g}", Posted(notice), number);
    }

    // The notices pile up over the stage's life, while the pieces are described afresh at each
    // call. A fact about a piece therefore vanishes when it stops being true, but a notice once
    // heard stays.
    std::set<std::string> Facts() const {
        std::set<std::string> facts = posts;
        Describe(root, facts);
        return facts;
    }

    // Must stay above root, whose initializer uses the manager's object as parent; members are
    // initialized in the order of their declaration.
    BGManager2D& manager = Object::Create("manager").Add<BGManager2D>();
    Object& root = Object::Create("stage", &manager.Self());

private:
    // Makes a controller whose states are empty, with "rest" written first. The name given here is
    // the one that a "wears" fact reports, so a look can be recognized without any real animation
    // data.
    static std::shared_ptr<AnimatorController> Look(const std::string& name) {
        std::string states = R"("rest": {})";
        // An event can be seen to play a state here only if the state is in this list. A new row
        // with a "plays" effect may need its state added.
        for (const char* state :
             {"hey", "bwomp", "Enter", "Shoot", "goblin death", "boom", "start", "Spin", "dodge", "Green Eye Loop"})
            states += fmt::format(R"(, "{}": {{}})", state);
        return AnimatorController::Parse(Resources(), name, R"({"layers": [{"states": {)" + states + "}}]}");
    }

    void Furnish() {
        // A parent has to come before its children, because the parent is looked up by path when
        // the child is made: "Word" first, then "Word/box", then "Word/box/line".
        for (const std::string path : {"bg",
                                       "ot",
                                       "ot1",
                                       "bf",
                                       "gf",
                                       "Mask",
                                       "Mask1",
                                       "Mask2",
                                       "Mask3",
                                       "Mask4",
                                       "Mask5",
                                       "Mask1/Rain",
                                       "Word",
                                       "Word/box",
                                       "Word/box/line",
                                       "Word2",
                                       "Word2/box",
                                       "Word2/box/line2",
                                       "Canvas",
                                       "Canvas/space",
                                       "Canvas/anim",
                                       "Canvas/WTF",
                                       "Canvas/WTF/eject",
                                       "Toogus Sax",
                                       "bg3",
                                       "bg5",
                                       "jelq",
                                       "jor",
                                       "text1",
                                       "bgred",
                                       "goblin",
                                       "bsche"}) {
            // For "Word/box/line" the last slash is at 8, which gives the parent "Word/box" and
            // the name "line". For "bg" there is no slash: npos + 1 wraps round to 0, so the name
            // is the whole path and the parent is the root.
            const size_t slash = path.rfind('/');
            Object& piece =
                Object::Create(path.substr(slash + 1), slash == path.npos ? &root : &root.At(path.substr(0, slash)));
            // Names that start with "line" get a Text, so that lyrics can be read back, and the
            // others get a sprite. The cast gives both branches of the conditional the common type
            // Tinted.
            Tinted& tinted =
                piece.name.starts_with("line") ? static_cast<Tinted&>(piece.Add<Text>()) : piece.Add<SpriteRenderer>();
            // A dark grey that reads #404040 (0.25 * 255 is 63.75, rounded to 64). It differs from
            // the colours in the tables, so a change to black or white shows.
            tinted.color = Color(0.25f);
            // Every piece starts in the look "first", which no row expects, so a "wears" fact
            // proves that the look was changed.
            piece.Add<Animator>().SetController(Look("first"));
        }
        // The looks that can be swapped by name go to the first opponent alone; the second gets
        // just the backgrounds.
        auto &opponent = root.At("ot").Add<stage::DadFSM>(), &second = root.At("ot1").Add<stage::DadFSM>();
        for (const char* name :
             {"whitegreen", "impostor3", "black", "meangus", "Beta_Luigi", "Coronation_Peach_GLITCH"})
            opponent.OtherEnemysController[name] = Look(name);
        opponent.OtherGFController["stereo_taken"] = Look("stereo_taken");
        for (const char* name : {"first", "second", "third"}) {
            // One sprite is filed under its name and also by its place in both singers' lists:
            // "second" is at index 1. An event may pick it either way, and the fact "shows second"
            // is the same.
            const auto sprite = opponent.OtherEnemysBgGround[name] = std::make_shared<Sprite>();
            sprite->name = name;
            opponent.BgGround.push_back(sprite);
            second.BgGround.push_back(sprite);
        }
        auto& player = root.At("bf").Add<stage::PlayerFSM>();
        for (const char* name : {"whitebf", "BF_Defeat_Nomal"}) player.SelfController[name] = Look(name);
    }

    // Walks the tree depth first and adds facts for the parts that a piece has. A part that is
    // missing adds nothing, so a bare object such as the root still reports whether it is shown,
    // its x and its height.
    static void Describe(const Object& piece, std::set<std::string>& facts) {
        // Facts carry the piece's own name and not its path. Word/box and Word2/box therefore
        // share their facts, which is why the rows name pieces with a name of their own.
        const auto tell = [&](const std::string& fact) { facts.insert(piece.name + " " + fact); };
        tell(piece.IsActive() ? "shown" : "hidden");
        // The position is local, so moving a parent does not alter the x told of its children.
        tell(fmt::format("x {:.3g}", piece.LocalPosition().x));
        tell(fmt::format("height {:.3g}", piece.scale.y));
        if (const auto* tinted = piece.Get<Tinted>()) {
            // Rounds to whole bytes, so a float such as 0.384 gives 98, which is 62 in hex, as in
            // the #FF623B of a lyric line.
            const glm::ivec3 rgb(glm::round(tinted->color * 255.0f));
            tell(fmt::format("#{:02X}{:02X}{:02X}", rgb.r, rgb.g, rgb.b));
            // Two digits forgive a fade that has not quite ended: 0.699 reads as 0.7 and 0.996 as
            // 1.
            tell(fmt::format("alpha {:.2g}", tinted->color.a));
        }
        if (const auto* text = piece.Get<Text>()) tell("reads " + text->text);
        if (const auto* renderer = piece.Get<SpriteRenderer>()) {
            tell(fmt::format("order {}", renderer->order));
            if (renderer->sprite) tell("shows " + renderer->sprite->name);
        }
        if (const auto* animator = piece.Get<Animator>()) {
            // An animator may have lost its controller, which some records bring about on purpose;
            // that reads as "wears nothing".
            tell("wears " + (animator->Controller() ? animator->Controller()->name : "nothing"));
            tell("plays " + std::string(animator->StateName()));
        }
        if (const auto* machine = piece.Get<stage::Singer>()) tell(machine->IsEnabled() ? "sings" : "silent");
        for (const Object* child : piece.Children()) Describe(*child, facts);
    }

    std::set<std::string> posts;
};

struct Case {
    const char *name, *value1, *value2;
    /// The telling effect, which holds this many seconds later and did not before.
    double seconds;
    std::string effect;
    int songId = 1096;
};

std::vector<Case> NamedEventCases() {
    using enum GameSceneEvent;
    // Passes its arguments on, so a row with a number gets the two-part text and a row without one
    // gets the plain text.
    const auto posted = [](auto... notice) { return FixtureStage::Posted(notice...); };
    return {
        {"Change Character", "dad", "black", 0, "ot wears black"},
        {"Change Character", "0", "whitebf", 0, "bf wears whitebf"},
        {"Play Animation", "hey", "gf", 0, "gf plays hey"},
        {"Reactor Beep", "", "", 0, posted(ReactorBeep)},
        {"Add Camera Zoom", "0.015", "", 0, posted(Camera_Add, 0.015f)},
        {"Add Camera Zoom", "0.015", "", 0, posted(Camera_Add_null, 0.1f), 1164},
        {"Extra Cam Zoom", "0.03", "", 0, posted(Camera_Add, 0.06f)},
        {"Extra Cam Zoom", "0", "", 0, posted(Camera_Return)},
        {"Set Cam Zoom", "0.4", "2", 0.4, "Mask #000000"},
        {"Cam lock in Who", "in", "dad", 0, posted(Camera_MoveToIn, -2.5f)},
        {"Cam lock in Voting Time", "in", "closs", 0, posted(CameraThing, 70.0f)},
        {"Screen Shake", "", "", 0, posted(Shake)},
        {"HUD Fade", "0", "", 0, posted(HudFade, 1.0f)},
        {"HideUI", "0", "", 0, posted(HudFade, 0.0f)},
        {"Ocultar HUD", "2", "", 0, posted(HudFade, 1.0f)},
        {"Hide Hud", "1", "", 14, "gf alpha 0.1"},
        {"flash", "", "", 0.2, "Mask alpha 0.7"},
        {"Flash Camera", "", "", 0.5, "Mask #FFFFFF"},
        {"Flashes Camera", "2", "", 4, "Mask alpha 0"},
        {"Black flash", "1000", "", 0, posted(HudFade, 0.0f)},
        {"Light", "3", "", 0.1, "Mask1 #FFFFFF", 1171},
        {"Game Flash", "", "", 0.3, "Canvas alpha 1"},
        {"Image Flash", "anim", "2", 2, "anim alpha 1"},
        {"BlackMaskScene", "", "", 0.5, "Mask alpha 1"},
        {"Blammed Lights", "4", "", 1, "bg alpha 0"},
        {"Victory Darkness", "on", "", 0.2, "Mask alpha 1"},
        {"bye gf", "", "", 2, "gf x -14"},
        {"Lyrics", "la", "pico", 0, "line #FF623B"},
        {"Lyrics", "la", "12345", 0, "line #FFFFFF"},
        {"Second Lyric Line", "la la", "", 0, "line2 reads la la"},
        {"Clear Lyrics", "", "", 0, "Word hidden"},
        {"Fade Lyrics", "", "", 0, "Word2 hidden"},
        {"subtitules2", "la", "3", 3, "Word hidden"},
        {"Toogus Sax", "", "", 17, "Toogus Sax x 7"},
        {"Lights out", "", "", 0.3, "Mask #000000"},
        {"Lights on", "", "", 0, "ot wears impostor3"},
        {"Lights on Ending", "", "", 0.2, "ot plays bwomp"},
        {"scream danger", "", "", 0, posted(Note_Belong_Focusother, 20.0f)},
        {"unscream danger", "", "", 0, "bg order -3"},
        {"Opponent Two", "1", "", 0.1, "ot silent"},
        {"Both Opponents", "0", "", 0.1, "ot1 silent"},
        {"Double Kill Events", "airship", "", 0, "bg shows second"},
        {"Double Kill Events", "gonnakill", "", 0.2, "bf wears BF_Defeat_Nomal"},
        {"Defeat Fade", "", "", 0, "bg shown"},
        {"Defeat Retro", "1", "", 0, "ot wears black"},
        {"DefeatEnd", "", "", 0, posted(Camera_Deep, -15.0f)},
        {"pink toggle", "0", "", 0, "Canvas hidden"},
        {"pink Black", "", "", 0, "bg3 shown"},
        {"pink End", "", "", 0.3, "Mask1 alpha 0.7"},
        {"Finale Flashback Change", "doog", "", 0, "bg3 shows third"},
        {"Finale Drop", "0", "", 0.2, "stage x 1.5"},
        {"Finale End", "", "", 0, posted(Camera_Deep, -60.0f)},
        {"Lights Down O2", "", "", 0, "ot wears meangus"},
        {"WTF O2", "eject", "", 0, "eject shown"},
        {"WTF O2", "die", "", 0, "ot x -1.69"},
        {"WTFEND", "", "", 0, "WTF hidden"},
        {"Turbulence Ending", "", "", 1.3, "ot x 20"},
        {"Show Victory Guy", "jelqLeft", "show", 0, "jor x 1.5"},
        {"charles", "", "", 1.3, "ot x -1.5"},
        {"Ellie Drop", "", "", 0, "ot1 plays Enter"},
        {"Ellie Boom", "", "", 0, "Mask1 plays Enter"},
        {"Armed End", "", "", 3.5, "bf height 0"},
        {"Identity Crisis line", "", "", 0, "text1 shown"},
        {"Identity Crisis Events", "1", "", 0, "text1 hidden"},
        {"tuesdayblast", "", "", 0, posted(Camera_Deep, 15.0f)},
        {"Who Buzz", "2", "", 0, "Mask2 shown"},
        {"DodgeEvent", "1.5", "", 0, "space shown"},
        {"change_stage", "memory", "", 1, posted(Note_Belong_O)},
        {"bgremove", "", "", 0, "bg alpha 1"},
        {"roadend", "", "", 0.7, "Mask #000000"},
        {"hudblack", "", "", 0.5, "gf #000000"},
        {"hudwhile", "", "", 0.5, "bg #FFFFFF"},
        {"badapplelol", "", "", 0.5, "bf #000000"},
        {"Schut Gun", "", "goblin", 0, "goblin plays goblin death"},
        {"Stage Event", "ending", "", 0, "bsche hidden"},
        {"Cam Zoom Interval", "4", "", 0.5, "Mask2 alpha 1"},
        {"Triggers Alone", "6", "", 0, "ot wears Beta_Luigi"},
        {"Triggers Thalassophobia", "8", "", 0, "Mask shown"},
        {"Triggers oh", "3", "", 1, "Mask4 shown"},
        {"Triggers oh", "11", "", 3, "Mask1 alpha 0.5"},
        {"Triggers I Hate You", "5", "", 0, "bf plays Spin"},
        {"Triggers Apparition", "1", "", 7, "ot height 3"},
        {"Triggers Dark Forest", "3", "", 0, "Rain shown"},
        {"BalckRain", "", "", 2, "Rain alpha 0.6"},
        {"ChangeScene2", "", "", 0, "gf hidden"},
        {"ChangeScene3", "", "", 0, "ot wears Coronation_Peach_GLITCH"},
        {"badapplelolcc", "c", "", 5, "ot1 alpha 0.5"},
    };
}

/// Hides the piece first if its showing is the effect.
void ExpectEffect(host::Headless& host, FixtureStage& stage, const std::function<void()>& act, double seconds,
                  const std::string& effect) {
    // The pieces start out shown, so an effect like "Mask2 shown" would hold too early. For other
    // effects, such as "ot x 20", no name matches and nothing is hidden.
    for (const Tinted* piece : stage.root.AllInChildren<Tinted>())
        if (effect == piece->Self().name + " shown") piece->Self().SetActive(false);
    // A frame passes before the check, so an effect that the stage reaches by itself in that frame
    // is caught as already present.
    host.Step();
    // Without this a row could pass although its event did nothing.
    EXPECT_FALSE(stage.Facts().contains(effect));
    act();
    host.Wait(seconds);
    // A piece must be in the expected state at this very moment, whereas a notice counts whenever
    // it came, since notices are kept.
    EXPECT_TRUE(stage.Facts().contains(effect)) << effect;
}

TEST(NamedEvents, EachHasItsEffectOnAFullStageAndIsHarmlessOnAnEmptyOne) {
    // At 50 frames a second a step is 0.02 s, so a row with a delay of 0.1 has about five frames
    // for its effect.
    host::Headless host({.fps = 50});
    std::set<std::string> names;
    for (const Case& c : NamedEventCases()) {
        SCOPED_TRACE(c.name);
        names.insert(c.name);
        {
            // The braces end this stage before the empty one is made, so the two managers do not
            // hear the same events.
            FixtureStage full(true, c.songId);
            ExpectEffect(
                host, full, [&] { full.manager.StoryEvents(c.name, c.value1, c.value2); }, c.seconds, c.effect);
        }
        host.Step();
        {
            // Here the root has no children, so whatever piece an event looks for is absent.
            FixtureStage empty(false, c.songId);
            empty.manager.StoryEvents(c.name, c.value1, c.value2);
            // Waits a second longer than the effect takes, so that delayed steps of the event also
            // run against the missing pieces.
            EXPECT_NO_THROW(host.Wait(c.seconds + 1));
        }
        host.Step();
    }
    // Counts different names and not rows, so it guards against an event dropping out of the
    // table. It has to be raised when a row with a new name is added.
    EXPECT_EQ(names.size(), 80u);
}

TEST(NamedEvents, BadInputLeavesTheStageAsItWas) {
    host::Headless host;
    FixtureStage stage(true, 1096);
    host.Step();
    // Holds the notices as well as the pieces, so equality also means that nothing was posted. As
    // notices stay, one row that posts would make the rows after it fail too.
    const auto before = stage.Facts();
    // The rows mix an unknown event, numbers out of range or not finite, text where a number
    // belongs, and pieces, looks or states that do not exist.
    const char* const cases[][3] = {
        {"No Such Event", "1", "1"},        {"Flashes Camera", "-1", ""},
        {"Black flash", "nan", ""},         {"Light", "inf", ""},
        {"Set Cam Zoom", "1", "soon"},      {"Add Camera Zoom", "1e99", ""},
        {"Extra Cam Zoom", "x", ""},        {"Image Flash", "nothing", "1"},
        {"Image Flash", "../bf", "1"},      {"Image Flash", "", "1"},
        {"Change Character", "BF", "none"}, {"Change Character", "dad", "none"},
        {"Play Animation", "none", "gf"},   {"subtitules2", "la", "-3"},
    };
    for (const auto& [name, value1, value2] : cases) {
        stage.manager.StoryEvents(name, value1, value2);
        // Gives an effect that would start with a short delay the time to show itself.
        host.Wait(0.1);
        EXPECT_EQ(stage.Facts(), before) << name << ' ' << value1;
    }
}

TEST(NamedEvents, ASubtitleStaysForItsOwnTimeWhenItReplacesAnother) {
    host::Headless host;
    FixtureStage stage(true, 1096);
    stage.manager.StoryEvents("subtitules2", "la", "3");
    host.Wait(1);
    stage.manager.StoryEvents("subtitules2", "la la", "3");
    host.Wait(2.5);
    EXPECT_TRUE(stage.Facts().contains("Word shown"));
    host.Wait(0.6);
    EXPECT_TRUE(stage.Facts().contains("Word hidden"));
}

TEST(NumberedRecords, EachTypeHasItsEffect) {
    struct RecordCase {
        SongData record;
        double seconds;
        std::string effect;
        int songId = 1066;
    };
    // The first two rows send the same record and look at different singers: the unknown enemy
    // look leaves "ot" with nothing, and the player's look changes all the same. Fields not named
    // in a record keep their defaults.
    const RecordCase cases[] = {
        {{.eventtype = 1, .PlayerEnemy = "nobody", .PlayerBF = "whitebf"}, 0, "ot wears nothing"},
        {{.eventtype = 1, .PlayerEnemy = "nobody", .PlayerBF = "whitebf"}, 0, "bf wears whitebf"},
        {{.eventtype = 1, .PlayerEnemy = "black", .PlayerGF = "nogf"}, 0, "gf wears nothing"},
        {{.eventtype = 2}, 0.3, "Mask alpha 0.6"},
        {{.eventtype = 3, .PlayerEnemy = "black"}, 0, "ot x 1.07", 1076},
        {{.eventtype = 4}, 0, FixtureStage::Posted(GameSceneEvent::Shake)},
        {{.eventtype = 6, .assetsName = "third"}, 0, "bg shows third"},
        {{.eventtype = 7, .assetsName = "bg5"}, 0, "bg5 shown"},
        {{.eventtype = 8, .assetsName = "hey"}, 0, "bf plays hey"},
        {{.eventtype = 9, .assetsName = "hey"}, 0, "ot plays hey"},
        {{.eventtype = 10}, 0, FixtureStage::Posted(GameSceneEvent::Note_Belong_Other)},
        {{.eventtype = 11, .PlayerBF = "jor"}, 0, "jor shown"},
        {{.eventtype = 12, .assetsName = "CameraReturn"}, 0, FixtureStage::Posted(GameSceneEvent::Camera_Return_box)},
    };
    host::Headless host({.fps = 50});
    for (const RecordCase& c : cases) {
        {
            FixtureStage stage(true, c.songId);
            ExpectEffect(
                host, stage, [&] { stage.manager.RunRecord(c.record); }, c.seconds, c.effect);
        }
        host.Step();
    }
}

/// The music positions at which a song's events shook the camera: with a pause at 1 s and a death at 4 s.
std::vector<double> ShakeTimes(const std::string& songId, std::vector<SongData> events, std::string tag = {}) {
    // The lone entry at 60000 lies far beyond the 12000 at which play stops.
    Duel duel({Theirs(60000)}, {.songId = songId, .events = std::move(events), .tag = std::move(tag)});
    std::vector<double> times;
    // The position is read as the notice arrives, so the times are in music time, and seconds
    // spent in the pause do not add to them.
    SceneBus::AddListener(GameSceneEvent::Shake, &**SoundManager::instance,
                          [&] { times.push_back(SoundManager::MusicMs()); });
    duel.PlayTo(1000);
    // An event that ran by real time would come up to five seconds early in the music after this
    // wait.
    duel.game.Run("tap PauseGameBtn \n wait 5 \n tap ContinueGame");
    duel.PlayTo(4000);
    duel.DieAndRevive();
    duel.PlayTo(12000);
    return times;
}

// An event fires on a frame and not on its exact millisecond, hence the 25 ms either way.
auto Near(double ms) { return testing::DoubleNear(ms, 25); }

TEST(StageTiming, NamedEventsKeepToTheMusicThroughAPauseAndARevive) {
    const auto shake = [](float ms) { return SongData{.startTime = ms, .assetsName = "Screen Shake"}; };
    // One event falls before the pause, one between the pause and the death, and two after the
    // revive. For named events the start time is the music position itself.
    EXPECT_THAT(ShakeTimes("1144", {shake(500), shake(2000), shake(4300), shake(9000)}),
                testing::ElementsAre(Near(500), Near(2000), Near(4300), Near(9000)));
}

TEST(StageTiming, ANumberedRecordThatHasFiredIsNotReplayedByARevive) {
    // They count from the countdown's start, and after a revive from half a second before the music goes on.
    const auto shake = [](float ms) { return SongData{.startTime = ms, .eventtype = 4}; };
    // Before the death the records run 4000 ms ahead of the music, so 7000 fires at 3000. After
    // the revive they run 500 ahead, so 10000 fires at 9500. A replay of the first would add a
    // third time near 6500.
    EXPECT_THAT(ShakeTimes("1063", {shake(7000), shake(10000)}), testing::ElementsAre(Near(3000), Near(9500)));
    // That pack's records come back four seconds early.
    EXPECT_THAT(ShakeTimes("1063", {shake(7000), shake(10000)}, "garcello"),
                testing::ElementsAre(Near(3000), Near(5500)));
}

}  // namespace

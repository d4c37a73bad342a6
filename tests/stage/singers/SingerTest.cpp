/*
 * Checks which pose a singer's state machine gives its animator. Most tests build a lone singer on
 * a headless host from generated controllers, write the static request codes and note flags, step
 * frames and read the name of the current state. The last two play a chart through the whole game
 * instead. Codes and flags are static, so each test sets the ones it depends on before it steps.
 */
#include <gmock/gmock.h>

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "engine/store/Store.h"
#include "play/duel/GamePlayController2D.h"
#include "stage/singers/DadFSM.h"
#include "stage/singers/PlayerFSM.h"
#include "support/Duel.h"

namespace {

using namespace core;
using namespace engine;
using namespace stage;
using play::NoteObj2D;
using testing::ElementsAre;
using testing::Key;

// The first name becomes the default and the one looping state, so the list must not be empty. The
// others last one second. A second layer is a copy of the first, with the same state names.
std::shared_ptr<AnimatorController> ControllerOf(const std::string& name, std::vector<std::string> states,
                                                 int layers = 1) {
    // Doubled braces come out as single ones, and {0} puts the first name in twice. For A and B
    // the finished layer reads {"default": "A", "states": {"A": {"length": 1, "loop": true}, "B":
    // {"length": 1}}}.
    std::string layer =
        fmt::format(R"({{"default": "{0}", "states": {{"{0}": {{"length": 1, "loop": true}})", states[0]);
    for (size_t i = 1; i < states.size(); ++i) layer += fmt::format(R"(, "{}": {{"length": 1}})", states[i]);
    // Plain text that is not formatted, so both braces stay: one closes the states, the other the
    // layer.
    layer += "}}";
    return AnimatorController::Parse(Resources(), name,
                                     R"({"layers": [)" + layer + (layers == 2 ? "," + layer : "") + "]}");
}

class Singers : public testing::Test {
protected:
    // The animator has its controller before the machine joins it, and one frame runs before the
    // caller gets the machine. A second call adds another singer and points the fixture's animator
    // at that one.
    template <class Machine>
    Machine& Make(std::vector<std::string> states, int layers = 1) {
        Object& object = Object::Create("singer");
        animator = &object.Add<Animator>();
        animator->SetController(ControllerOf("look", std::move(states), layers));
        Machine& machine = object.Add<Machine>();
        host.Step();
        return machine;
    }

    // Needs an earlier Make, as the animator is null until then. The answer is read two frames
    // after the request.
    std::string_view PoseFor(int opponentCode, int layer = 0) {
        Dad_Anmition::Other_AnmiType = opponentCode;
        host.Step();
        host.Step();
        return animator->StateName(layer);
    }

    // Idle must stay in front, because the first name becomes the default state.
    const std::vector<std::string> kOpponent = {"Other_Idle", "Other_Left", "Other_Up", "Other_Start", "mudaaa"};
    host::Headless host;
    Animator* animator = nullptr;
};

TEST_F(Singers, TheOpponentFollowsItsRequestCode) {
    Make<DadFSM>(kOpponent);
    EXPECT_EQ(PoseFor(play::Left), "Other_Left");
    EXPECT_EQ(PoseFor(kKeepPose), "Other_Left");
    EXPECT_EQ(PoseFor(kOpponentStart), "Other_Start");
    // The start pose was generated one second long without a loop, so it has run out by now.
    host.Wait(1);
    EXPECT_EQ(animator->StateName(), "Other_Idle");

    // On this stage the same codes act differently: an idle request leaves the sung pose standing,
    // and after a show request even Left gives "mudaaa".
    Settings().Set(kStageSetting, std::string("scene1_gf"));
    PoseFor(play::Up);
    EXPECT_EQ(PoseFor(kOpponentIdle), "Other_Up");
    PoseFor(kOpponentShow);
    EXPECT_EQ(PoseFor(play::Left), "mudaaa");
}

TEST_F(Singers, AnAlternateNoteIsSungOnTheSecondLayerIfThereIsOne) {
    SaveData::Instance().Is3DMode = false;
    NoteObj2D::Is_Alt = true;
    Make<DadFSM>(kOpponent, 2);
    EXPECT_EQ(PoseFor(play::Up, 1), "Other_Up");
    Make<DadFSM>(kOpponent, 1);
    EXPECT_EQ(PoseFor(play::Up, 0), "Other_Up");
}

TEST_F(Singers, AMissShowsOnceAndAHitInTheSameFrameWins) {
    auto& lanes = Object::Create("lanes").Add<play::GamePlayController2D>();
    Make<PlayerFSM>({"BF_NOTE_Idle", "BF_NOTE_Left", "BF_NOTE_Down_Miss", "BF_NOTE_Miss"});
    for (const auto& [stage, pose] : {std::pair{"scene1_dad", "BF_NOTE_Down_Miss"}, {"scene8_bunzo", "BF_NOTE_Miss"}}) {
        Settings().Set(kStageSetting, std::string(stage));
        // Only the Down flag is raised, yet the second stage answers with the pose common to all
        // lanes. The machine has to clear the flag itself, or the miss would show again.
        NoteObj2D::IsMiss_Down = true;
        host.Wait(0.1);
        EXPECT_EQ(animator->StateName(), pose);
        EXPECT_FALSE(NoteObj2D::IsMiss_Down);
    }

    // This press is posted once and serves both checks below: it is passed over while the second
    // singer is on, and shows once the first is back.
    SceneBus::PostNotification(GameSceneEvent::Short_Note_Left_Btn, nullptr);
    lanes.SetSinger(true);
    host.Step();
    EXPECT_EQ(animator->StateName(), "BF_NOTE_Miss") << "the second singer's note";
    lanes.SetSinger(false);
    NoteObj2D::IsMiss_Down = true;
    host.Step();
    EXPECT_EQ(animator->StateName(), "BF_NOTE_Left");

    SceneBus::PostNotification(GameSceneEvent::Short_Note_Left_Btn_Up, nullptr);
    host.Wait(0.1);
    BF_Anmition::Self_AnmiType = kPlayerIdle;
    host.Step();
    EXPECT_EQ(animator->StateName(), "BF_NOTE_Left") << "between notes the code is not read";
}

TEST_F(Singers, ControllersAreKnownByTheirNamesLessTheSuffix) {
    DadFSM& machine = Make<DadFSM>(kOpponent);
    // The repeated name must give a single entry, and a name without an underscore is kept whole.
    // The song decides how much goes: "kettle_assets_sprite" becomes "kettle" for one and
    // "kettle_assets" for the other.
    for (const char* name : {"kettle_assets_sprite", "kettle_assets_sprite", "tiny"})
        machine.OtherEnemys.push_back(ControllerOf(name, {"Other_Idle"}));
    for (const auto& [song, shortName] : {std::pair{"1084", "kettle"}, {"1085", "kettle_assets"}}) {
        CurSong().SongID = song;
        // Enabling again rebuilds the map for the song just set. Keys from the previous round must
        // be gone, since exactly two are accepted.
        machine.SetEnabled(false);
        machine.SetEnabled(true);
        EXPECT_THAT(machine.OtherEnemysController, ElementsAre(Key(shortName), Key("tiny")));
    }
}

TEST(SingersOnStage, ANewerSongsIdleDanceRestartsWithEveryBar) {
    Duel duel({Yours(3000)}, {.songId = "1086"});
    const Animator& dance = Duel::Stage().Need<Animator>("bf");
    duel.Tap(3000);
    // Back in idle, it finds the bar line at 4.8 s; the next is at 7.2 s.
    duel.PlayTo(7100);
    EXPECT_EQ(dance.speed, 0);
    duel.PlayTo(7300);
    // Normalized time multiplied by length gives the seconds danced: 7.3 - 7.2 = 0.1, with slack
    // for whole frames.
    EXPECT_NEAR(dance.NormalizedTime() * dance.StateLength(), 0.1, 0.04);
}

TEST(SingersOnStage, TwoOpponentsTakeTurnsWithoutLosingANote) {
    play::NoteData second = Theirs(3500, play::Up);
    second.Note_Altanmi = true;
    Duel duel({Theirs(3000, play::Left), second, Theirs(4000, play::Down)}, {.songId = "1169"});
    // The second opponent borrows the first one's controller, so both report the same state names.
    // The note marked Note_Altanmi is the one it should sing.
    Object& other = Object::Create("ot1", &Duel::Stage());
    const Animator& first = Duel::Stage().Need<Animator>("ot");
    other.Add<Animator>().SetController(first.Controller());
    other.Add<DadFSM1>();
    const auto posesAt = [&](double ms) {
        duel.PlayTo(ms);
        return fmt::format("{} {}", first.StateName(), other.Need<Animator>().StateName());
    };
    EXPECT_EQ(posesAt(3050), "Other_Left Other_Idle");
    EXPECT_EQ(posesAt(3550), "Other_Idle Other_Up");
    EXPECT_EQ(posesAt(4050), "Other_Down Other_Idle");
}

}  // namespace

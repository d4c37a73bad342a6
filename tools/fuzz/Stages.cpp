// The targets that put what an archive holds on the stage.
#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "fuzz/Target.h"
#include "hud/Restart.h"
#include "play/chart/JsonSong.h"
#include "playtest/Player.h"

namespace fuzz {

using namespace core;
using namespace engine;

namespace {

/// A stage archive's files by name, with one of every component that a stage may use.
constexpr const char* kFiles = R"({
  "stage.json": {"Animator": {"controller": "sway", "speed": 1}, "children": [
    {"name": "ot", "include": "Prefab/Duel/Singer", "Animator": {"controller": "look"},
     "DadFSM": {"OtherEnemys": ["look"], "GFcontro": ["look"], "BgGround": ["a", "b"]}},
    {"name": "ot1", "include": "piece", "set": {"Rain": {"active": false}}, "DadFSM1": {}},
    {"name": "bf", "include": "piece", "PlayerFSM": {"SelfContro": ["look", "look"]}},
    {"name": "gf", "include": "piece"}, {"name": "Mask", "include": "piece"}, {"name": "Mask1", "include": "piece"},
    {"name": "bg", "position": [0, 1, 2], "scale": 2, "SpriteRenderer": {"size": [2, 2], "material": "tiles"},
     "BgMove": {"material": "tiles", "speed": 1, "obj": "../gf"}, "OnlineIcon": {"OtIcon": ["a", "b"], "BfIcon": ["a"]}},
    {"name": "Ball", "rotation": [10, 0, 0], "MeshRenderer": {"mesh": "ball", "material": "tiles"}, "Light": {},
     "Trail": {"time": 0.3, "width": 1}, "AudioSource": {}, "BgMaskArray2D": {"bgmask": ["a", "a", "b", "b"]},
     "ParticleSystem": {"burst": 3, "rate": 9, "duration": 1, "loop": true, "prewarm": true, "max": 9, "drag": 1,
                        "lifetime": [1, 2], "speed": [1, 2], "stretch": 1, "colors": ["#FF0000"], "fadeIn": 0.1}},
    {"name": "Canvas", "Canvas": {"depth": 20}, "CanvasGroup": {"alpha": 1}, "children": [
      {"name": "space", "active": false, "Animator": {"controller": "look"}, "dodge": {"bfobj": "/bf", "otobj": "/ot"},
       "rect": {"anchor": "fill", "margins": [1, 1, 1, 1]}, "PointerArea": {"onDown": "OnClickBtn"}},
      {"name": "anim", "rect": {"size": [300, 200], "pivot": [0, 0]}, "Mask": {}, "Button": {},
       "Image": {"sprite": "a", "fill": "Radial", "fillAmount": 0.4}, "children": [
        {"rect": {"size": [200, 90]}, "Image": {"sprite": "b", "borderScale": 1, "preserveAspect": false},
         "Text": {"text": "La la\nla", "size": 40, "wrap": true, "shrinkToFit": true, "outline": 3}}]}]},
    {"name": "Word", "children": [{"children": [{"Text": {"text": "la"}}]}]}]},
  "piece.json": {"SpriteRenderer": {"sprite": "a", "order": 1}, "Animator": {"controller": "look"},
                 "children": [{"name": "Rain", "SpriteRenderer": {"sprite": "b", "billboard": true}}]},
  "look.anim.json": {"layers": [{"default": "Other_Idle", "weight": 1, "states": {
    "Other_Idle": {"length": 0.3, "loop": true, "frames": ["a", "b"]}, "dodge": {"length": 0.1, "next": "Other_Idle"}}}]},
  "sway.anim.json": {"layers": [{"default": "a", "states": {"a": {"length": 0.2, "next": "a", "tracks": {
    "gf:active": [[0, false], [0.1, true]], "Ball:position.x": [[0, 0], [0.2, 1, "OutBack"]], ":scale": [[0, [1, 1]]],
    "bg:color": [[0, "#FFFFFF"]], "Canvas:alpha": [[0, 1]], "Canvas/anim:fill": [[0, 0.5]]}}}}]},
  "tiles.material.json": {"texture": "a", "tiling": [2, 2], "textureOffset": [0, 0], "glow": 0.5},
  "ball.mesh.json": {"outline": 0.1, "segments": 4, "parts": [
    {"shape": "box", "size": [1, 2, 1], "radius": 0.2, "mirror": true, "repeat": {"count": 2, "step": [1, 0, 0]}},
    {"shape": "extrude", "points": [[0, 0], [1, 0], [1, 1]], "scale": 1}, {"shape": "torus", "arc": 90, "size": 2}]},
  "sprites.json": {"sheets": {"ab": ["a", "b"]}, "sprites": {
    "a": {"page": "page.png", "rect": [0, 0, 8, 8], "size": [100, 100], "trim": [9, 9, 50, 50], "pivot": [0.5, 0]},
    "b": {"page": "page.png", "rect": [8, 8, 8, 8], "size": [100, 100], "border": [9, 9, 9, 9]}}}})";

// Turns an object of file names and contents into the entries of an archive, with each content
// written out as JSON text. The picture goes in first, so an input that has a "page.png" of its
// own replaces it.
std::map<std::string, std::string> Entries(const Json& files) {
    // Encoded once for all inputs. Its 16 by 16 pixels just hold the two sprites of kFiles, which
    // take 8 by 8 each at (0, 0) and (8, 8).
    static const std::string page = EncodePng({16, 16}, std::vector<unsigned char>(16 * 16 * 4, 200));
    std::map<std::string, std::string> entries = {{"page.png", page}};
    for (const auto& file : files.items()) entries[file.key()] = file.value().dump();
    return entries;
}

/// The real game, which comes back to its home screen between two inputs.
playtest::Player& Game() {
    static playtest::Player game({.fps = 10, .size = {72, 128}, .now = ToUtc(kSaveEpoch)});
    // No time has passed only in a new game, so the settings and the first way home are done once.
    // Later inputs rely on the "home" at the end of RunSong.
    if (game.host.Elapsed() == 0) {
        for (const char* key : {"isAcceptProctol", "IsRemoveAd", "isRate"}) game.Set(key, "1");
        game.Run("bot perfect \n home");
    }
    return game;
}

// Packs the input as an archive, puts its stage into a world of its own, runs a few frames and
// draws one. An Error outside the drawing is a refusal and ends quietly; one from the drawing is
// turned into a finding.
void RunStage(const std::string& input) try {
    static host::Headless host({.fps = 10, .size = {72, 128}});
    const auto file = App().settings.dataFolder / "archive";
    WriteZip(file, Entries(ParseJson("files", input)));
    const auto archive = Assets::OpenArchive(file, App().resources);

    // Parent of the stage and owner of the camera, so that destroying it removes both before the
    // next input uses the same host.
    Object& holder = Object::Create("holder");
    holder.Add<Camera>().orthographic = true;
    // If the stage is refused, the sheet is not looked for, but the frames and the drawing below
    // still run with what the holder has by then.
    MayRefuse([&] {
        archive->Load<Prefab>("stage")->Instantiate(&holder).SetLocalPosition({0, 0, 5});
        archive->Find<SpriteSheet>("ab");
    });
    // A hook of a faulty stage may fail, which is logged; drawing is no hook and may not.
    for (int frame = 0; frame < 4; ++frame) MayRefuse([&] { host.Step(); });
    try {
        host.Render();
    } catch (const Error& error) {
        // Rethrown as a std::logic_error, because the catch at the end of the function would take
        // an Error for a refusal.
        Require(false, error.what());
    }
    holder.Destroy();
    host.Step();
} catch (const Error&) {
}

Texts StageSeeds() { return {kFiles}; }

/// Eight seconds of silence, as a WAV file.
std::string Silence() {
    using namespace std::string_literals;
    // The header states the length of the 64000 bytes that follow, so the two have to change
    // together. The s suffix keeps its zero bytes. Silence in unsigned eight-bit sound is the
    // middle value 0x80, not 0.
    return "RIFF\x24\xFA\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\0\xFA\0\0"s +
           std::string(64000, '\x80');
}

/// A downloaded song, played by the bot: {"id", "is3D", "chart", "events"}. Nothing in it may fail a hook.
void RunSong(const std::string& input) {
    // First of all, since the song lists used below belong to the running game.
    playtest::Player& game = Game();
    Json given;
    // If the text is no JSON, given stays null and the next line returns.
    MayRefuse([&] { given = ParseJson("song", input); });
    // The order matters: looking up a key by name throws on an array or a number, so the object
    // test comes first. A missing "id" is added as null, which is no number.
    if (!given.is_object() || !given["id"].is_number()) return;
    // A missing "is3D", or one that is anything but true, means the 2D list.
    const auto& listed = given["is3D"] == true ? *DataManager::SongList : *DataManager::Song2DList;
    const auto found = std::ranges::find_if(listed, [&](const SongPtr& song) { return given["id"] == song->Id(); });
    // An unknown id or a built-in song ends the run before any shared state or file has been
    // touched.
    if (found == listed.end() || (*found)->IsBuiltIn()) return;
    const SongData& song = **found;

    SaveData::Instance().Is3DMode = given["is3D"] == true;
    GameManager::Instance().curSong = *found;
    auto stage = Entries(Json::parse(kFiles));
    // The stage is stored a second time under the name made of the song's scene and opponent, as
    // in "Scene_Player2.json". The other entries keep their names, because the stage refers to
    // them.
    stage[song.SongScene + "_" + song.Player2 + ".json"] = stage["stage.json"];
    WriteZip(DataManager::StageFile(song), stage);
    std::map<std::string, std::string> music = {{"Inst.ogg", Silence()}, {"Voices.ogg", Silence()}};
    // A missing "chart" comes out as the text null, so the game meets that case too.
    music[song.SongName + "-easy"] = given["chart"].dump();
    // Asked with contains, because looking the key up would add it. Without events the archive has
    // no such entry at all.
    if (given.contains("events")) music["events"] = given["events"].dump();
    WriteZip(DataManager::MusicFile(song), music);
    // Emptied along with the event data below, so that what was kept from an earlier input cannot
    // stand in for the files just written.
    DataManager::SongMainDic().clear();
    play::JsonSong::instance->eventdatadic().clear();

    // Neither this nor the script after it is in a MayRefuse, so an Error thrown from here on is a
    // finding.
    hud::PlayCurrentSong();
    // Nine seconds outlast the eight of silence, so the song can reach its end before the game
    // goes home for the next input.
    game.Run("wait 9 \n home");
}

Texts SongSeeds() {
    const Json chart = Json::parse(R"({"song": {"song": "a", "bpm": 120, "speed": 1, "notes": [
        {"mustHitSection": false, "gfSection": false, "sectionNotes": [[500, 0, 0], [900, 1, 400, "Alt Animation"]]},
        {"mustHitSection": true, "gfSection": true,
         "sectionNotes": [[1500, 2, 0, "GoldNote"], [2000, 3, 600], [2800, 1, 0, "ShadowNote"], [3000, -1, "flash", "", ""]]}]}})");
    Texts seeds;
    // Adds two seeds for an id, one for each list. RunSong returns early for the one whose list
    // lacks the id.
    const auto add = [&](int id, const Json& events) {
        for (const bool is3D : {true, false})
            seeds.push_back(Json{{"id", id}, {"is3D", is3D}, {"chart", chart}, {"events", events}}.dump());
    };
    // The chart is passed as the events too, so the event reader gets a document of the chart's
    // form.
    for (const int id : {1019, 1029, 1034, 1039, 1055, 1126, 1169, 1174, 1192}) add(id, chart);

    // Twelve records, one for each type, that start 400 apart and grow longer: type 1 runs from
    // 400 to 500, type 12 from 4800 to 6000.
    Json records;
    for (int type = 1; type <= 12; ++type)
        records.push_back({{"startTime", 400 * type},
                           {"endTime", 500 * type},
                           {"eventType", type},
                           {"playerEnemy", "look"},
                           {"playerBF", "look"},
                           {"assetsName", "dark"}});
    for (const int id : {1033, 1063, 1079}) add(id, records);

    // In the table of events, a name is followed by the values that it knows.
    constexpr size_t kEventsToASeed = 80;
    const Texts texts = QuotedTexts({"stage/duel/StoryEvents.cpp"});
    Json groups;
    // A window of three texts moves on by one, so a text is tried as a name without knowing which
    // ones are names. A, B, C, D give A with B and C, then B with C and D. Fewer than three texts
    // give no seed.
    for (size_t at = 0; at + 2 < texts.size(); ++at) {
        // The time follows from the number of groups so far: 0, 50 and so on up to 3950 for the
        // eightieth, then from 0 again in the next seed. The inner lists need their three items,
        // since nlohmann turns a list made only of pairs that start with a string into an object.
        groups.push_back({50 * groups.size(), {{texts[at], texts[at + 1], texts[at + 2]}, {texts[at], "1", "1"}}});
        // Hands over a full seed, or what is left at the last window, where at + 3 equals the
        // size. The exchange leaves groups null, which has size 0.
        if (groups.size() == kEventsToASeed || at + 3 == texts.size())
            add(1096, {{"song", {{"events", std::exchange(groups, {})}}}});
    }
    return seeds;
}

}  // namespace

const Target kStage{RunStage, StageSeeds, {"engine/render", "engine/ui", "engine/anim", "engine/scene/Prefab.cpp"}};
// The words come from the code that reads charts and runs the stages, so mutated songs can hit
// names that it compares with.
const Target kSong{RunSong, SongSeeds, {"play/chart", "stage/duel", "stage/runner"}};

}  // namespace fuzz

// Plays the 3D mode as a person does: by watching the blocks and dragging the runner.

#include <algorithm>

#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "play/runner/NoteEntrance.h"
#include "play/runner/NoteObj.h"
#include "play/runner/TouchControl.h"
#include "playtest/Areas.h"
#include "playtest/Player.h"

namespace playtest {

using namespace core;
using namespace engine;
using play::NoteEntrance;
using play::NoteObj;

namespace {

/// The depths, from the runner, between which a block in its lane touches it.
constexpr float kFirstTouch = 7, kLastTouch = -5;
/// Where a block is at its time.
constexpr float kButtonDepth = 4;
/// Between the middle lanes, where nothing touches it.
constexpr float kOutOfTheWay = 0;
/// How near, in seconds, a grey block has to be for the bot to keep out of its lane.
constexpr float kWariness = 0.08f;

struct Block {
    const NoteObj* note;
    float x, depth;
};

/// The blocks that can still touch the runner, nearest first.
void Look(const Object& runner, std::vector<Block>& blocks) {
    blocks.clear();
    for (Object* block : (*NoteEntrance::NoteList)[0]->Parent()->Children()) {
        if (!block->IsActive()) continue;
        const Vec3 position = block->WorldPosition();
        const float depth = position.z - runner.WorldPosition().z;
        if (depth >= kLastTouch) blocks.push_back({&block->Need<NoteObj>("arrow_note"), position.x, depth});
    }
    std::ranges::sort(blocks, {}, &Block::depth);
}

float Aim(const Player::Bot& bot, const std::vector<Block>& blocks, float x) {
    const auto first = [&](auto test) {
        const auto found = std::ranges::find_if(blocks, test);
        return found == blocks.end() ? nullptr : &*found;
    };
    if (bot.kind == Player::Bot::Kind::Crash) {
        const Block* grey = first([](const Block& block) { return !block.note->Note_Who; });
        return grey ? grey->x : x;
    }

    const float speed = GameConfig::ConfigSpeed;
    const Block* next = first([](const Block& block) { return block.note->AwaitsHit(); });
    const Block* held = first([](const Block& block) { return block.note->IsTrigger; });
    if (next && (!held || next->depth <= kFirstTouch)) {
        // Being late means staying out of the lane until the block is that far past its button.
        const bool waiting = bot.lateMs > 0 && next->depth > kButtonDepth - bot.lateMs / 1000 * speed;
        x = waiting ? kOutOfTheWay : next->x;
    }
    const Block* inLane = first([x](const Block& block) { return std::abs(block.x - x) < 1; });
    const bool threatened = inLane && !inLane->note->Note_Who && inLane->depth < kFirstTouch + kWariness * speed;
    return threatened ? kOutOfTheWay : x;
}

class RunnerBot {
public:
    explicit RunnerBot(Player& player) : player(player) {}

    void operator()() {
        const GameManager& game = GameManager::Instance();
        if (player.bot.kind == Player::Bot::Kind::Idle || !game.playerObj) return;
        if (!GameConfig::LoginNote || !GameManager::IsPlay || game.isDead || NoteEntrance::NoteList->empty()) {
            player.Lift();
            return;
        }
        const float x = game.playerObj->WorldPosition().x;
        Look(*game.playerObj, blocks);
        const float aim = Aim(player.bot, blocks, x);
        if (std::abs(aim - x) < 0.01f) return;
        // The finger goes down where the road's middle is the screen's, so that no drag leaves the screen.
        if (!player.IsPressing()) player.Press(FingerFor(x));
        player.MoveTo(FingerFor(aim));
    }

private:
    static Vec2 FingerFor(float x) {
        return ScreenSize() * Vec2(0.5f, 0.3f) + Vec2(x / play::TouchControl::UnitsPerPixel(), 0);
    }

    Player& player;
    std::vector<Block> blocks;
};

}  // namespace

void AddRunnerBot(Player& player) { player.AddBot(RunnerBot(player)); }

}  // namespace playtest

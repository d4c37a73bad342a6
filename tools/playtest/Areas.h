#pragma once

namespace playtest {

class Player;

// Each adds the commands, names and bots of one area.
void AddTouchWords(Player& player);
void AddDuelBot(Player& player);
void AddMonkey(Player& player);
void AddAdWords(Player& player);
void AddSongWords(Player& player);
void AddRunnerBot(Player& player);
void AddHudWords(Player& player);
void AddAnalyticsWords(Player& player);
void AddMenuWords(Player& player);
void AddSkinWords(Player& player);

}  // namespace playtest

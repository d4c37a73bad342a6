/*
 * Hands a visitor the name of each stored field and a reference to it, so that importing an old
 * file, reading the store and writing it share one list. EachField covers the save's plain fields
 * and, in its overloads, the records inside the maps. EachMap hands over the whole maps, whose
 * entries the visitor then walks with EachField.
 */
#pragma once

#include "core/SaveData.h"

// Each saved record's fields, visited under the names that both the store and an older release's file know them by.
namespace core {

// The names are storage keys, so renaming one cuts off the values already saved under it. Dates
// are not visited, because the callers convert them on their own.
void EachField(SaveData& save, auto visit) {
    visit("coin", save.coin);
    visit("Sensitivity", save.Sensitivity);
    visit("musicSwitch", save.musicSwitch);
    visit("soundSwitch", save.soundSwitch);
    visit("vibrateValue", save.vibrateValue);
    visit("caliBrateValue", save.caliBrateValue);
    visit("IsRemoveAd", save.IsRemoveAd);
    visit("IsUnlimited", save.IsUnlimited);
    visit("skinId", save.skinId);
    visit("isAcceptProctol", save.isAcceptProctol);
    visit("isAcceptProctolForAd", save.isAcceptProctolForAd);
    visit("isRate", save.isRate);
}

void EachField(SkinInfo& skin, auto visit) {
    visit("drawTimes", skin.drawTimes);
    visit("isUnlock", skin.isUnlock);
}

void EachField(SongInfo& song, auto visit) {
    visit("isPlay", song.isPlay);
    visit("isUnlock", song.isUnlock);
    visit("isTrial", song.isTrial);
    visit("star_easy", song.star_easy);
    visit("star_normal", song.star_normal);
    visit("star_hard", song.star_hard);
    visit("star_easy_2D", song.star_easy_2D);
    visit("star_normal_2D", song.star_normal_2D);
    visit("star_hard_2D", song.star_hard_2D);
}

void EachField(SongDiff& choice, auto visit) { visit("DiffValu", choice.DiffValu); }

// Visits one mode at a time, since saving writes only the current mode while loading calls this
// for both.
void EachListPosition(SaveData& save, bool is3DMode, auto visit) {
    if (is3DMode) {
        visit("MainScrollcontentY", save.MainScrollcontentY);
        visit("MainTypeid", save.MainTypeid);
    } else {
        visit("MainScrollcontentY_2D", save.MainScrollcontentY_2D);
        visit("MainTypeid_2D", save.MainTypeid_2D);
    }
}

// The visitor must be generic, as the maps differ in their key and value types.
void EachMap(SaveData& save, auto visit) {
    visit("skinDic", save.skinDic);
    visit("songInfo", save.songInfo);
    visit("songDiff", save.songDiff);
}

}  // namespace core

#pragma once

#include "core/SongData.h"
#include "engine/scene/Binder.h"

namespace play {

/// Turns a chart into its tempo, sections and finished note table, by the rules that the song's id, pack and
/// difficulty and the mode call for. Throws when the chart cannot be read.
core::SongData ReadChart(const engine::Json& document, const core::SongData& song, bool is3DMode);

/// Whether the song's charts may hold stage events among their notes.
bool HasInlineEvents(const core::SongData& song, bool is3DMode);

}  // namespace play

#pragma once

#include "core/SongData.h"
#include "engine/scene/Binder.h"

/// The formats of a song's stage events. Each reader throws when its source is malformed.
namespace play {

using StageEventList = std::vector<core::SongData>;

/// A list of numbered records.
StageEventList EventJson(const engine::Json& document, const core::SongData& song);
/// Story notes in sections, or else named events, each group of which adds a section to `sections`.
StageEventList StoryEventJson(const engine::Json& document, std::vector<BPMData>& sections);
/// The named events of a chart.
StageEventList JsonDataEventJson(const engine::Json& chart);
/// The named events of a file of their own, which is laid out like a chart.
inline StageEventList NewTagEventJson(const engine::Json& document) { return JsonDataEventJson(document); }
/// The events that stand among a chart's notes.
StageEventList InlineEvents(const engine::Json& chart);

}  // namespace play

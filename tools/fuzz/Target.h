#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace fuzz {

using Texts = std::vector<std::string>;

/// One kind of input that comes from outside the game.
struct Target {
    /// Throws nothing for an input that the game refuses in good order; whatever else goes wrong is a finding.
    void (*run)(const std::string& input);
    Texts (*seeds)();
    /// For JSON input: the files and folders under src/ whose quoted texts are worth trying as keys and values.
    std::vector<const char*> vocabulary = {};
};

extern const Target kChart, kSave, kDate, kAnswer, kArchive, kPromotion, kGif, kStage, kSong;

/// Runs a call that is allowed to refuse its input.
void MayRefuse(auto call) try { call(); } catch (const engine::Error&) {
}

inline void Require(bool holds, std::string_view promise) {
    if (!holds) throw std::logic_error(fmt::format("broken: {}", promise));
}

std::string Read(const std::filesystem::path& file);
void Write(const std::filesystem::path& file, std::string_view bytes);
void WriteZip(const std::filesystem::path& file, const std::map<std::string, std::string>& entries);
/// The texts in double quotes in these files and folders under src/, in the order in which they stand.
Texts QuotedTexts(const std::vector<const char*>& sources);

/// Changes a few values of a JSON text, keeping it JSON, which changed bytes seldom do. Empty if it is none.
std::string MutateJson(std::string_view text, const Texts& words, unsigned seed);

}  // namespace fuzz

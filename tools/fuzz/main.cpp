// fuzz TARGET FOLDER [libFuzzer's options] fuzzes a target, with its seeds put into that corpus folder first;
// fuzz TARGET FILE... runs it on findings. Without arguments it lists the targets.
#include <zip.h>

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "app/Game.h"
#include "engine/assets/Assets.h"
#include "fuzz/Target.h"

namespace fs = std::filesystem;
using namespace fuzz;

namespace {

const std::map<std::string_view, const Target*> kTargets = {
    {"answer", &kAnswer},       {"archive", &kArchive}, {"chart", &kChart}, {"date", &kDate},   {"gif", &kGif},
    {"promotion", &kPromotion}, {"save", &kSave},       {"song", &kSong},   {"stage", &kStage},
};

// Both are set once in LLVMFuzzerInitialize, which libFuzzer calls before the mutator and the
// first input, and only read after that.
const Target* target;
Texts words;

}  // namespace

// Reads at most 64 MiB, as 64 << 20 is 67108864 bytes.
std::string fuzz::Read(const fs::path& file) { return engine::ReadFile(file, 64 << 20); }

void fuzz::Write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void fuzz::WriteZip(const fs::path& file, const std::map<std::string, std::string>& entries) {
    fs::create_directories(file.parent_path());
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The last 0 of zip_source_buffer leaves the bytes with the caller. They are read only in
        // zip_close, so entries must stay alive and unchanged until then.
        const auto index = zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, 1);
    }
    zip_close(zip);
}

Texts fuzz::QuotedTexts(const std::vector<const char*>& sources) {
    Texts texts;
    const auto collect = [&](const fs::path& file) {
        std::istringstream code(Read(file));
        // Skips to the next quote and puts it back, because std::quoted needs the opening quote to
        // take the text up to the closing one and resolve escapes. The length limit and the .h
        // test drop long texts and included headers.
        for (std::string text; code.ignore(code.view().size(), '"').good() && code.unget() >> std::quoted(text);)
            if (text.size() < 40 && !text.ends_with(".h")) texts.push_back(text);
    };
    for (const char* source : sources) {
        const fs::path path = fs::path(ZAV_SOURCES) / source;
        if (!is_directory(path))
            collect(path);
        else
            for (const auto& file : fs::directory_iterator(path)) collect(file);
    }
    return texts;
}

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (*argc < 3 || !kTargets.contains((*argv)[1])) {
        for (const auto& entry : kTargets) fmt::print("{}\n", entry.first);
        // Status 0 without arguments, when the list was asked for, and 1 for an unknown target or
        // a missing folder or file.
        std::exit(*argc > 1);
    }
    target = kTargets.at((*argv)[1]);
    (*argv)[1] = (*argv)[0];
    // Removes the target's name, which libFuzzer would take for a corpus: "fuzz gif folder"
    // becomes "fuzz folder", with the program's name moved up one place.
    ++*argv, --*argc;

    app::RegisterComponents();
    words = QuotedTexts(target->vocabulary);
    // Only a folder gets the seeds, as seed1, seed2 and so on, and a new start overwrites them.
    // Files named instead are just run.
    if (const fs::path corpus = (*argv)[1]; is_directory(corpus))
        for (int number = 0; const std::string& seed : target->seeds())
            Write(corpus / fmt::format("seed{}", ++number), seed);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    // Even with a vocabulary, one seed in eight changes raw bytes, so broken JSON is tried as
    // well.
    const bool keepsJson = !words.empty() && seed % 8 != 0;
    const std::string json = keepsJson ? MutateJson({reinterpret_cast<char*>(data), size}, words, seed) : "";
    // Also the way for text that is no JSON, and for a result too long for the buffer, since
    // cutting it would break the JSON.
    if (json.empty() || json.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    return json.copy(reinterpret_cast<char*>(data), maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) try {
    target->run({data, data + size});
    return 0;
} catch (const std::exception& error) {
    // Standard error may be closed, to keep the game's log out of the way.
    std::cout << error.what() << std::endl;
    // libFuzzer takes the abort for a crash and saves the input that led to it.
    std::abort();
}

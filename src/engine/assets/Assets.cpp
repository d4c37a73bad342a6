/*
 * Serves files from a folder or a zip archive and caches the assets made from them. A folder is
 * read from disk on each call, while an archive is unpacked whole by its constructor and then
 * answers from memory. Find looks in the source's own cache, runs the loader on a first request,
 * and turns to the fallback when the result is null.
 */
#include "engine/assets/Assets.h"

#include <zip.h>

#include <algorithm>
#include <fstream>

#include "engine/Application.h"
#include "engine/Log.h"

namespace engine {

namespace {

// Several times what the largest song needs, and far less than would trouble a phone.
constexpr size_t kMaxFileBytes = 64 << 20;
// Bounds both the archive file itself and the sum of its unpacked entries.
constexpr size_t kMaxArchiveBytes = 192 << 20;
constexpr zip_int64_t kMaxEntries = 8192;

class Folder : public Assets {
public:
    explicit Folder(std::filesystem::path root) : Assets(true, nullptr), root(std::move(root)) {}

    bool Has(const std::string& file) const override {
        // With an error code the check does not throw, and a failure counts as a missing file.
        std::error_code ignored;
        return StaysInFolder(file) && std::filesystem::is_regular_file(root / file, ignored);
    }
    std::string Read(const std::string& file) const override {
        // Has also turns away paths that would leave the folder, so they are reported as missing.
        if (!Has(file)) throw Error("{}: no such file in {}", file, root.string());
        return ReadFile(root / file, kMaxFileBytes);
    }

private:
    std::filesystem::path root;
};

class Archive : public Assets {
public:
    Archive(const std::filesystem::path& file, std::shared_ptr<Assets> fallback)
        : Assets(false, std::move(fallback)), name(file.string()) {
        std::error_code missing;
        // On failure file_size returns the largest value, which would pass for too large;
        // `missing` lets zip_open report the real reason instead.
        if (std::filesystem::file_size(file, missing) > kMaxArchiveBytes && !missing) Refuse("too large");
        int code = 0;
        // zip_discard closes the archive without writing, also when Refuse throws further down.
        const std::unique_ptr<zip_t, decltype(&zip_discard)> zip(zip_open(file.c_str(), ZIP_RDONLY, &code),
                                                                 zip_discard);
        if (!zip) Refuse(Describe(code));
        const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
        if (count > kMaxEntries) Refuse("too many entries");
        for (zip_int64_t index = 0; index < count; ++index) Unpack(zip.get(), index);
    }

    bool Has(const std::string& file) const override { return entries.contains(file); }
    std::string Read(const std::string& file) const override {
        if (!Has(file)) throw Error("{}: no such file in {}", file, name);
        return entries.at(file);
    }

private:
    [[noreturn]] void Refuse(std::string_view reason) const { throw Error("{}: {}", name, reason); }

    static std::string Describe(int code) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        // The text belongs to `error`, so it is copied before zip_error_fini releases it.
        std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        return text;
    }

    void Unpack(zip_t* zip, zip_uint64_t index) {
        zip_stat_t entry;
        if (zip_stat_index(zip, index, 0, &entry) != 0) Refuse(zip_strerror(zip));
        // Checked before the buffer is allocated. With 150 MiB unpacked, 42 are left, so an entry
        // of 50 is refused although it is below the limit for one file. The subtraction cannot
        // wrap, as this check keeps the sum within the limit.
        if (entry.size > std::min(kMaxFileBytes, kMaxArchiveBytes - unpackedBytes))
            Refuse(fmt::format("{} is too large", entry.name));
        unpackedBytes += entry.size;

        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip, index, 0), zip_fclose);
        std::string bytes(entry.size, '\0');
        // The checksum is compared only by a read that meets the end, which also catches an understated size.
        char beyond;
        const bool whole = file && zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes) &&
                           zip_fread(file.get(), &beyond, 1) == 0;
        if (!whole) Refuse(fmt::format("{} is damaged", entry.name));
        // Of entries with the same name the last one stays, though each counts towards the sum.
        entries[entry.name] = std::move(bytes);
    }

    std::string name;
    std::map<std::string, std::string> entries;
    size_t unpackedBytes = 0;
};

}  // namespace

std::shared_ptr<Assets> Assets::OpenFolder(const std::filesystem::path& folder) {
    return std::make_shared<Folder>(folder);
}

std::shared_ptr<Assets> Assets::OpenArchive(const std::filesystem::path& file, std::shared_ptr<Assets> fallback) {
    return std::make_shared<Archive>(file, std::move(fallback));
}

std::shared_ptr<void> Assets::Find(std::type_index kind, std::string_view path, Loader load) {
    // A loader may look for further assets and so add to these maps; references into a std::map
    // stay valid as it grows.
    auto& known = cache[kind];
    auto found = known.find(path);
    // A miss is kept too, so that asking again touches no file.
    if (found == known.end()) {
        if (onLoad) onLoad(path);
        // If the loader throws, nothing is stored and the next request tries again.
        found = known.emplace(path, load(*this, std::string(path))).first;
    }
    // What the fallback finds stays in its cache; here only the miss is kept.
    return found->second || !fallback ? found->second : fallback->Find(kind, path, load);
}

void Assets::ThrowMissing(std::string_view path) { throw Error("{}: no such asset", path); }

bool StaysInFolder(const std::string& path) {
    const std::filesystem::path parts(path);
    // Whole path components are compared, so "a..b" passes, while "a/../b" is refused even though
    // it would end inside the folder.
    return parts.is_relative() && path.find('\0') == path.npos && std::ranges::count(parts, "..") == 0;
}

std::string ReadFile(const std::filesystem::path& file, size_t maxBytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) throw Error("{}: {}", file.string(), error.message());
    if (size > maxBytes) throw Error("{}: larger than {} bytes", file.string(), maxBytes);
    std::string bytes(size, '\0');
    // A read that yields fewer bytes than the size measured above sets the stream's fail state, so
    // a file that shrank in between is an error and not a string padded with zeros.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), size)) throw Error("{}: unreadable", file.string());
    return bytes;
}

Assets& Resources() { return *App().resources; }

}  // namespace engine

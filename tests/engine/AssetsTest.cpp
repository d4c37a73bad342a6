/*
 * Tests where assets are loaded from: a plain folder, or a zip archive that falls back on another
 * source. Note is a minimal asset type whose Load returns null if there is no text at the path,
 * which keeps the tests on lookup and caching. The fixture writes archives with libzip into a
 * temporary folder, and the last test damages their bytes before opening them.
 */
#include <zip.h>

#include "support/Platform.h"

using namespace engine;

namespace {

struct Note {
    static std::shared_ptr<Note> Load(Assets& assets, const std::string& path) {
        return assets.HasText(path) ? std::make_shared<Note>(assets.ReadText(path)) : nullptr;
    }
    std::string text;
};

class AssetSources : public testing::Test {
protected:
    std::string Zip(const std::map<std::string, std::string>& entries) const {
        zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : entries)
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        zip_close(zip);
        return ReadBytes(archive);
    }

    const host::TemporaryFolder folder;
    const std::filesystem::path archive = folder.path / "scene5_kettle";
};

/// Overwrites the first entry's unpacked size in the archive's directory.
std::string WithClaimedSize(std::string zip, uint32_t size) {
    // The last directory record is the first one too as long as the archive has a single entry.
    // The unpacked size is a 32-bit field 24 bytes into that record, stored little-endian, so the
    // raw copy suits a little-endian machine.
    return zip.replace(zip.rfind("PK\1\2") + 24, 4, reinterpret_cast<const char*>(&size), 4);
}

}  // namespace

TEST_F(AssetSources, AnArchiveComesFirstAndFallsBackOnTheResources) {
    WriteBytes(folder.path / "resources/shared.json", "built in");
    WriteBytes(folder.path / "resources/own.json", "built in");
    const auto resources = Assets::OpenFolder(folder.path / "resources");
    Zip({{"own.json", "archived"}, {"empty", ""}});
    const auto assets = Assets::OpenArchive(archive, resources);
    // With the file gone, the loads below cannot open it again by its path.
    std::filesystem::remove(archive);

    EXPECT_EQ(assets->Load<Note>("own")->text, "archived");
    EXPECT_EQ(assets->Load<Note>("empty")->text, "");
    // Equal pointers show that a loaded asset is cached. One that comes from the fallback is the
    // very object that the resources hold, not a second copy.
    EXPECT_EQ(assets->Load<Note>("own"), assets->Load<Note>("own"));
    EXPECT_EQ(assets->Load<Note>("shared"), resources->Load<Note>("shared"));
    EXPECT_FALSE(assets->IsTrusted());
    EXPECT_THAT([&] { assets->Load<Note>("absent"); }, ThrowsAbout("absent"));
}

TEST_F(AssetSources, NoPathLeadsOutOfAFolder) {
    // The file really exists, so a null result means that the path was refused and not that
    // nothing was there. The three paths climb out directly, climb out through an existing inner
    // folder, or are absolute.
    WriteBytes(folder.path / "secret", "");
    WriteBytes(folder.path / "resources/inner/note", "");
    const auto resources = Assets::OpenFolder(folder.path / "resources");
    for (const std::string& path :
         {std::string("../secret"), {"inner/../../secret"}, (folder.path / "secret").string()})
        EXPECT_EQ(resources->Find<Note>(path), nullptr) << path;
}

TEST_F(AssetSources, ABadArchiveIsRefusedByName) {
    const std::string good = Zip({{"Inst.ogg", Noise(5000)}});
    std::string flipped = good;
    // Byte 2000 lies within the data of the single entry, so the directory still reads well and
    // the checksum has to catch the change.
    flipped[2000] ^= 1;
    const std::map<std::string, std::string> cases{
        {"empty", ""},
        {"not a zip", Noise(5000)},
        {"truncated", good.substr(0, good.size() - 30)},
        {"one bit off", flipped},
        {"oversized entry", WithClaimedSize(good, 1u << 31)},
        {"understated entry", WithClaimedSize(good, 100)},
        {"overstated entry", WithClaimedSize(good, 6000)},
    };
    for (const auto& [what, bytes] : cases) {
        WriteBytes(archive, bytes);
        // The fault must show on opening, before an asset is asked for. The claimed sizes lie far
        // above, below and slightly above the true 5000 bytes.
        EXPECT_THAT([&] { Assets::OpenArchive(archive, nullptr); }, ThrowsAbout("scene5_kettle")) << what;
    }
}

#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The key-value settings store, held in memory. Main thread only.
/// A key that is absent, or holds another type, reads as the fallback.
class Store {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Reads the store of a data folder. A damaged file is moved aside; an unusable folder gives a store that only
    /// lasts for the run. Both are logged.
    explicit Store(const std::filesystem::path& dataFolder);
    ~Store();

    bool Has(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    /// Valid until the key is next written; reading allocates nothing.
    std::string_view GetString(std::string_view key, std::string_view fallback = "") const;
    void Set(std::string_view key, Value value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Writes what changed in one transaction, as the application does at the end of every frame. On failure the
    /// changes stay pending.
    bool Commit();
    /// What the disk holds now.
    Values ReadCommitted() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// The store of the run.
Store& Settings();

}  // namespace engine

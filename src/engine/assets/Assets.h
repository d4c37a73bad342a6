#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

/// Files by path, and the assets made from them: the built-in resources, or one archive. Main thread only.
///
/// A kind of asset has `static std::shared_ptr<T> Load(Assets&, const std::string& path)`, which gives null when
/// this source has no such asset and throws an error naming the file when it cannot be decoded.
class Assets : public std::enable_shared_from_this<Assets> {
public:
    /// A trusted source. A path that would leave the folder is missing.
    static std::shared_ptr<Assets> OpenFolder(const std::filesystem::path& folder);
    /// A zip file, read into memory and checked whole; throws an error naming it if it is damaged or too large.
    /// What it lacks is looked for in `fallback`.
    static std::shared_ptr<Assets> OpenArchive(const std::filesystem::path& file, std::shared_ptr<Assets> fallback);
    virtual ~Assets() = default;

    /// These look at this source's own files only. `Read` throws when the file is missing.
    virtual bool Has(const std::string& file) const = 0;
    virtual std::string Read(const std::string& file) const = 0;
    /// The file `name` or `name` + ".json".
    bool HasText(const std::string& name) const { return Has(name) || Has(name + ".json"); }
    std::string ReadText(const std::string& name) const { return Read(Has(name) ? name : name + ".json"); }

    bool IsTrusted() const { return trusted; }

    /// The asset, made once and kept as long as this source; null when missing. A repeated call allocates nothing.
    template <class T>
    std::shared_ptr<T> Find(std::string_view path) {
        const Loader load = [](Assets& from, const std::string& name) -> std::shared_ptr<void> {
            return T::Load(from, name);
        };
        return std::static_pointer_cast<T>(Find(typeid(T), path, load));
    }
    /// The same, but a missing asset is an error.
    template <class T>
    std::shared_ptr<T> Load(std::string_view path) {
        auto asset = Find<T>(path);
        if (!asset) ThrowMissing(path);
        return asset;
    }

    /// Told of every asset that is looked for for the first time. The benchmark checks that play loads nothing.
    static inline std::function<void(std::string_view path)> onLoad;

protected:
    Assets(bool trusted, std::shared_ptr<Assets> fallback) : trusted(trusted), fallback(std::move(fallback)) {}

private:
    using Loader = std::shared_ptr<void> (*)(Assets&, const std::string&);
    std::shared_ptr<void> Find(std::type_index kind, std::string_view path, Loader load);
    [[noreturn]] static void ThrowMissing(std::string_view path);

    bool trusted;
    std::shared_ptr<Assets> fallback;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<void>, std::less<>>> cache;
};

/// Whether the path is relative and never climbs, so that it is safe to append to a folder.
bool StaysInFolder(const std::string& path);

/// The whole of a file; throws an error naming it when it is unreadable or longer than `maxBytes`.
std::string ReadFile(const std::filesystem::path& file, size_t maxBytes);

/// The built-in resources of the run.
Assets& Resources();

}  // namespace engine

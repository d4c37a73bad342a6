#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {
class AudioClip;
struct Sprite;
}  // namespace engine

namespace BrevantTools {

/// Downloads, and work on files and folders. Main thread only. Unless it says otherwise, an operation throws when
/// the file system refuses it.
class FileTool {
public:
    using Path = std::filesystem::path;

    /// The file appears whole or not at all; a failure answers false and leaves it as it was.
    static engine::Routine DownLoadFile(std::string url, Path file, std::function<void(bool)> onComplete,
                                        std::function<void(float)> onProgress = {});
    /// The same with one callback: (true, fraction) meanwhile, then (true, 1) or (false, 0).
    static engine::Routine DownLoadFile(std::string url, Path file, std::function<void(bool, float)> onState);
    /// These two take an address or a local path. On failure the first does not call back and the second gives null.
    static engine::Routine IEGetSprite2dFromUrl(std::string url,
                                                std::function<void(std::shared_ptr<engine::Sprite>)> onLoaded);
    static engine::Routine GetAudioClipFromPatch(std::string url,
                                                 std::function<void(std::shared_ptr<engine::AudioClip>)> onLoaded);
    /// Answers in a later frame, with the bytes at an address or a local path, or else with an error.
    static engine::Routine Fetch(std::string url,
                                 std::function<void(const std::string& bytes, const std::string& error)> answer);

    /// Null, and no bytes, for a missing file.
    static std::shared_ptr<engine::Sprite> GetSprite2dFromFile(const Path& file);
    static std::string GetBytesFromFile(const Path& file);
    /// Writes under a temporary name and moves the file into place; false when that fails.
    static bool WriteWhole(const Path& file, std::string_view bytes);

    static bool CompareFiles(const Path& one, const Path& other);
    static void CopyFile(const Path& source, const Path& target);
    static void CopyFiles(const Path& folder, const std::string& targetPrefix);
    static void CopyDirectory(const Path& source, const Path& target);
    /// Empties the folder.
    static void DeleteDirectory(const Path& folder);
    /// These two pass over what fails.
    static void SafeCopyDirectory(const Path& source, const Path& target);
    static void SafeDeleteDirectory(const Path& folder);
    static void CreatFilePath(const Path& file) { CreatPath(file.parent_path()); }
    static void CreatPath(const Path& folder) { std::filesystem::create_directories(folder); }

    static std::string RemoveExpandName(Path name) { return name.replace_extension(); }
    static std::string GetExpandName(const Path& name);
    static std::string GetFileNameByPath(const Path& file) { return file.filename(); }
    static std::string GetFileNameByString(const std::string& path) { return path.substr(path.rfind('/') + 1); }
    static std::string GetUpperPath(const std::string& path);
    static void ChangeFileName(const Path& file, const Path& newName);

    /// Encodings go by their iconv names; "" is the system's default.
    static std::string GetEncodingType(const Path& file);
    /// Throws when the last sequence is cut short.
    static bool IsUTF8Bytes(std::string_view bytes);
    /// In place when the target is empty.
    static void ConvertFileEncoding(const Path& file, const Path& target, const std::string& encoding);

    /// An empty extension takes every file. A handler that throws is logged, and the walk goes on.
    static void RecursionFileExecute(const Path& folder, const std::string& extension,
                                     const std::function<void(const Path&)>& handler);
    /// Without a list, every file; with an empty one, those that have no extension.
    static std::vector<Path> GetAllFileNamesByPath(const Path& folder,
                                                   const std::optional<std::vector<std::string>>& extensions = {});
};

}  // namespace BrevantTools

/*
 * Fetches files, images and sounds from the web or the disk, and copies, deletes, lists and
 * re-encodes local files. Writes go through Draft, which fills a temporary file and renames it
 * over the target, so that readers do not meet half a file. The coroutines wait on a WebRequest or
 * a frame and then call back; the sprite and audio loaders both build on Fetch. Folder walks rest
 * on GetAllFileNamesByPath, which RecursionFileExecute wraps with error handling for each file.
 */
#include "toolkit/files/FileTool.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Sprite.h"
#include "toolkit/net/MD5Utils.h"

namespace BrevantTools {

using namespace engine;
namespace fs = std::filesystem;

namespace {

// How much DownLoadFile writes before it yields to the next frame.
constexpr size_t kBytesAFrame = 20480;

/// A file under a temporary name, which is removed unless it is finished.
class Draft {
public:
    // The first draft of a.png is a.png.0.temp. It lies in the target's own folder, so the rename
    // stays within one file system.
    explicit Draft(const fs::path& target)
        : target(target), path(fmt::format("{}.{}.temp", target.string(), drafts++)) {
        // A refusal does not throw; it shows up as a failed open and then as false from Finish.
        fs::create_directories(target.parent_path(), error);
        out.open(path, std::ios::binary);
    }
    // After a successful rename nothing is left under this name, so the removal does nothing.
    ~Draft() { fs::remove(path, error); }

    void Append(std::string_view bytes) { out << bytes; }
    bool Finish() {
        // Closing flushes the last bytes, so the stream is tested only afterwards; a failed write
        // then never replaces the target.
        out.close();
        if (out) fs::rename(path, target, error);
        return out && !error;
    }

private:
    /// Two views may download the same file at once.
    static inline int drafts = 0;
    fs::path target, path;
    std::ofstream out;
    std::error_code error;
};

bool Succeeded(const WebRequest& request, const std::string& url) {
    if (!request.error.empty()) Log("down fail:{}   {}", url, request.error);
    return request.error.empty();
}

// Covers https too. Anything else is taken for a local path.
bool IsAddress(const std::string& url) { return url.starts_with("http"); }

bool IsFile(const fs::path& path) {
    std::error_code unreachable;
    // With the error code, a path that cannot be examined counts as no file instead of throwing.
    return fs::is_regular_file(path, unreachable);
}

}  // namespace

Routine FileTool::DownLoadFile(std::string url, Path file, std::function<void(bool)> onComplete,
                               std::function<void(float)> onProgress) {
    const auto request = WebRequest::Send({.url = url});
    co_await Until([&] { return request->isDone; });
    // Leaves before a Draft exists, so the target stays untouched.
    if (!Succeeded(*request, url)) co_return onComplete(false);

    Draft draft(file);
    const std::string_view body = request->body;
    // A body of 50000 bytes goes out as 20480, 20480 and 9040, with progress near 0.41, 0.82 and
    // 1. An empty body skips the loop and still yields an empty file.
    for (size_t written = 0; written < body.size();) {
        const std::string_view piece = body.substr(written, kBytesAFrame);
        draft.Append(piece);
        written += piece.size();
        if (onProgress) onProgress(float(written) / body.size());
        co_await NextFrame();
    }
    onComplete(draft.Finish());
}

Routine FileTool::DownLoadFile(std::string url, Path file, std::function<void(bool, float)> onState) {
    const auto request = WebRequest::Send({.url = url});
    while (!request->isDone) {
        onState(true, request->progress);
        co_await NextFrame();
    }
    // A failed request skips the write, and a failed write also ends in (false, 0).
    const bool saved = Succeeded(*request, url) && WriteWhole(file, request->body);
    onState(saved, saved ? 1 : 0);
}

Routine FileTool::Fetch(std::string url, std::function<void(const std::string&, const std::string&)> answer) {
    if (IsAddress(url)) {
        const auto request = WebRequest::Send({.url = url});
        co_await Until([&] { return request->isDone; });
        co_return answer(request->body, request->error);
    }
    // Keeps a local answer from arriving within the call.
    co_await NextFrame();
    std::string bytes, error;
    try {
        bytes = ReadFile(url, WebRequest::kMaxBodyBytes);
    } catch (const Error& fault) {
        // The caller gets the fault as text. The answer is called outside the try, so its own
        // exceptions are not mistaken for a read error.
        error = fault.what();
    }
    answer(bytes, error);
}

Routine FileTool::IEGetSprite2dFromUrl(std::string url, std::function<void(std::shared_ptr<Sprite>)> onLoaded) {
    if (url.empty()) co_return Log("URL is nothing.");
    if (!IsAddress(url) && !IsFile(url)) co_return Log("URL is not Exists.");
    // Capturing by reference works because this coroutine stays suspended, its parameters alive,
    // until Fetch has ended. The error is taken by value so that the catch can overwrite it.
    co_await Fetch(url, [&](const std::string& bytes, std::string error) {
        std::shared_ptr<Texture> texture;
        try {
            if (error.empty()) texture = Texture::Decode(url, bytes);
        } catch (const Error& fault) {
            error = fault.what();
        }
        texture ? onLoaded(Sprite::Of(texture)) : Log("==error message{}", error);
    });
}

Routine FileTool::GetAudioClipFromPatch(std::string url, std::function<void(std::shared_ptr<AudioClip>)> onLoaded) {
    co_await Fetch(url, [&](const std::string& bytes, std::string error) {
        std::shared_ptr<AudioClip> clip;
        try {
            if (error.empty()) clip = AudioClip::Decode(url, bytes);
        } catch (const Error& fault) {
            error = fault.what();
        }
        if (!clip) Log("读取音频失败:{}", error);
        // Called on failure as well, with null, so the caller always learns that the load is over.
        onLoaded(clip);
    });
}

std::shared_ptr<Sprite> FileTool::GetSprite2dFromFile(const Path& file) {
    if (IsFile(file)) return Sprite::Of(Texture::Decode(file, GetBytesFromFile(file)));
    Log("file is nothing.{}", file.string());
    return nullptr;
}

std::string FileTool::GetBytesFromFile(const Path& file) {
    // A missing file and an empty one look the same to the caller.
    if (IsFile(file)) return ReadFile(file, fs::file_size(file));
    Log("File is not Exists");
    return {};
}

bool FileTool::WriteWhole(const Path& file, std::string_view bytes) {
    Draft draft(file);
    draft.Append(bytes);
    return draft.Finish();
}

bool FileTool::CompareFiles(const Path& one, const Path& other) {
    // Two missing files do not count as equal.
    return IsFile(one) && IsFile(other) && MD5Utils::FileToHex(one) == MD5Utils::FileToHex(other);
}

void FileTool::CopyFile(const Path& source, const Path& target) {
    if (IsFile(source)) fs::copy_file(source, target, fs::copy_options::overwrite_existing);
}

void FileTool::CopyFiles(const Path& folder, const std::string& targetPrefix) {
    // The prefix is joined as plain text: "out/" gives out/a.txt, but "out" gives outa.txt.
    // Subfolders are passed over by CopyFile.
    for (const Path& file : fs::directory_iterator(folder)) CopyFile(file, targetPrefix + file.filename().string());
}

void FileTool::CopyDirectory(const Path& source, const Path& target) {
    // Creates missing parents too, which fs::copy would not do.
    CreatPath(target);
    fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void FileTool::SafeCopyDirectory(const Path& source, const Path& target) {
    RecursionFileExecute(source, "", [&](const Path& file) {
        // With source a and target t, a/b/c.txt goes to t/b/c.txt. Only files are visited, so
        // empty folders are not recreated.
        const Path copy = target / file.lexically_relative(source);
        CreatFilePath(copy);
        CopyFile(file, copy);
    });
}

void FileTool::DeleteDirectory(const Path& folder) {
    for (const Path& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
}

void FileTool::SafeDeleteDirectory(const Path& folder) {
    std::error_code skipped;
    for (const auto& entry : fs::directory_iterator(folder, skipped)) {
        // Looks at the link itself, so a link to a folder is removed and the folder behind it is
        // not emptied.
        if (fs::is_directory(entry.symlink_status(skipped))) SafeDeleteDirectory(entry);
        // Removes a folder only when it is empty, which is why its contents go first.
        fs::remove(entry, skipped);
    }
}

std::string FileTool::GetExpandName(const Path& name) {
    // "a.tar.gz" gives "gz". The check keeps substr(1) from running on an empty string, which
    // would throw.
    return name.has_extension() ? name.extension().string().substr(1) : "";
}

std::string FileTool::GetUpperPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == path.npos ? "" : path.substr(0, slash);
}

void FileTool::ChangeFileName(const Path& file, const Path& newName) {
    // The new name is a whole path; it is not joined to the file's own folder.
    if (IsFile(file)) fs::rename(file, newName);
}

std::string FileTool::GetEncodingType(const Path& file) {
    using namespace std::string_view_literals;
    const std::string bytes = GetBytesFromFile(file);
    // Plain ASCII lands here, and so does an empty or missing file, since no byte contradicts
    // UTF-8.
    if (IsUTF8Bytes(bytes) || bytes.starts_with("\xEF\xBB\xBF")) return "UTF-8";
    // The sv suffix keeps the closing zero byte, at which a plain C string would end.
    if (bytes.starts_with("\xFE\xFF\0"sv)) return "UTF-16BE";
    return bytes.starts_with("\xFF\xFE\x41") ? "UTF-16LE" : "";
}

bool FileTool::IsUTF8Bytes(std::string_view bytes) {
    int awaited = 0;
    for (const unsigned char byte : bytes) {
        // The leading one bits give the role: 0 for ASCII, 1 for a continuation, 2 to 4 for the
        // first byte of a sequence that long. E2 82 AC takes awaited through 2, 1 and 0.
        const int ones = std::countl_one(byte);
        // Refuses a continuation nobody awaits, and any other byte while one is awaited.
        if ((ones == 1) != (awaited > 0) || ones > 4) return false;
        awaited = ones > 1 ? ones - 1 : awaited - ones;
    }
    if (awaited > 0) throw Error("非预期的byte格式");
    return true;
}

void FileTool::ConvertFileEncoding(const Path& file, const Path& target, const std::string& encoding) {
    if (!IsFile(file)) throw Error("{} is missing", file.string());
    // Room for each byte to grow to four, as ASCII does in UTF-32, and four more for a byte order
    // mark.
    std::string text = GetBytesFromFile(file), converted(4 * text.size() + 4, '\0');
    // iconv_open takes the target encoding first and the source second.
    const iconv_t converter = iconv_open(encoding.c_str(), GetEncodingType(file).c_str());
    if (converter == iconv_t(-1)) throw Error("unknown encoding {}", encoding);
    char *from = text.data(), *to = converted.data();
    size_t unread = text.size(), room = converted.size();
    // Advances both pointers and counts down unread and room, which the next steps rely on.
    iconv(converter, &from, &unread, &to, &room);
    iconv_close(converter);
    // Ten bytes of text get a buffer of 44; if 34 remain unused, 10 are kept.
    converted.resize(converted.size() - room);
    // Unread input means the conversion stopped early, and it is tested first so that nothing is
    // written then. Writing over the source works because it was read whole.
    if (unread > 0 || !WriteWhole(target.empty() ? file : target, converted))
        throw Error("cannot convert {} to {}", file.string(), encoding);
}

void FileTool::RecursionFileExecute(const Path& folder, const std::string& extension,
                                    const std::function<void(const Path&)>& handler) {
    // The list is complete before the first handler runs, so files that a handler adds or removes
    // do not disturb the walk.
    for (const Path& file : GetAllFileNamesByPath(folder)) try {
            if (extension.empty() || file.string().ends_with("." + extension)) handler(file);
        } catch (const std::exception& fault) {
            LogError("RecursionFileExecute Error :{} Exception:{}", file.string(), fault.what());
        }
}

std::vector<fs::path> FileTool::GetAllFileNamesByPath(const Path& folder,
                                                      const std::optional<std::vector<std::string>>& extensions) {
    const auto passes = [&](const std::string& name) {
        if (!extensions) return true;
        if (extensions->empty()) return name.find('.') == name.npos;
        // Endings are given without their dot and may hold one inside: both "gz" and "tar.gz"
        // match a.tar.gz.
        return std::ranges::any_of(*extensions,
                                   [&](const std::string& ending) { return name.ends_with("." + ending); });
    };
    std::vector<Path> files;
    // Folders are left out, and the order is whatever the directory iterator gives, which the
    // standard leaves open.
    for (const Path& file : fs::recursive_directory_iterator(folder))
        if (IsFile(file) && passes(file.filename())) files.push_back(file);
    return files;
}

}  // namespace BrevantTools

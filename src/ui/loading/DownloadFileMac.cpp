#include "ui/loading/DownloadFileMac.h"

#include <condition_variable>
#include <fstream>
#include <limits>
#include <mutex>
#include <set>
#include <utility>

#include "engine/net/Http.h"
#include "toolkit/net/MD5Utils.h"

namespace ui {

using namespace engine;
namespace fs = std::filesystem;

static_assert(DownloadFileMac::oneReadLen == HttpReceiver::kChunkBytes);

namespace {

/// The sole right to write one target: an abandoned worker may still be at it when the song is started again.
class PathClaim {
public:
    PathClaim(const fs::path& target, const std::stop_token& stop) : path(target.lexically_normal()) {
        std::unique_lock lock(mutex);
        held = released.wait(lock, stop, [&] { return claimed.insert(path).second; });
    }
    ~PathClaim() {
        const std::lock_guard lock(mutex);
        if (held) claimed.erase(path);
        released.notify_all();
    }
    /// False when the wait was stopped.
    explicit operator bool() const { return held; }

private:
    static inline std::mutex mutex;
    static inline std::condition_variable_any released;
    static inline std::set<fs::path> claimed;
    fs::path path;
    bool held;
};

HttpRequest Get(const std::string& url, int rangeStart) {
    return {.url = url,
            .timeoutSeconds = 0,
            .silenceSeconds = DownloadFileMac::TimeOutWait / 1000.0,
            .rangeStart = rangeStart};
}

/// Where in the file the answer's body begins: a server that knows no ranges sends the whole file again.
int BodyStart(const HttpAnswer& answer, int position, int size) {
    if (answer.status != 206) {
        if (answer.length >= 0 && answer.length != size) throw Error("{} bytes offered, not {}", answer.length, size);
        return 0;
    }
    const auto range = answer.headers.find("content-range");
    const std::string offered = range == answer.headers.end() ? "" : range->second;
    const bool fits = offered.starts_with(fmt::format("bytes {}-", position)) &&
                      (offered.ends_with(fmt::format("/{}", size)) || offered.ends_with("/*"));
    if (!fits) throw Error("the server sent another range than was asked for");
    return position;
}

/// Only a file that is longer is cut: the file system takes cutting even to the same length for a rewrite, and writes
/// the whole file out when it is closed.
void CutTo(const fs::path& file, int size) {
    if (std::cmp_greater(fs::file_size(file), size)) fs::resize_file(file, size);
}

}  // namespace

void DownloadFileMac::Run(std::stop_token stop) {
    ++_tryCount;
    if (!ResetSize(stop)) return;
    const PathClaim claim(_downUnit->savePath, stop);
    // A file that fails its digest is fetched once more.
    for (int round = 0; claim && round < 2 && Download(stop); ++round) {
        if (!CheckMd5()) continue;
        _state = DownloadMacState::Complete;
        return;
    }
}

bool DownloadFileMac::ResetSize(const std::stop_token& stop) try {
    _state = DownloadMacState::ResetSize;
    const auto takeLength = [this](const HttpAnswer& answer) {
        if (answer.length < 0) throw Error("the server declares no length");
        if (answer.length > std::numeric_limits<int>::max()) throw Error("{} bytes are too many", answer.length);
        _downUnit->size = int(answer.length);
        return false;
    };
    if (_downUnit->size <= 0) Fetch(Get(_downUnit->downUrl, 0), {takeLength}, stop);
    _curSize = 0;
    _allSize = _downUnit->size.load();
    return _allSize > 0;
} catch (const std::exception& error) {
    return Fail(std::string("Request File Length Error ") + error.what());
}

bool DownloadFileMac::Download(const std::stop_token& stop) try {
    _state = DownloadMacState::Download;
    const fs::path& target = _downUnit->savePath;
    const int size = _allSize;
    if (fs::exists(target)) {
        Log("File is Exists {}", target.string());
    } else {
        const fs::path temp = target.string() + ".temp";
        const auto kept = fs::exists(temp) ? fs::file_size(temp) : 0;
        if (std::cmp_equal(kept, size))
            Log("File is download done {}", target.string());
        else
            FetchRest(temp, std::cmp_less(kept, size) ? int(kept) : 0, stop);
        fs::rename(temp, target);
    }
    _curSize = size;
    return true;
} catch (const std::exception& error) {
    const std::string message = std::string("Download Error ") + error.what();
    // A full disk fails every attempt alike, many times a second.
    if (message != _error) LogWarning("{}: {}", _downUnit->name, error.what());
    return Fail(message);
}

void DownloadFileMac::FetchRest(const fs::path& temp, int position, const std::stop_token& stop) {
    const int size = _allSize;
    _curSize = position;
    fs::create_directories(temp.parent_path());
    std::ofstream file(temp, std::ios::binary | std::ios::app);
    const auto checkFile = [&] {
        if (!file) throw Error("{} cannot be written: {}", temp.string(), std::generic_category().message(errno));
    };
    checkFile();
    CutTo(temp, position);

    const auto onAnswer = [&](const HttpAnswer& answer) {
        position = BodyStart(answer, position, size);
        CutTo(temp, position);
        return true;
    };
    const auto onChunk = [&](std::string_view chunk) {
        if (std::ssize(chunk) > size - position) {
            // Whatever this is, it is not the file, and must not be resumed from.
            fs::remove(temp);
            throw Error("the server sent more than {} bytes", size);
        }
        file.write(chunk.data(), std::ssize(chunk)).flush();
        checkFile();
        _curSize = position += int(chunk.size());
    };
    Fetch(Get(_downUnit->downUrl, position), {onAnswer, onChunk}, stop);
    if (position < size) throw Error("the body ended after {} of {} bytes", position, size);
}

bool DownloadFileMac::CheckMd5() {
    _state = DownloadMacState::Md5;
    if (_downUnit->md5.empty()) return true;
    const std::string actual = BrevantTools::MD5Utils::FileToHex(_downUnit->savePath);
    if (actual == _downUnit->md5) return true;
    std::error_code ignored;
    fs::remove(_downUnit->savePath, ignored);
    Log("{}: the digest is {}, not {}", _downUnit->name, actual, _downUnit->md5);
    return Fail("Check MD5 Error ");
}

bool DownloadFileMac::Fail(std::string error) {
    _state = DownloadMacState::Error;
    _error = std::move(error);
    return false;
}

}  // namespace ui

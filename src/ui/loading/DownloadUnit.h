#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ui {

struct DownloadUnit;

using DonwloadErrorCallBack = std::function<void(DownloadUnit& unit, const std::string& message)>;
using DonwloadProgressCallBack = std::function<void(DownloadUnit& unit, int curSize, int allSize)>;
using DonwloadCompleteCallBack = std::function<void(DownloadUnit& unit)>;

/// One file to download. Workers read its texts, so those are set before it is handed over; the callbacks belong to
/// the main thread and may be attached until the next `DownloadMgr::Update`.
struct DownloadUnit {
    /// A label for logs.
    std::string name;
    std::string downUrl;
    std::filesystem::path savePath;
    /// The digest in lower-case hexadecimal; empty for no check.
    std::string md5;
    /// Bytes; 0 until the server has been asked.
    std::atomic<int> size = 0;
    /// Abandoned or delivered: the job is skipped and never calls back.
    std::atomic<bool> isDelete = false;

    std::vector<DonwloadErrorCallBack> errorFun;
    std::vector<DonwloadProgressCallBack> progressFun;
    std::vector<DonwloadCompleteCallBack> completeFun;
};

}  // namespace ui

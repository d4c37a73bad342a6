#pragma once

#include <memory>
#include <stop_token>

#include "ui/loading/DownloadUnit.h"

namespace ui {

enum class DownloadMacState { None, ResetSize, Download, Md5, Complete, Error };

/// One job's transfer, kept across its attempts. It belongs to the thread that runs it, apart from the two sizes.
class DownloadFileMac {
public:
    /// The most bytes of a body that arrive at once.
    static constexpr long oneReadLen = 16384;
    /// Milliseconds for which a server may be silent.
    static constexpr int TimeOutWait = 5000;

    explicit DownloadFileMac(std::shared_ptr<DownloadUnit> unit) : _downUnit(std::move(unit)) {}

    /// One attempt, resuming from the target's ".temp" file. It waits while another is writing the same target, and
    /// stays in `ResetSize` when the server says that the file is empty.
    void Run(std::stop_token stop = {});

    const std::shared_ptr<DownloadUnit> _downUnit;
    /// Bytes on disk, and bytes to reach.
    std::atomic<int> _curSize = 0, _allSize = 0;
    DownloadMacState _state = DownloadMacState::None;
    int _tryCount = 0;
    std::string _error;

private:
    bool ResetSize(const std::stop_token& stop);
    bool Download(const std::stop_token& stop);
    void FetchRest(const std::filesystem::path& temp, int position, const std::stop_token& stop);
    bool CheckMd5();
    bool Fail(std::string error);
};

}  // namespace ui

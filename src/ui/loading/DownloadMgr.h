#pragma once

#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "ui/loading/DownloadUnit.h"

namespace ui {

class DownloadFileMac;

/// Downloads files on worker threads and retries each until it succeeds or is deleted. Results reach the callbacks
/// only from `Update`. Main thread only, unless said otherwise.
class DownloadMgr {
public:
    static constexpr size_t MAX_THREAD_COUNT = 20;

    static DownloadMgr& Instance();
    /// Stops the workers and waits for them; their ".temp" files stay for a later run.
    ~DownloadMgr();

    void DownloadAsync(std::shared_ptr<DownloadUnit> unit);
    /// Up to three attempts on the caller's thread, without callbacks.
    bool DownloadSync(std::shared_ptr<DownloadUnit> unit);
    /// Any thread.
    void DeleteDownload(DownloadUnit& unit);
    void ClearAllDownloads();
    /// Delivers finished jobs, progress and the 3rd, 10th and 100th failure of a job, then starts the retries.
    void Update();

private:
    using Transfer = std::shared_ptr<DownloadFileMac>;
    struct Worker {
        Transfer transfer;
        bool ended = false;
        std::jthread thread;
    };
    struct Failure {
        std::shared_ptr<DownloadUnit> unit;
        std::string message;
    };

    void StartWorker();
    void Work(Worker& worker, const std::stop_token& stop);
    Transfer TakeJob(Worker& worker, const std::stop_token& stop);
    bool RecordResult(Worker& worker, const std::stop_token& stop);

    void UpdateComplete();
    void UpdateProgress();
    void UpdateError();
    void UpdateWorkers();

    /// Guards the lists and the workers' fields. It is never held during a transfer or a callback.
    std::mutex _lock;
    std::deque<Transfer> _readyList;
    std::vector<std::shared_ptr<DownloadUnit>> _completeList;
    std::vector<Failure> _errorList;
    std::list<Worker> _runningList;
    /// Told to stop, and kept until they have, so that no frame waits for one.
    std::list<Worker> _stoppingList;
};

}  // namespace ui

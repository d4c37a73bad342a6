/*
 * Runs queued file transfers on worker threads and hands their results to the main thread.
 * `DownloadAsync` fills `_readyList`; a worker takes a job, runs it and records the outcome in
 * `_completeList` or `_errorList`, which `Update` empties to call the handlers. A failed job stays
 * with its ended worker until `UpdateWorkers` queues it again. The threads share these lists under
 * `_lock`, and deleting a job only sets a flag that the later steps check.
 */
#include "ui/loading/DownloadMgr.h"

#include <utility>

#include "engine/PerRun.h"
#include "engine/net/Http.h"
#include "toolkit/net/NetworkTool.h"
#include "ui/loading/DownloadFileMac.h"

namespace ui {

using namespace engine;

namespace {

PerRun<DownloadMgr> instance;

/// Takes the list by value, since a handler may change it.
template <class Handler, class... Args>
void CallAll(std::vector<Handler> handlers, Args&&... args) {
    for (const Handler& handler : handlers) handler(args...);
}

}  // namespace

DownloadMgr& DownloadMgr::Instance() { return instance; }

DownloadMgr::~DownloadMgr() {
    // All are told to stop before the first is joined, so they wind down together. The lock is not
    // taken, because a worker needs it to set `ended` and the join would wait forever.
    for (Worker& worker : _runningList) worker.thread.request_stop();
    _runningList.clear();
    _stoppingList.clear();
}

void DownloadMgr::DownloadAsync(std::shared_ptr<DownloadUnit> unit) {
    if (!unit) return;
    const std::lock_guard lock(_lock);
    _readyList.push_back(std::make_shared<DownloadFileMac>(std::move(unit)));
    // With all places taken the job just waits: a running worker fetches it after its present one,
    // or `UpdateWorkers` starts a worker for it.
    if (_runningList.size() < MAX_THREAD_COUNT) StartWorker();
}

bool DownloadMgr::DownloadSync(std::shared_ptr<DownloadUnit> unit) {
    if (!unit) return false;
    DownloadFileMac transfer(unit);
    try {
        while (transfer._tryCount < 3 && transfer._state != DownloadMacState::Complete) transfer.Run();
    } catch (const std::exception& error) {
        LogError("Error DownloadSync {} {} {}", int(transfer._state), unit->name, error.what());
    }
    return transfer._state == DownloadMacState::Complete;
}

void DownloadMgr::DeleteDownload(DownloadUnit& unit) {
    const std::lock_guard lock(_lock);
    unit.isDelete = true;
}

void DownloadMgr::ClearAllDownloads() {
    const std::lock_guard lock(_lock);
    for (const Transfer& transfer : _readyList) transfer->_downUnit->isDelete = true;
    for (const Worker& worker : _runningList)
        if (worker.transfer) worker.transfer->_downUnit->isDelete = true;
    for (const auto& unit : _completeList) unit->isDelete = true;
}

// Called under the lock.
void DownloadMgr::StartWorker() {
    // The thread keeps a reference to this element. A list never moves its elements, and `splice`
    // only relinks them, so the reference holds until the worker is destroyed.
    Worker& worker = _runningList.emplace_back();
    auto activity = std::make_unique<NetworkActivity>();
    worker.thread = std::jthread([this, &worker, activity = std::move(activity)](std::stop_token stop) {
        Work(worker, stop);
        const std::lock_guard lock(_lock);
        worker.ended = true;
    });
}

void DownloadMgr::Work(Worker& worker, const std::stop_token& stop) {
    while (const Transfer transfer = TakeJob(worker, stop)) {
        transfer->Run(stop);
        if (!RecordResult(worker, stop)) return;
    }
}

DownloadMgr::Transfer DownloadMgr::TakeJob(Worker& worker, const std::stop_token& stop) {
    const std::lock_guard lock(_lock);
    // Deleted jobs are dropped on the way: with a deleted A before a live B, the first pass pops A
    // and the second takes B. Null, after a stop or from an empty queue, ends the worker.
    while (!worker.transfer && !stop.stop_requested() && !_readyList.empty()) {
        if (!_readyList.front()->_downUnit->isDelete) worker.transfer = _readyList.front();
        _readyList.pop_front();
    }
    return worker.transfer;
}

// False ends the worker, which keeps a failed transfer for the upkeep to queue again.
bool DownloadMgr::RecordResult(Worker& worker, const std::stop_token& stop) {
    const std::lock_guard lock(_lock);
    if (stop.stop_requested()) return false;
    const DownloadFileMac& transfer = *worker.transfer;
    if (transfer._state == DownloadMacState::Complete) {
        _completeList.push_back(transfer._downUnit);
        worker.transfer = nullptr;
        return true;
    }
    if (transfer._state != DownloadMacState::Error)
        Log("Error DownloadMacState {} {}", int(transfer._state), transfer._downUnit->name);
    else if (transfer._tryCount == 3 || transfer._tryCount == 10 || transfer._tryCount == 100)
        _errorList.push_back({transfer._downUnit, transfer._error});
    return false;
}

void DownloadMgr::Update() {
    UpdateComplete();
    UpdateProgress();
    UpdateError();
    // Comes last, so that jobs which the handlers have just queued or deleted are dealt with in
    // the same call.
    UpdateWorkers();
}

void DownloadMgr::UpdateComplete() {
    std::unique_lock lock(_lock);
    // Takes the list and lets go of the lock, since a handler may call `DownloadAsync` or
    // `DeleteDownload`, which lock the same non-recursive mutex.
    const auto finished = std::exchange(_completeList, {});
    lock.unlock();
    for (const auto& unit : finished) {
        if (unit->isDelete.exchange(true)) continue;
        try {
            CallAll(unit->progressFun, *unit, unit->size.load(), unit->size.load());
            CallAll(unit->completeFun, *unit);
        } catch (const std::exception& error) {
            ReportFault(Error("UpdateComplete {}", error.what()));
        }
    }
}

void DownloadMgr::UpdateProgress() {
    std::vector<Transfer> running;
    std::unique_lock lock(_lock);
    for (const Worker& worker : _runningList)
        if (worker.transfer) running.push_back(worker.transfer);
    lock.unlock();
    for (const Transfer& transfer : running) {
        DownloadUnit& unit = *transfer->_downUnit;
        if (!unit.isDelete && transfer->_allSize > 0)
            CallAll(unit.progressFun, unit, transfer->_curSize.load(), transfer->_allSize.load());
    }
}

void DownloadMgr::UpdateError() {
    std::unique_lock lock(_lock);
    const auto failures = std::exchange(_errorList, {});
    lock.unlock();
    for (const auto& [unit, message] : failures)
        if (!unit->isDelete) CallAll(unit->errorFun, *unit, message);
}

void DownloadMgr::UpdateWorkers() {
    const std::lock_guard lock(_lock);
    for (auto next = _runningList.begin(); next != _runningList.end();) {
        // Steps on before the splice, which would otherwise carry the iterator over into
        // `_stoppingList`.
        const auto worker = next++;
        const bool isWanted = worker->transfer && !worker->transfer->_downUnit->isDelete;
        if (isWanted && !worker->ended) continue;
        // The same object goes back, so its `_tryCount` is kept for the 10th and 100th failure,
        // and it queues behind the jobs already waiting.
        if (isWanted) _readyList.push_back(worker->transfer);
        worker->thread.request_stop();
        _stoppingList.splice(_stoppingList.end(), _runningList, worker);
    }
    // Destroying a worker joins its thread. One that has set `ended` has hardly anything left to
    // do, so the wait under the lock is short.
    _stoppingList.remove_if([](const Worker& worker) { return worker.ended; });
    if (!_readyList.empty() && _runningList.size() < MAX_THREAD_COUNT &&
        BrevantTools::NetworkTool::IsNetworkReachability())
        StartWorker();
}

}  // namespace ui

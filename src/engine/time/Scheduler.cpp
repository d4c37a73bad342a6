/*
 * Keeps the started routines in one list and runs them from there. Start runs a routine up to its
 * first wait at once; RunDue and RunEndOfFrame later resume those whose wait is over. Stopping or
 * ending merely sets a flag, and Sweep frees the flagged entries, since a routine may stop itself
 * or others while the list is being walked.
 */
#include "engine/time/Scheduler.h"

#include <list>
#include <memory_resource>

#include "engine/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct Entry {
    RoutineId id;
    const Component* owner;
    Routine routine;
    /// When it last ran.
    long frame = 0, pass = 0;
    bool ended = false;
};

std::pmr::memory_resource* RoutineMemory() {
#ifdef __SANITIZE_ADDRESS__
    // A pool would hide the use of an ended routine from the sanitizer.
    return std::pmr::new_delete_resource();
#else
    static std::byte reserve[1 << 19];
    static std::pmr::monotonic_buffer_resource chunks(reserve, sizeof reserve);
    static std::pmr::unsynchronized_pool_resource pool({.largest_required_pool_block = 1 << 16}, &chunks);
    return &pool;
#endif
}

// A list, since a running routine may start another: the new entry must not move the one being
// resumed or upset the loop over them.
std::pmr::list<Entry> entries(RoutineMemory());
RoutineId lastId = 0;
long pass = 0;

/// Summed frame times fall short of a round wait by rounding alone.
constexpr double kSlack = 1e-6;

void Resume(Entry& entry) {
    entry.frame = Time::Frame();
    entry.pass = pass;
    bool goesOn = false;
    Guarded([&] { goesOn = entry.routine.Resume(); });
    // Or-ed, since the routine may have stopped itself while it ran, and that must stand.
    entry.ended |= !goesOn;
}

bool IsDue(Entry& entry) {
    if (entry.frame == Time::Frame()) return false;
    const Wait& wait = entry.routine.Waiting();
    switch (wait.kind) {
        case Wait::Kind::GameTime: return Time::Now() + kSlack >= wait.due;
        case Wait::Kind::RealTime: return Time::RealNow() + kSlack >= wait.due;
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::Condition: break;
    }
    try {
        // The flag is read after the call, as the condition may stop its own routine.
        return wait.condition() && !entry.ended;
    } catch (const std::exception& fault) {
        ReportFault(fault);
        entry.ended = true;
        return false;
    }
}

}  // namespace

void* Routine::promise_type::operator new(size_t size) { return RoutineMemory()->allocate(size); }
void Routine::promise_type::operator delete(void* frame, size_t size) { RoutineMemory()->deallocate(frame, size); }

RoutineId Scheduler::Start(const Component& owner, Routine routine) {
    Entry& entry = entries.emplace_back(Entry{++lastId, &owner, std::move(routine)});
    Resume(entry);
    return entry.id;
}

void Scheduler::Stop(const Component& owner, RoutineId id) {
    for (Entry& entry : entries) entry.ended |= entry.owner == &owner && (id == 0 || entry.id == id);
}

void Scheduler::RunDue() {
    for (Entry& entry : entries)
        if (!entry.ended && IsDue(entry)) Resume(entry);
}

void Scheduler::RunEndOfFrame() {
    // Start stamps the current pass too. So a routine started within this pass that waits for the
    // end of a frame is left for the next pass, although the loop still reaches its entry.
    ++pass;
    for (Entry& entry : entries)
        if (!entry.ended && entry.pass != pass && entry.routine.Waiting().kind == Wait::Kind::EndOfFrame) Resume(entry);
    Sweep();
}

void Scheduler::Sweep() {
    entries.remove_if([](const Entry& entry) { return entry.ended; });
}

}  // namespace engine

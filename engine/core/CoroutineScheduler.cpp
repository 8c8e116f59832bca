/*
 * Start, Step and the stop methods only mark a task's entry as stopped, and Prune removes marked
 * entries. A task can start or stop tasks, itself included, while it is being resumed, so the
 * running flag keeps its frame alive until control is back here. After that the next Prune may
 * destroy it.
 */
#include "engine/core/CoroutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {

CoroutineScheduler::~CoroutineScheduler() {
    StopEverything();
}

long CoroutineScheduler::Start(Component& owner, std::string name, Task task) {
    if (!task.Valid())
        return 0;
    auto entry = std::make_unique<Entry>(
        Entry{nextId_++, Handle<Component>(&owner), &owner, std::move(name), std::move(task)});
    // The list holds pointers, so e stays valid when the task's first step starts another task and
    // entries_ grows.
    Entry& e = *entry;
    e.task.Bind(&clock_);
    entries_.push_back(std::move(entry));
    e.running = true;
    e.task.Begin();
    e.running = false;
    const long id = e.id;
    // A task stopped during its own first step survived that Prune because it was running, so it
    // is removed here.
    if (e.task.Done() || e.stopped) {
        e.stopped = true;
        Prune();
        return 0;
    }
    return id;
}

void CoroutineScheduler::Stop(long id) {
    for (auto& e : entries_) {
        if (e->id == id)
            e->stopped = true;
    }
    Prune();
}

void CoroutineScheduler::Stop(const Component& owner, std::string_view name) {
    for (auto& e : entries_) {
        if (e->ownerKey == &owner && e->name == name)
            e->stopped = true;
    }
    Prune();
}

void CoroutineScheduler::StopAll(const Component& owner) {
    for (auto& e : entries_) {
        if (e->ownerKey == &owner)
            e->stopped = true;
    }
    Prune();
}

void CoroutineScheduler::StopEverything() {
    for (auto& e : entries_)
        e->stopped = true;
    Prune();
}

int CoroutineScheduler::RunningCount(const Component& owner) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->ownerKey == &owner && !e->stopped;
    }));
}

void CoroutineScheduler::Step(Task::Phase phase) {
    // Tasks started during this step wait for the next one.
    std::vector<long> ids;
    ids.reserve(entries_.size());
    for (const auto& e : entries_)
        ids.push_back(e->id);
    // Each id is looked up afresh because a resumed task can erase entries. With ids 1, 2 and 3,
    // if task 1 stops task 3, the search for 3 fails and it is skipped.
    for (long id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [id](const auto& e) { return e->id == id; });
        if (it == entries_.end())
            continue;
        Entry& e = **it;
        if (e.stopped)
            continue;
        if (!e.owner) {
            e.stopped = true;
            continue;
        }
        e.running = true;
        const bool finished = e.task.Step(phase);
        e.running = false;
        if (finished)
            e.stopped = true;
    }
    Prune();
}

void CoroutineScheduler::Prune() {
    // A task that is running (it stopped itself or its owner) is destroyed once it suspends.
    std::vector<std::unique_ptr<Entry>> dead;
    // The stable partition keeps the remaining tasks in the order they were started, which is the
    // order Step resumes them in.
    auto keep = std::stable_partition(entries_.begin(), entries_.end(),
                                      [](const auto& e) { return !e->stopped || e->running; });
    std::move(keep, entries_.end(), std::back_inserter(dead));
    entries_.erase(keep, entries_.end());
    // Destroying coroutine frames runs their locals' destructors, which may stop other tasks.
    dead.clear();
}

}  // namespace engine

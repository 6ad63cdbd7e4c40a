#include "model/WorkerPool.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

namespace {
std::atomic<unsigned> solverThreads{0};
} // namespace

void SetSolverThreads(unsigned threads) {
    solverThreads = threads;
}

unsigned SolverThreads() {
    const unsigned set = solverThreads;
    return set != 0 ? set : std::max(1u, std::thread::hardware_concurrency());
}

// A mutex and a condition variable rather than std::barrier, whose waiting
// can hang in the standard library of g++ 12. The threads spin a little
// first: a factorisation meets here once per panel, often well within a
// millisecond.
void TThreadTeam::Sync() {
    if (count_ == 1)
        return;
    std::unique_lock<std::mutex> lock(mutex_);
    const unsigned generation = generation_.load(std::memory_order_relaxed);
    if (++waiting_ == count_) {
        waiting_ = 0;
        generation_.store(generation + 1, std::memory_order_release);
        lock.unlock();
        wake_.notify_all();
        return;
    }
    lock.unlock();
    for (int spin = 0; spin < 4000; ++spin)
        if (generation_.load(std::memory_order_acquire) != generation)
            return;
    lock.lock();
    wake_.wait(lock, [&] { return generation_.load(std::memory_order_acquire) != generation; });
}

void RunOnThreads(unsigned threads, const std::function<void(unsigned, TThreadTeam&)>& task) {
    TThreadTeam team;
    {
        std::vector<std::jthread> workers;
        workers.reserve(std::max(1u, threads) - 1);
        try {
            for (unsigned t = 1; t < threads; ++t)
                workers.emplace_back([&team, &task, t] {
                    {
                        std::unique_lock<std::mutex> lock(team.mutex_);
                        team.wake_.wait(lock, [&] { return team.started_; });
                    }
                    task(t, team);
                });
        } catch (const std::system_error&) {
            // Fewer threads than asked: the team is the ones that started.
        }
        {
            std::lock_guard<std::mutex> lock(team.mutex_);
            team.count_ = static_cast<unsigned>(workers.size()) + 1;
            team.started_ = true;
        }
        team.wake_.notify_all();
        task(0, team);
    } // the workers are joined here
}

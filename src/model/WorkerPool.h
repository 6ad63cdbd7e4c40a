// A parallel region on a few threads of our own, for the band solver: the
// threads start with the region and end with it, and meet at a barrier.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

// Threads the solver may use: AvailableCpus() unless set; 0 sets that again.
void SetSolverThreads(unsigned threads);
unsigned SolverThreads();

// The CPUs the calling thread may run on (its affinity mask, which the threads
// it starts inherit), no more than a cgroup CPU quota allows; at least 1.
unsigned AvailableCpus();

// The CPUs that the CPU quotas of the cgroup named in `procCgroup` (the text
// of /proc/self/cgroup) and of its ancestors allow, rounded up: cgroup v2's
// cpu.max, or v1's cpu.cfs_quota_us over cpu.cfs_period_us, read under the
// cgroup file system at `root`. 0 when none sets a quota.
unsigned CgroupCpuLimit(const std::filesystem::path& root, const std::string& procCgroup);

// The threads of one region.
class TThreadTeam {
public:
    unsigned Count() const { return count_; }
    // Waits until every thread of the team has reached this call; what each
    // wrote before it is seen by all after it. A thread spins `spins` times
    // before it sleeps: steps of some microseconds want many more spins than
    // the default, whose steps take a good part of a millisecond.
    void Sync(unsigned spins = 4000);

private:
    friend void RunOnThreads(unsigned, const std::function<void(unsigned, TThreadTeam&)>&);
    unsigned count_ = 1;
    unsigned waiting_ = 0;
    bool started_ = false;
    std::atomic<unsigned> generation_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
};

// Runs task(t, team) for t = 0 .. team.Count() - 1, t = 0 on the calling
// thread, and returns when every call has returned. The team has the threads
// asked for unless the system gives fewer. The task must not throw.
void RunOnThreads(unsigned threads, const std::function<void(unsigned, TThreadTeam&)>& task);

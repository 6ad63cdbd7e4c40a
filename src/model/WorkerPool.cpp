// The solver's thread count and its parallel regions: how many CPUs the
// process may use, a team of threads that meets at a barrier.
#include "model/WorkerPool.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

namespace {
std::atomic<unsigned> solverThreads{0};

// CPUs in the calling thread's affinity mask; 0 when the system does not say.
unsigned AffinityCpus() {
    for (int cpus = 1024; cpus <= (1 << 20); cpus *= 4) {
        cpu_set_t* set = CPU_ALLOC(cpus);
        if (!set)
            return 0;
        const std::size_t size = CPU_ALLOC_SIZE(cpus);
        const int got = sched_getaffinity(0, size, set);
        const int error = errno;
        const int count = got == 0 ? CPU_COUNT_S(size, set) : 0;
        CPU_FREE(set);
        if (got == 0)
            return static_cast<unsigned>(count);
        if (error != EINVAL)
            return 0;
    }
    return 0;
}

// The first line of a small file, empty when it cannot be read.
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

// CPUs of a quota over a period, rounded up; 0 for no quota or an unreadable one.
unsigned QuotaCpus(const std::string& quota, const std::string& period) {
    double q = 0, p = 0;
    std::istringstream qs(quota), ps(period);
    if (!(qs >> q) || !(ps >> p) || !(q > 0) || !(p > 0))
        return 0;
    return static_cast<unsigned>(std::max(1.0, std::min(1e6, std::ceil(q / p))));
}

// A quota of 0 CPUs is no quota.
void KeepSmaller(unsigned& smallest, unsigned cpus) {
    if (cpus != 0 && (smallest == 0 || cpus < smallest))
        smallest = cpus;
}

// The smallest quota of the cgroup at `dir` and of its ancestors up to `top`.
template <class TRead>
unsigned SmallestUpTo(std::filesystem::path dir, const std::filesystem::path& top, TRead read) {
    unsigned smallest = 0;
    while (true) {
        KeepSmaller(smallest, read(dir));
        if (dir == top || !dir.has_relative_path() || dir.parent_path() == dir)
            return smallest;
        dir = dir.parent_path();
    }
}

// The cgroup's folder under `mount`: the path /proc/self/cgroup names, or the
// mount itself where that path is not there (a container shows its own
// cgroup as the root of the mount).
std::filesystem::path CgroupDir(const std::filesystem::path& mount, const std::string& path) {
    const std::filesystem::path dir = mount / std::filesystem::path(path).relative_path();
    std::error_code error;
    return std::filesystem::is_directory(dir, error) ? dir : mount;
}

} // namespace

unsigned CgroupCpuLimit(const std::filesystem::path& root, const std::string& procCgroup) {
    unsigned smallest = 0;
    std::istringstream lines(procCgroup);
    std::string line;
    while (std::getline(lines, line)) {
        // hierarchy-id:controllers:path
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos)
            continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        if (line.compare(0, first, "0") == 0 && controllers.empty()) {
            const std::filesystem::path dir = CgroupDir(root, path);
            KeepSmaller(smallest, SmallestUpTo(dir, root, [](const std::filesystem::path& d) {
                            std::istringstream max(FirstLine(d / "cpu.max"));
                            std::string quota, period;
                            max >> quota >> period;
                            return quota == "max" ? 0u : QuotaCpus(quota, period);
                        }));
            continue;
        }
        std::istringstream names(controllers);
        std::string name;
        bool cpu = false;
        while (std::getline(names, name, ','))
            cpu = cpu || name == "cpu";
        if (!cpu)
            continue;
        for (const std::string& folder : {controllers, std::string("cpu")}) {
            const std::filesystem::path mount = root / folder;
            std::error_code error;
            if (!std::filesystem::is_directory(mount, error))
                continue;
            KeepSmaller(
                smallest,
                SmallestUpTo(CgroupDir(mount, path), mount, [](const std::filesystem::path& d) {
                    return QuotaCpus(FirstLine(d / "cpu.cfs_quota_us"),
                                     FirstLine(d / "cpu.cfs_period_us"));
                }));
            break;
        }
    }
    return smallest;
}

unsigned AvailableCpus() {
    // A quota is set when the container starts; the affinity may change.
    static const unsigned quota = [] {
        std::ifstream in("/proc/self/cgroup");
        std::stringstream text;
        text << in.rdbuf();
        return CgroupCpuLimit("/sys/fs/cgroup", text.str());
    }();
    unsigned cpus = AffinityCpus();
    if (cpus == 0)
        cpus = std::thread::hardware_concurrency();
    if (quota != 0)
        cpus = std::min(cpus, quota);
    return std::max(1u, cpus);
}

void SetSolverThreads(unsigned threads) {
    solverThreads = threads;
}

unsigned SolverThreads() {
    const unsigned set = solverThreads;
    return set != 0 ? set : AvailableCpus();
}

// A mutex and a condition variable rather than std::barrier, whose waiting
// can hang in the standard library of g++ 12. The threads spin a little
// first: a factorisation meets here once per panel, often well within a
// millisecond.
void TThreadTeam::Sync(unsigned spins) {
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
    for (unsigned spin = 0; spin < spins; ++spin)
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

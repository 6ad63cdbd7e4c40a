// Tests of the solver's thread count: the CPUs the affinity mask and a cgroup
// CPU quota allow, and the team of a parallel region.
#include "model/WorkerPool.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "support/TestSupport.h"

namespace {

// Writes text as the one line of the file, making its folders.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text << "\n";
}

// The CPUs of the calling thread's affinity mask.
std::vector<int> MaskCpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &set))
                cpus.push_back(cpu);
    return cpus;
}

TEST(SolverThreads, FollowTheAffinityMaskOfTheThreadThatAsks) {
    const std::vector<int> cpus = MaskCpus();
    ASSERT_FALSE(cpus.empty());
    SetSolverThreads(0);
    EXPECT_LE(SolverThreads(), cpus.size());
    std::stringstream cgroup;
    cgroup << std::ifstream("/proc/self/cgroup").rdbuf();
    const unsigned quota = CgroupCpuLimit("/sys/fs/cgroup", cgroup.str());
    for (std::size_t allowed : {std::size_t{1}, std::size_t{2}}) {
        if (allowed > cpus.size())
            continue;
        SCOPED_TRACE(allowed);
        // A thread of its own, so that the test process keeps its mask.
        unsigned seen = 0, seenInside = 0;
        bool restricted = false;
        std::thread([&] {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (std::size_t i = 0; i < allowed; ++i)
                CPU_SET(cpus[i], &set);
            restricted = sched_setaffinity(0, sizeof set, &set) == 0;
            seen = SolverThreads();
            // The threads of a region inherit the mask and see the same.
            RunOnThreads(2, [&](unsigned t, TThreadTeam&) {
                if (t == 1)
                    seenInside = SolverThreads();
            });
        }).join();
        if (!restricted)
            GTEST_SKIP() << "the system does not let a thread narrow its CPU affinity";
        // A CPU quota of the process's cgroup caps the count further.
        const unsigned expected = quota != 0 ? std::min<unsigned>(quota, allowed) : allowed;
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(seenInside, expected);
    }
    // A count that was set stands, whatever the mask.
    SetSolverThreads(5);
    unsigned seen = 0;
    std::thread([&] {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(cpus[0], &set);
        sched_setaffinity(0, sizeof set, &set);
        seen = SolverThreads();
    }).join();
    EXPECT_EQ(seen, 5u);
    SetSolverThreads(0);
}

TEST(SolverThreads, CgroupQuotaOfTheProcessOrOfAnAncestor) {
    const std::filesystem::path root = TestTempDir() / "cgroup";
    // cgroup v2: /proc/self/cgroup has one line "0::path".
    WriteFile(root / "v2/cpu.max", "max 100000");
    WriteFile(root / "v2/job/cpu.max", "250000 100000"); // 2.5 CPUs: 3 threads
    WriteFile(root / "v2/job/step/cpu.max", "max 100000");
    WriteFile(root / "v2/tight/cpu.max", "50000 100000"); // half a CPU: 1 thread
    WriteFile(root / "v2/tight/inner/cpu.max", "400000 100000");
    WriteFile(root / "v2/free/cpu.max", "max 100000");
    WriteFile(root / "v2/broken/cpu.max", "lots");
    // cgroup v1: the cpu controller's line, its own mount folder.
    WriteFile(root / "v1/cpu,cpuacct/box/cpu.cfs_quota_us", "300000");
    WriteFile(root / "v1/cpu,cpuacct/box/cpu.cfs_period_us", "100000");
    WriteFile(root / "v1/cpu,cpuacct/cpu.cfs_quota_us", "-1");
    WriteFile(root / "v1/cpu,cpuacct/cpu.cfs_period_us", "100000");
    WriteFile(root / "v1/cpu/cpu.cfs_quota_us", "-1");
    WriteFile(root / "v1/cpu/cpu.cfs_period_us", "100000");
    WriteFile(root / "v1/cpu/open/cpu.cfs_quota_us", "-1");
    WriteFile(root / "v1/cpu/open/cpu.cfs_period_us", "100000");
    WriteFile(root / "v1b/cpu/box/cpu.cfs_quota_us", "150000");
    WriteFile(root / "v1b/cpu/box/cpu.cfs_period_us", "100000");

    struct Case {
        const char* root;
        const char* procCgroup;
        unsigned cpus;
    } cases[] = {
        {"v2", "0::/job/step\n", 3},
        {"v2", "0::/job\n", 3},
        {"v2", "0::/tight/inner\n", 1},
        {"v2", "0::/free\n", 0},
        {"v2", "0::/\n", 0},
        {"v2", "0::/broken\n", 0},
        // A container shows its own cgroup as the mount's root.
        {"v2/job", "0::/kubepods/pod7/abc\n", 3},
        {"v1", "12:memory:/box\n4:cpu,cpuacct:/box\n1:name=systemd:/box\n", 3},
        // Only the short name of the mount folder.
        {"v1b", "4:cpu,cpuacct:/box\n", 2},
        {"v1", "4:cpu:/open\n", 0},
        {"v1", "4:cpuacct:/box\n", 0},
        {"v1", "", 0},
        {"nowhere", "0::/job\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.root << " " << c.procCgroup);
        EXPECT_EQ(CgroupCpuLimit(root / c.root, c.procCgroup), c.cpus);
    }
}

TEST(SolverThreads, RegionRunsEveryThreadOnceAndMeetsAtTheBarrier) {
    for (unsigned threads : {1u, 3u, 6u}) {
        SCOPED_TRACE(threads);
        std::vector<int> ran(threads, 0);
        std::atomic<unsigned> before{0};
        bool allBefore = true;
        RunOnThreads(threads, [&](unsigned t, TThreadTeam& team) {
            EXPECT_EQ(team.Count(), threads);
            ++ran[t];
            ++before;
            team.Sync();
            if (t == 0)
                allBefore = before.load() == threads;
        });
        EXPECT_EQ(ran, std::vector<int>(threads, 1));
        EXPECT_TRUE(allBefore);
    }
}

} // namespace

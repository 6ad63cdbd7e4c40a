#include "model/BandSolver.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>
#include <new>
#include <stdexcept>

#include "model/BandFactor.h"
#include "model/Kern.h"
#include "model/Messages.h"
#include "model/WorkerPool.h"

bool TBandMatrix::Allocate(std::size_t rows, std::size_t cols) {
    Release();
    if (cols != 0 && rows > std::numeric_limits<std::size_t>::max() / sizeof(double) / cols)
        return false;
    const std::size_t count = rows * cols;
    // Left uninitialised by new and zeroed in slices on every thread: one
    // serial pass over a band of a gigabyte costs more than its assembly.
    data_.reset(new (std::nothrow) double[count]);
    if (!data_ && count != 0)
        return false;
    const double bytes = static_cast<double>(count) * sizeof(double);
    const unsigned threads =
        std::min(SolverThreads(), static_cast<unsigned>(std::clamp(bytes / 16e6, 1.0, 1024.0)));
    double* data = data_.get();
    RunOnThreads(threads, [data, count](unsigned t, TThreadTeam& team) {
        const std::size_t slice = (count + team.Count() - 1) / team.Count();
        const std::size_t begin = std::min(count, t * slice);
        std::fill(data + begin, data + std::min(count, begin + slice), 0.0);
    });
    rows_ = rows;
    cols_ = cols;
    return true;
}

void TBandMatrix::Release() {
    data_.reset();
    rows_ = cols_ = 0;
}

void ReportNotStable(TStructuur& structure, bool& Ok) {
    ShowMessage("The Construction is not stable.");
    Ok = false;
    structure.Calculated = false;
}

namespace {

int64_t Span(int64_t a, int64_t b) {
    return a > b ? a - b : b - a;
}

// The numbering is usable only as a permutation of 1..n whose members all lie
// within the band it claims.
bool NumberingFits(const TStructuur& structure, int64_t width) {
    const std::size_t n = static_cast<std::size_t>(structure.Joints.Count());
    std::vector<char> used(n + 1, 0);
    for (const TKnoop& joint : structure.Joints) {
        if (joint.Seq < 1 || static_cast<std::size_t>(joint.Seq) > n || used[joint.Seq])
            return false;
        used[joint.Seq] = 1;
    }
    for (const TStaaf& member : structure.Members)
        if (Span(structure.Joints.SeqOf(member.Joint1), structure.Joints.SeqOf(member.Joint2)) >
            width)
            return false;
    return true;
}

} // namespace

namespace {

// The working tables of one trial of the renumbering.
struct TTrialTables {
    // Place of each joint in the current trial, tagged with the trial's run
    // number so that a trial starts with every place empty without clearing.
    std::vector<uint64_t> place;
    uint64_t runs = 0;
    // Order(p) for p <= Last is always written in the current trial, so no tag.
    std::vector<int32_t> order;
    // Joints given a place in the trial: each at most once from a neighbour
    // list and once more as a fresh start, so 2n + 1 entries suffice.
    std::vector<int32_t> touched;
    std::size_t touchedCount = 0;

    explicit TTrialTables(std::size_t n) : place(n + 1, 0), order(n + 2, 0), touched(2 * n + 2, 0) {}
};

struct TTrial {
    int64_t lastDiff = 0;   // as the trial leaves it
    int64_t width = 0;      // the trial's width
    bool taken = false;     // it stayed below the best width
    bool readCarried = false; // it read LastDiff before setting it
};

// Neighbour lists in member order, one entry per member end, indexed by joint
// number: the neighbours of j are adjacent[begin[j] .. begin[j + 1]).
struct TNeighbours {
    std::vector<std::size_t> begin;
    std::vector<int32_t> adjacent;
};

// One trial from start joint s against the best width so far, with the
// LastDiff that the trial before left.
TTrial RunTrial(int64_t s, int64_t n, int64_t best, int64_t lastDiff, const TNeighbours& graph,
                TTrialTables& tables) {
    TTrial trial;
    bool wrote = false;
    // Raw views for the trial loop, the hot part of the renumbering.
    uint64_t* __restrict place = tables.place.data();
    int32_t* __restrict order = tables.order.data();
    int32_t* __restrict touched = tables.touched.data();
    const int32_t* __restrict adjacent = graph.adjacent.data();
    const std::size_t* __restrict begin = graph.begin.data();
    std::size_t touchedCount = 0;
    const uint64_t stamp = ++tables.runs << 32;
    auto setPlace = [&](int64_t joint, int64_t p) {
        place[joint] = stamp | static_cast<uint64_t>(p);
        touched[touchedCount++] = static_cast<int32_t>(joint);
    };
    int64_t trialWidth = 0;
    order[1] = static_cast<int32_t>(s);
    setPlace(s, 1);
    int64_t last = 1;
    int64_t k = 1;
    int64_t cur = s;
    // Degree(cur) is the length of its neighbour list.
    while (begin[cur + 1] != begin[cur] && last <= n) {
        const std::size_t end = begin[cur + 1];
        for (std::size_t e = begin[cur]; e < end; ++e) {
            const int32_t nb = adjacent[e];
            if ((place[nb] & ~uint64_t{0xffffffffu}) == stamp)
                continue;
            last = std::min(last + 1, n);
            order[last] = nb;
            setPlace(nb, last);
            lastDiff = Span(k, last);
            wrote = true;
            if (lastDiff >= best)
                break;
            trialWidth = std::max(trialWidth, lastDiff);
        }
        trial.readCarried = trial.readCarried || !wrote;
        if (lastDiff >= best)
            break;
        ++k;
        if (k > n)
            break;
        cur = k <= last ? order[k] : 0;
        if (cur == 0) {
            // The joints reachable from s are used up: joint k starts afresh.
            cur = k;
            order[k] = static_cast<int32_t>(k);
            setPlace(k, k);
            ++last;
        }
    }
    trial.readCarried = trial.readCarried || !wrote;
    trial.lastDiff = lastDiff;
    trial.width = trialWidth;
    trial.taken = lastDiff < best;
    tables.touchedCount = touchedCount;
    return trial;
}

} // namespace

std::size_t RenumberForBandwidth(TStructuur& structure, int32_t dof) {
    // The trials are short: threads pay off from some thousands of joints.
    const auto joints = static_cast<unsigned>(std::max(0, structure.Joints.Count()));
    return RenumberForBandwidth(structure, dof, std::clamp(joints / 1000, 1u, SolverThreads()));
}

std::size_t RenumberForBandwidth(TStructuur& structure, int32_t dof, unsigned threads) {
    TKnoopColl& joints = structure.Joints;
    const int64_t n = joints.Count();
    const std::size_t un = static_cast<std::size_t>(n);

    TNeighbours graph;
    graph.begin.assign(un + 2, 0);
    std::vector<std::size_t>& first = graph.begin;
    int64_t w0 = 0;
    for (const TStaaf& member : structure.Members) {
        if (member.Joint1 < 1 || member.Joint1 > n || member.Joint2 < 1 || member.Joint2 > n)
            return 0;
        ++first[static_cast<std::size_t>(member.Joint1) + 1];
        ++first[static_cast<std::size_t>(member.Joint2) + 1];
        w0 = std::max(w0, Span(member.Joint1, member.Joint2));
    }
    for (std::size_t j = 1; j <= un + 1; ++j)
        first[j] += first[j - 1];
    graph.adjacent.resize(first[un + 1]);
    {
        std::vector<std::size_t> fill(first.begin(), first.end() - 1);
        for (const TStaaf& member : structure.Members) {
            const auto a = static_cast<std::size_t>(member.Joint1);
            const auto b = static_cast<std::size_t>(member.Joint2);
            graph.adjacent[fill[a]++] = member.Joint2;
            graph.adjacent[fill[b]++] = member.Joint1;
        }
    }
    int64_t best = w0;
    int64_t lastDiff = 0; // carried from trial to trial
    std::vector<int64_t> bestPlace(un + 1, 0);
    std::vector<int64_t> bestTrial(un + 1, 0);
    int64_t takenTrial = 0;
    TTrialTables tables(un);

    // The trials in turn, each against the best width so far.
    auto runInTurn = [&](int64_t s) {
        const TTrial trial = RunTrial(s, n, best, lastDiff, graph, tables);
        lastDiff = trial.lastDiff;
        if (trial.taken) {
            best = trial.width;
            takenTrial = s;
            for (std::size_t t = 0; t < tables.touchedCount; ++t) {
                const std::size_t j = static_cast<std::size_t>(tables.touched[t]);
                bestPlace[j] = static_cast<int64_t>(tables.place[j] & 0xffffffffu);
                bestTrial[j] = s;
            }
        }
    };

    if (threads <= 1 || n < 2) {
        for (int64_t s = 1; s <= n; ++s)
            runInTurn(s);
    } else {
        // Trials in batches on all threads against the best width at the
        // batch's start. A trial abandoned there is abandoned against any
        // smaller width too; the others (taken, or reading the LastDiff of the
        // trial before) run again in turn, so the outcome is that of the
        // trials one after another. The few trials that are taken all come
        // early.
        const int64_t batch = 32 * static_cast<int64_t>(threads);
        std::vector<TTrial> results(static_cast<std::size_t>(batch));
        std::vector<TTrialTables> own(threads - 1, TTrialTables(un));
        std::atomic<int64_t> next{0};
        int64_t batchStart = 1;
        int64_t batchBest = best;
        // Whether lastDiff is what the trials in turn would have left.
        bool exact = true;
        RunOnThreads(threads, [&](unsigned t, TThreadTeam& team) {
            TTrialTables& mine = t == 0 ? tables : own[t - 1];
            while (true) {
                const int64_t end = std::min(n + 1, batchStart + batch);
                for (int64_t i; (i = batchStart + next++) < end;)
                    results[static_cast<std::size_t>(i - batchStart)] =
                        RunTrial(i, n, batchBest, 0, graph, mine);
                team.Sync();
                if (t == 0) {
                    for (int64_t s = batchStart; s < end; ++s) {
                        const TTrial& trial = results[static_cast<std::size_t>(s - batchStart)];
                        if (trial.readCarried && !exact && s > 1) {
                            // The trial before was abandoned against a larger
                            // width: its LastDiff comes from running it again.
                            lastDiff = RunTrial(s - 1, n, best, lastDiff, graph, tables).lastDiff;
                        }
                        if (trial.taken || trial.readCarried) {
                            runInTurn(s);
                            exact = true;
                        } else {
                            lastDiff = trial.lastDiff;
                            exact = best == batchBest;
                        }
                    }
                    batchStart = end;
                    batchBest = best;
                    next = 0;
                }
                team.Sync();
                if (batchStart > n)
                    return;
            }
        });
    }

    if (takenTrial == 0) {
        best = w0;
        for (TKnoop& joint : joints)
            joint.Seq = joint.Number;
    } else {
        for (std::size_t j = 1; j <= un; ++j)
            joints[static_cast<int>(j - 1)].Seq =
                bestTrial[j] == takenTrial ? static_cast<int32_t>(bestPlace[j]) : 0;
    }

    for (const TKnoop& joint : joints)
        if (joint.Seq <= 0)
            return 0;
    if (!NumberingFits(structure, best)) {
        // The queue can put two joints on one place, or leave a member outside
        // the band it measured: the given numbering is always sound.
        best = w0;
        for (TKnoop& joint : joints)
            joint.Seq = joint.Number;
    }
    return static_cast<std::size_t>(best + 1) * static_cast<std::size_t>(dof);
}

namespace {
TBandTimes bandTimes;
TBandObserver bandObserver = nullptr;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

const TBandTimes& LastBandTimes() { return bandTimes; }
void SetBandObserver(TBandObserver observer) { bandObserver = observer; }

void SolveBand(TStructuur& structure, TBandMatrix& K, bool& Ok, std::size_t b, std::size_t n) {
    bandTimes = TBandTimes();
    if (n == 0)
        return; // no equations: the back substitution would start before row 0
    if (bandObserver)
        bandObserver(K);
    auto start = std::chrono::steady_clock::now();
    const std::size_t stop = FactorBand(K.Data(), n, b);
    bandTimes.FactorSeconds = SecondsSince(start);
    if (stop != n) {
        ReportNotStable(structure, Ok);
        return;
    }
    start = std::chrono::steady_clock::now();
    SolveFactoredBand(K.Data(), n, b, structure.Displacements.data());
    bandTimes.SubstitutionSeconds = SecondsSince(start);
}

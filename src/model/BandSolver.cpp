#include "model/BandSolver.h"

#include <algorithm>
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

std::size_t RenumberForBandwidth(TStructuur& structure, int32_t dof) {
    TKnoopColl& joints = structure.Joints;
    const int64_t n = joints.Count();
    const std::size_t un = static_cast<std::size_t>(n);

    // Neighbour lists in member order, one entry per member end, indexed by
    // joint number.
    std::vector<std::size_t> first(un + 2, 0);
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
    std::vector<int32_t> neighbours(first[un + 1]);
    {
        std::vector<std::size_t> fill(first.begin(), first.end() - 1);
        for (const TStaaf& member : structure.Members) {
            const auto a = static_cast<std::size_t>(member.Joint1);
            const auto b = static_cast<std::size_t>(member.Joint2);
            neighbours[fill[a]++] = member.Joint2;
            neighbours[fill[b]++] = member.Joint1;
        }
    }
    int64_t best = w0;
    int64_t lastDiff = 0; // carried from trial to trial
    // Place of each joint in the current trial, tagged with the trial's start
    // joint so that a trial starts with every place empty without clearing.
    std::vector<uint64_t> placeTable(un + 1, 0);
    // Order(p) for p <= Last is always written in the current trial, so no tag.
    std::vector<int32_t> orderTable(un + 2, 0);
    // Joints given a place in the trial: each at most once from a neighbour
    // list and once more as a fresh start, so 2n + 1 entries suffice.
    std::vector<int32_t> touchedTable(2 * un + 2, 0);
    std::vector<int64_t> bestPlace(un + 1, 0);
    std::vector<int64_t> bestTrial(un + 1, 0);
    int64_t takenTrial = 0;
    // Raw views for the trial loop, the hot part of the renumbering.
    uint64_t* __restrict place = placeTable.data();
    int32_t* __restrict order = orderTable.data();
    int32_t* __restrict touched = touchedTable.data();
    const int32_t* __restrict adjacent = neighbours.data();
    const std::size_t* __restrict begin = first.data();

    for (int64_t s = 1; s <= n; ++s) {
        std::size_t touchedCount = 0;
        const uint64_t stamp = static_cast<uint64_t>(s) << 32;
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
                if (lastDiff >= best)
                    break;
                trialWidth = std::max(trialWidth, lastDiff);
            }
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
        if (lastDiff < best) {
            best = trialWidth;
            takenTrial = s;
            for (std::size_t t = 0; t < touchedCount; ++t) {
                const std::size_t j = static_cast<std::size_t>(touched[t]);
                bestPlace[j] = static_cast<int64_t>(place[j] & 0xffffffffu);
                bestTrial[j] = s;
            }
        }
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

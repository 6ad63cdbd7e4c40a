// Times the two inputs that once took quadratic time: a number token glued by
// many signs ("11...1x--...-") and the merge of joints far from the origin
// (as a DXF import or Combine of joints beyond 2e12 m). Prints the size and
// the seconds; both grow linearly.
// Usage: file_reading
#include <chrono>
#include <cstdio>
#include <string>

#include "model/Editing.h"
#include "model/Kern.h"
#include "model/TextFile.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void GluedToken(std::size_t bytes) {
    const std::string token = std::string(bytes / 2, '1') + "x" + std::string(bytes / 2, '-');
    TTextReader r("bench.kvl", token);
    const auto start = std::chrono::steady_clock::now();
    try {
        r.ReadReal("a value");
    } catch (const TFileFault&) {
    }
    std::printf("glued token  %10zu bytes  %8.4f s\n", token.size(), Seconds(start));
}

void FarJoints(int lines) {
    TStructuur s;
    for (int i = 0; i < lines; ++i) {
        for (int end = 0; end < 2; ++end) {
            const int n = s.Joints.Count() + 1;
            s.Joints.Add(TKnoop{n, 0, 3e12 + 10.0 * (i + end), 0, 0});
        }
        TStaaf m;
        m.CreateParts();
        m.Number = i + 1;
        m.Joint1 = 2 * i + 1;
        m.Joint2 = 2 * i + 2;
        s.Members.Add(std::move(m));
    }
    const auto start = std::chrono::steady_clock::now();
    MergeCoincidentJoints(s);
    std::printf("far joints   %10d lines  %8.4f s  (%d joints left)\n", lines, Seconds(start),
                s.Joints.Count());
}

} // namespace

int main() {
    for (std::size_t bytes : {160000u, 1600000u, 10000000u})
        GluedToken(bytes);
    for (int lines : {40000, 400000})
        FarJoints(lines);
    return 0;
}

// The options every solver benchmark takes: --threads N (the solver's threads;
// all it may use unless given) and --kernels x86-64|x86-64-v3|x86-64-v4 (the
// factorisation's instruction set; the widest the processor runs unless given).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "model/BandFactor.h"
#include "model/WorkerPool.h"

namespace bench {

// Applies the options and returns the other arguments; nullopt after a
// message when an option is wrong.
inline std::optional<std::vector<std::string>> SolverOptions(int argc, char** argv) {
    std::vector<std::string> rest;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
            SetSolverThreads(static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10)));
        } else if (std::strcmp(argv[i], "--kernels") == 0 && i + 1 < argc) {
            const std::string name = argv[++i];
            bool known = false;
            for (TBandIsa isa : {TBandIsa::Baseline, TBandIsa::X86_64_V3, TBandIsa::X86_64_V4})
                if (name == BandIsaName(isa)) {
                    known = true;
                    if (!SetBandIsa(isa)) {
                        std::fprintf(stderr, "this processor does not run %s\n", name.c_str());
                        return std::nullopt;
                    }
                }
            if (!known) {
                std::fprintf(stderr, "unknown kernels %s\n", name.c_str());
                return std::nullopt;
            }
        } else {
            rest.emplace_back(argv[i]);
        }
    }
    return rest;
}

} // namespace bench

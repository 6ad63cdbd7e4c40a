// The calculation behind the Calculate command: prepares the model, runs the
// solver of the structure's type, then the evaluation along the members and
// the check of all members. The window only beeps and repaints.
#pragma once

#include <functional>

class TStructuur;
class TLibrary;

enum class TCalculation {
    NoData,       // fewer than two joints or no member; nothing done
    MissingEntry, // a section or material is not in the library; not solved
    NotSolved,    // the solver refused the structure and said why
    Done,         // results stand in the model
};

// Seconds of the steps after the solve, for the benchmarks; the solve's own
// steps are in LastSolveFigures() and LastBandTimes().
struct TCalculationTimes {
    double Evaluation = 0;
    double Check = 0;
};

// `beep` sounds once after the solver returns, whatever its outcome. A frame's
// members are evaluated with `divisions` (20 when 0 or less).
TCalculation Calculate(TStructuur& structure, TLibrary& library,
                       const std::function<void()>& beep, TCalculationTimes* times = nullptr,
                       int divisions = 20);

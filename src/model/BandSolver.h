// Equation numbering for a small band width and the banded symmetric solver
// shared by the four stiffness solvers.
//
// A joint with Seq = s owns the equations (s - 1) * DofPerJoint + k, k from 0
// in the solver's order of degrees of freedom.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/BandFactor.h"

class TStructuur;

// Upper band of a symmetric matrix in one contiguous buffer: row i holds the
// diagonal A(i,i) at column 0 and A(i,i+j) at column j, 1 <= j < Cols(). Rows
// are Cols() doubles apart. Entries beyond the matrix (i + j >= Rows()) stay 0.
class TBandMatrix {
public:
    TBandMatrix() = default;

    // Zero-filled rows x cols, zeroed on all the solver's threads; false (and
    // empty) when it does not fit in memory.
    bool Allocate(std::size_t rows, std::size_t cols);
    void Release();

    std::size_t Rows() const { return rows_; }
    std::size_t Cols() const { return cols_; }
    double* Row(std::size_t i) { return data_.get() + i * cols_; }
    const double* Row(std::size_t i) const { return data_.get() + i * cols_; }
    double& At(std::size_t i, std::size_t j) { return data_[i * cols_ + j]; }
    double At(std::size_t i, std::size_t j) const { return data_[i * cols_ + j]; }
    double* Data() { return data_.get(); }

private:
    std::unique_ptr<double[]> data_;
    std::size_t rows_ = 0;
    std::size_t cols_ = 0;
};

// Gives every joint its Seq for a small band width and returns the band
// columns (w + 1) * dof, w the largest Seq difference over the members; 0 when
// some joint got no place (the members do not connect all joints).
// Runs on several threads for a large structure; the numbering does not depend
// on the number of threads.
std::size_t RenumberForBandwidth(TStructuur& structure, int32_t dof);
// The same on the given number of threads.
std::size_t RenumberForBandwidth(TStructuur& structure, int32_t dof, unsigned threads);

// Solves K u = F in place, F being structure.Displacements (n entries): K is
// overwritten with its factors (pivot in column 0, multipliers beside it) and F
// with u. A pivot that is not positive reports the structure not stable and
// stops before the back substitution. Ok must be true on entry.
void SolveBand(TStructuur& structure, TBandMatrix& K, bool& Ok, std::size_t b, std::size_t n);

// "The Construction is not stable.": Ok and structure.Calculated become false.
void ReportNotStable(TStructuur& structure, bool& Ok);

// Seconds of the two phases of the last SolveBand, for the benchmarks.
struct TBandTimes {
    double FactorSeconds = 0;
    double SubstitutionSeconds = 0;
};
const TBandTimes& LastBandTimes();

// Called with the assembled matrix right before it is factorised; lets a
// benchmark time another factorisation on the same matrix. nullptr: none.
using TBandObserver = void (*)(const TBandMatrix&);
void SetBandObserver(TBandObserver observer);

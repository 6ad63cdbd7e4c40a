// Factorisation and solution of a symmetric positive definite band system in
// place. Row i of the buffer holds A(i,i) at column 0 and A(i,i+j) at column j
// (0 <= j < B), rows of B doubles one after another. Afterwards column 0 holds
// the pivot d(i) and column j the multiplier A(i,i+j)/d(i): the system is
// L D L^T with L stored row by row as its transpose.
//
// The same buffer read as column-major lower band storage with leading
// dimension B is what LAPACK's dpbtrf('L') takes, which the benchmark uses.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

// A pivot counts as not positive when it is not above this share of the
// diagonal the row had before elimination, a few units of the last digit: the
// round-off residue of a mechanism must not pass for stiffness. A sound
// structure with a member some 1e13 times stiffer than the rest keeps pivots
// near 1e-14 of their diagonal; whether such a solution has kept its digits is
// for the solver to tell.
constexpr double PivotTolerance = 1e-15;

// Factorises K (n rows of b doubles). Returns n on success, otherwise the row
// whose pivot was not positive; rows from there on are left partly reduced.
// Runs on up to SolverThreads() threads, fewer for a small band; the factors
// are the same on any number of threads.
std::size_t FactorBand(double* k, std::size_t n, std::size_t b);
// The same on exactly the given number of threads.
std::size_t FactorBand(double* k, std::size_t n, std::size_t b, unsigned threads);

// Threads the last FactorBand ran on (the system may give fewer than asked),
// for the benchmarks.
unsigned LastFactorThreads();

// Solves with the factors of FactorBand: f holds the right-hand side on entry
// and the solution on return. Runs on up to SolverThreads() threads, fewer for
// a small band; the solution is the same on any number of threads.
void SolveFactoredBand(const double* k, std::size_t n, std::size_t b, double* f);
// The same on exactly the given number of threads.
void SolveFactoredBand(const double* k, std::size_t n, std::size_t b, double* f,
                       unsigned threads);

// Told the share (0 to 1) of the columns factorised, at the start of every
// factorisation and then at most every 50 ms, on the thread that called
// FactorBand; the window shows it and keeps painting. Empty: nobody listens.
void SetFactorProgress(std::function<void(double)> progress);

// The instruction sets the factorisation has kernels for. Each gives the same
// factors on any number of threads, and they agree with each other to
// rounding.
enum class TBandIsa { Baseline, X86_64_V3, X86_64_V4 };
// Whether this processor runs the kernels of the instruction set.
bool BandIsaRuns(TBandIsa isa);
// The kernels FactorBand uses: the widest the processor runs, unless set.
TBandIsa BandIsa();
// Sets the kernels (tests and benchmarks); nullopt: the widest again. False,
// and nothing changed, when the processor does not run them.
bool SetBandIsa(std::optional<TBandIsa> isa);
// "x86-64", "x86-64-v3" or "x86-64-v4".
const char* BandIsaName(TBandIsa isa);

// Typed failures for what data and users can cause, and a small result type
// (std::expected is not in C++20).
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

// What went wrong and where: the message a user reads, with file and line when
// the fault is in a file.
struct TFault {
    std::string Message;
    std::string File;
    int Line = 0;

    // "Message (file, line N)" or just the message.
    std::string Text() const;
};

// The run-time error of the program: shown in a message box at the handler's
// edge, it ends the current action.
class ERunTimeError : public std::runtime_error {
public:
    explicit ERunTimeError(TFault fault)
        : std::runtime_error(fault.Text()), fault_(std::move(fault)) {}
    explicit ERunTimeError(const std::string& message) : ERunTimeError(TFault{message, {}, 0}) {}
    const TFault& Fault() const { return fault_; }

private:
    TFault fault_;
};

template <class T> class TResult {
public:
    TResult(T value) : state_(std::move(value)) {}
    TResult(TFault fault) : state_(std::move(fault)) {}

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }
    T& Value() { return std::get<0>(state_); }
    const T& Value() const { return std::get<0>(state_); }
    T& operator*() { return Value(); }
    T* operator->() { return &Value(); }
    const TFault& Fault() const { return std::get<1>(state_); }

private:
    std::variant<T, TFault> state_;
};

// For operations that return nothing on success.
struct TDone {};
using TStatus = TResult<TDone>;
inline TStatus Success() { return TDone{}; }

// A run-time error ends the action it happened in, never the program: every
// handler runs inside Guarded, which shows the error in a message box. The
// application's notify catches whatever still gets that far.
#pragma once

#include <QApplication>
#include <exception>
#include <utility>

// Shows the message of the exception now being handled.
void ShowCurrentException() noexcept;

template <class F> bool Guarded(F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
        return true;
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}

// Wraps a handler for connect().
template <class F> auto GuardedSlot(F handler) {
    return [handler = std::move(handler)]() mutable { Guarded(handler); };
}

class TKavelornApplication final : public QApplication {
public:
    TKavelornApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

// How Calculate runs: the calculation on a worker thread, the window thread
// meanwhile showing the core's messages and, for a long calculation, a progress
// dialog that nothing closes; the windows repaint but take no input.
#pragma once

#include <functional>

// How long a Calculate runs before it shows its progress (500 ms unless set);
// tests shorten it.
void SetCalculateProgressDelay(int milliseconds);

// Called on the worker thread just before the calculation; tests hold the
// calculation there, or make it fail. Empty: nothing is called.
void SetCalculationStartHook(std::function<void()> hook);

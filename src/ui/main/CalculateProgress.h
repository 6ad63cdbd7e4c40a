// The progress of a long Calculate: after a while a modal progress dialog,
// which keeps the windows from input while the model is calculated, and the
// event loop kept running so that the windows still paint.
#pragma once

// How long a Calculate runs before it shows its progress (500 ms unless set);
// tests shorten it.
void SetCalculateProgressDelay(int milliseconds);

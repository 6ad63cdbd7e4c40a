// The program block: the windows of the run, created once, and the message loop.
#pragma once

class QWidget;

// Shows a secondary window: visible and focused, never modal.
void ShowWindow(QWidget& window);

// Creates the main window and then the other windows, in their order.
void CreateWindows();

int RunProgram(int argc, char** argv);

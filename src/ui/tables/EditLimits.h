// Small helpers of the table windows' edit fields: a limit on what the user
// may type (the program's own writes are never cut) and the step of an
// up-down control whose buddy is an edit.
#pragma once

#include <string>

class QLineEdit;

// At most maxChars characters typed into the edit; with upperCase what is
// typed is turned to upper case. Only typing is limited: a text the program
// writes stays whole.
void LimitTyping(QLineEdit* edit, int maxChars, bool upperCase = false);

// The text an up-down control writes into its buddy: the buddy's number (0
// when it holds none) moved by step and kept within low..high.
std::string UpDownStep(const std::string& buddyText, int step, int low, int high);

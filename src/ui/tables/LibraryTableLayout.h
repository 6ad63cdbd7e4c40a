// The layout the two library tables share: a unit label under each caption,
// and the fields of the columns that are not shown as a second row of the
// edit line.
#pragma once

#include <vector>

class QLabel;
class TGridWindow;

// Rearranges the window's grid; columns from `shown` on get no list. Returns
// the unit label of every column, in column order.
std::vector<QLabel*> ArrangeLibraryTable(TGridWindow& window, int shown);

// The program's one printer: the choice of the printer-setup dialog holds for
// every print command until it is changed.
#pragma once

class QPrinter;

QPrinter& Printer();

// The program's texts are single-byte Windows-1252, as in its files; Qt wants
// Unicode. These two convert at the window edge and nowhere else.
#pragma once

#include <QString>
#include <string>
#include <string_view>

QString FromAnsi(std::string_view text);
// Characters outside Windows-1252 become '?'.
std::string ToAnsi(const QString& text);
// As ToAnsi; `lost` tells whether a character had to become '?'.
std::string ToAnsi(const QString& text, bool& lost);
// What a typed text changed on its way into the program's bytes.
struct TTextChanges {
    bool Lost = false;    // characters outside Windows-1252, stored as '?'
    bool Control = false; // control characters, stored as blanks
};
// A text the user typed or pasted, as the program stores it: ToAnsi, and a
// control character (a pasted tab or line end), which no file gives back
// inside a name or a line, becomes a blank. What it changed is added to
// `changes`.
std::string ToStoredText(const QString& text, TTextChanges& changes);
// What the user is told about `what` ("the header"); empty when nothing changed.
std::string ChangedCharactersMessage(const TTextChanges& changes, const std::string& what);
// ToStoredText, and when it changed a character a message says so, naming
// what the text is.
std::string ToAnsiTold(const QString& text, const std::string& what);
// The message for characters outside Windows-1252.
std::string LostCharactersMessage(const std::string& what);

// File names are the file system's own bytes (UTF-8 here), not program texts.
QString FromFileName(const std::string& name);
std::string ToFileName(const QString& name);

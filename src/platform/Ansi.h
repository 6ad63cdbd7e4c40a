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
// As ToAnsi, and when a character had to become '?' a message says so,
// naming what the text is ("the header").
std::string ToAnsiTold(const QString& text, const std::string& what);
// The message ToAnsiTold shows.
std::string LostCharactersMessage(const std::string& what);

// File names are the file system's own bytes (UTF-8 here), not program texts.
QString FromFileName(const std::string& name);
std::string ToFileName(const QString& name);

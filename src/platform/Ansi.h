// The program's texts are single-byte Windows-1252, as in its files; Qt wants
// Unicode. These two convert at the window edge and nowhere else.
#pragma once

#include <QString>
#include <string>
#include <string_view>

QString FromAnsi(std::string_view text);
// Characters outside Windows-1252 become '?'.
std::string ToAnsi(const QString& text);

// File names are the file system's own bytes (UTF-8 here), not program texts.
QString FromFileName(const std::string& name);
std::string ToFileName(const QString& name);

// The tool bar's pictures, drawn as vector art.
#pragma once

#include <QIcon>

// The picture of a tool button by its name ("ButtonZoomIn", ...).
QIcon ToolIcon(const char* buttonName);

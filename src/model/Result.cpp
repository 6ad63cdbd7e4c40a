/*
 * Puts file and line behind the message, leaving out an empty File or a Line below 1.
 */
#include "model/Result.h"

std::string TFault::Text() const {
    if (File.empty())
        return Line > 0 ? Message + " (line " + std::to_string(Line) + ")" : Message;
    if (Line > 0)
        return Message + " (" + File + ", line " + std::to_string(Line) + ")";
    return Message + " (" + File + ")";
}

// The topics of the help window, one for each help context number.
#pragma once

#include <cstdint>
#include <vector>

struct THelpTopic {
    int32_t Context;
    const char* Title;
    const char* Text; // paragraphs separated by an empty line
};

const std::vector<THelpTopic>& HelpTopics();
// nullptr when no topic has the number.
const THelpTopic* FindHelpTopic(int32_t context);

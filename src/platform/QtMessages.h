// The core's messages shown in the platform's message boxes.
#pragma once

#include "model/Messages.h"

class TQtMessages final : public TMessages {
public:
    void Info(const std::string& text) override;
    bool YesNo(const std::string& text) override;
    void Error(const std::string& text) override;
};

// Routes the core's messages to the message boxes for the whole run.
void InstallQtMessages();

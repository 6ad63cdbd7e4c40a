// The one way the core speaks to the user. The windows install an
// implementation on message boxes; tests install a recorder.
#pragma once

#include <string>

class TMessages {
public:
    virtual ~TMessages() = default;
    virtual void Info(const std::string& text) = 0;
    virtual bool YesNo(const std::string& text) = 0;
    virtual void Error(const std::string& text) = 0;
};

// Installs the implementation; nullptr restores the silent default.
void SetMessages(TMessages* messages);
TMessages& Messages();

inline void ShowMessage(const std::string& text) { Messages().Info(text); }
inline bool AskYesNo(const std::string& text) { return Messages().YesNo(text); }
inline void ShowError(const std::string& text) { Messages().Error(text); }

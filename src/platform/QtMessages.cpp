/*
 * Passes the core's messages on to whichever dialogs object is installed at that moment.
 */
#include "platform/QtMessages.h"

#include "platform/Dialogs.h"

void TQtMessages::Info(const std::string& text) {
    MessageInformation(text);
}
bool TQtMessages::YesNo(const std::string& text) {
    return MessageYesNo(text);
}
void TQtMessages::Error(const std::string& text) {
    MessageRunTimeError(text);
}

void InstallQtMessages() {
    // Static, because SetMessages receives its address and the object must outlive this call.
    static TQtMessages messages;
    SetMessages(&messages);
}

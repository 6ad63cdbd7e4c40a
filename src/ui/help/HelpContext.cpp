/*
 * Defines the two help globals; the context starts as the main window's.
 */
#include "ui/help/HelpContext.h"

int32_t HelpContextId = HelpContext::MainWindow;
std::string HelpFile;

// Which commands of the main window have a handler. A menu item or tool button
// whose handler is not listed here is shown disabled.
#include "ui/Menu.h"

const std::map<std::string, TFormKavelorn::THandler>& CommandBindings() {
    static const std::map<std::string, TFormKavelorn::THandler> bindings = {
        // File
        {"ExitClick", &TFormKavelorn::ExitClick},
        // Drawing
        {"RedrawClick", &TFormKavelorn::RedrawClick},
        // Help
        {"HelpClick", &TFormKavelorn::HelpClick},
        {"AboutClick", &TFormKavelorn::AboutClick},
    };
    return bindings;
}

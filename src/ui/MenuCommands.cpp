// Which commands of the main window have a handler. A menu item or tool button
// whose handler is not listed here is shown disabled. To bring a command to
// life, define its handler (declared in Menu.h) in a file of its own and add
// its line here.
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

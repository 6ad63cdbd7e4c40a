// Which commands of the main window have a handler. A menu item or tool button
// whose handler is not listed here is shown disabled. To bring a command to
// life, define its handler (declared in Menu.h) in a file of its own and add
// its line here.
#include "ui/main/Menu.h"

// Run and ApplyBindings both read this table, so a command that is shown enabled is also one that
// Run finds. A key must match the handler text in AddItem or in the tool bar's layout letter for
// letter: written as "Openclick", it would leave "OpenClick" disabled and Run would return false
// for it, and the compiler would not notice. Keys are names of commands, not of buttons:
// "ButtonNew" is not here, but its handler "NewClick" is.
const std::map<std::string, TFormKavelorn::THandler>& CommandBindings() {
    // Built on the first call and kept until the program ends, so it does not depend on the order
    // in which globals of other files are set up. The values are pointers to member functions and
    // need a window to be called on, as Run does with this->*handler. Taking the address of a
    // handler makes the linker ask for its definition, so a declaration alone is not enough for a
    // line here. Of two lines with the same key the map keeps just one, without a warning.
    static const std::map<std::string, TFormKavelorn::THandler> bindings = {
        // File
        {"NewClick", &TFormKavelorn::NewClick},
        {"OpenClick", &TFormKavelorn::OpenClick},
        {"SaveClick", &TFormKavelorn::SaveClick},
        {"CombineClick", &TFormKavelorn::CombineClick},
        {"ImportClick", &TFormKavelorn::ImportClick},
        {"ExportClick", &TFormKavelorn::ExportClick},
        {"TextinClick", &TFormKavelorn::TextinClick},
        {"TextoutClick", &TFormKavelorn::TextoutClick},
        {"OpenLibraryClick", &TFormKavelorn::OpenLibraryClick},
        {"SaveLibrary1Click", &TFormKavelorn::SaveLibrary1Click},
        {"ExitClick", &TFormKavelorn::ExitClick},
        // Structure
        {"JointsClick", &TFormKavelorn::JointsClick},
        {"MembersClick", &TFormKavelorn::MembersClick},
        {"SupportJointsClick", &TFormKavelorn::SupportJointsClick},
        {"N2DimensionsClick", &TFormKavelorn::N2DimensionsClick},
        {"N3DimensionsClick", &TFormKavelorn::N3DimensionsClick},
        {"Truss1Click", &TFormKavelorn::Truss1Click},
        {"Frame1Click", &TFormKavelorn::Frame1Click},
        {"UnitsClick", &TFormKavelorn::UnitsClick},
        {"CrossSectionalDataClick", &TFormKavelorn::CrossSectionalDataClick},
        {"MaterialDataClick", &TFormKavelorn::MaterialDataClick},
        // Loads
        {"JointLoadsClick", &TFormKavelorn::JointLoadsClick},
        {"MemberLoadsClick", &TFormKavelorn::MemberLoadsClick},
        {"LoadCombinationsClick", &TFormKavelorn::LoadCombinationsClick},
        {"NeglectWeightClick", &TFormKavelorn::NeglectWeightClick},
        {"CalculateWeightClick", &TFormKavelorn::CalculateWeightClick},
        {"TemperatureClick", &TFormKavelorn::TemperatureClick},
        // Calculate
        {"CalculateClick", &TFormKavelorn::CalculateClick},
        {"Eurocode3Click", &TFormKavelorn::Eurocode3Click},
        {"JointDisplacementsClick", &TFormKavelorn::JointDisplacementsClick},
        {"MemberForcesClick", &TFormKavelorn::MemberForcesClick},
        {"ReactionsClick", &TFormKavelorn::ReactionsClick},
        {"NTMForcesClick", &TFormKavelorn::NTMForcesClick},
        {"NTMStressesClick", &TFormKavelorn::NTMStressesClick},
        {"voldoet", &TFormKavelorn::voldoet},
        {"BucklingClick", &TFormKavelorn::BucklingClick},
        {"MemberDesignClick", &TFormKavelorn::MemberDesignClick},
        // Drawing
        {"RedrawClick", &TFormKavelorn::RedrawClick},
        {"DrawingOptionsClick", &TFormKavelorn::DrawingOptionsClick},
        // View
        {"ButtonZoomInClick", &TFormKavelorn::ButtonZoomInClick},
        {"ButtonZoomOutClick", &TFormKavelorn::ButtonZoomOutClick},
        {"ButtonLeftClick", &TFormKavelorn::ButtonLeftClick},
        {"ButtonRightClick", &TFormKavelorn::ButtonRightClick},
        {"ButtonUpClick", &TFormKavelorn::ButtonUpClick},
        {"ButtonDownClick", &TFormKavelorn::ButtonDownClick},
        {"ButtonRotateLeftClick", &TFormKavelorn::ButtonRotateLeftClick},
        {"ButtonRotateRightClick", &TFormKavelorn::ButtonRotateRightClick},
        {"ButtonRotateUpClick", &TFormKavelorn::ButtonRotateUpClick},
        {"ButtonRotateDownClick", &TFormKavelorn::ButtonRotateDownClick},
        // Print
        {"Header1Click", &TFormKavelorn::Header1Click},
        {"PrintStructuralDataClick", &TFormKavelorn::PrintStructuralDataClick},
        {"PrintDrawingClick", &TFormKavelorn::PrintDrawingClick},
        {"PrinterSetupClick", &TFormKavelorn::PrinterSetupClick},
        {"ToolButtonPrintClick", &TFormKavelorn::ToolButtonPrintClick},
        {"ToolButtonCalcolatorClick", &TFormKavelorn::ToolButtonCalcolatorClick},
        // Help
        {"HelpClick", &TFormKavelorn::HelpClick},
        {"AboutClick", &TFormKavelorn::AboutClick},
    };
    // The map is static and const, so the reference stays valid after the return and callers can
    // search it without a copy.
    return bindings;
}

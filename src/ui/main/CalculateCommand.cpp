// The Calculate command: the calculation itself is the core's; the window
// beeps once the solver has spoken and repaints with the view as it is.
#include "platform/Dialogs.h"
#include "results/Calculate.h"
#include "ui/main/Menu.h"
#include "ui/resultwindows/NTMWindow.h"

void TFormKavelorn::CalculateClick() {
    // The internal-force window's divisions; its member list starts afresh.
    if (Calculate(
            Structure(), Library(), [] { Beep(); }, nullptr, FormNTM().Divisions()) ==
            TCalculation::Done &&
        Structure().IsFrame)
        FormNTM().FillMemberList();
    FormPaint();
}

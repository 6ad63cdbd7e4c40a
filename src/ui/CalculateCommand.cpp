// The Calculate command: the calculation itself is the core's; the window
// beeps once the solver has spoken and repaints with the view as it is.
#include "platform/Dialogs.h"
#include "results/Calculate.h"
#include "ui/Menu.h"

void TFormKavelorn::CalculateClick() {
    Calculate(Structure(), Library(), [] { Beep(); });
    FormPaint();
}

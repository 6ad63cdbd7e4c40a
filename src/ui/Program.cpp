/*
 * Creates the windows of the program and runs its event loop. RunProgram makes the application
 * object first, as Qt needs one before any widget, then has CreateWindows build the main window
 * and after it the secondary ones. Only then is the main window sized, shown and painted and the
 * loop entered.
 */
#include "ui/Program.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/QtMessages.h"
#include "ui/About.h"
#include "ui/BucklingWindow.h"
#include "ui/DrawingOptions.h"
#include "ui/EuroCode.h"
#include "ui/HelpWindow.h"
#include "ui/Knoopgeg.h"
#include "ui/KnoopChange.h"
#include "ui/MateriaalGeg.h"
#include "ui/MaterialChange.h"
#include "ui/MemberDesign.h"
#include "ui/MemberStress.h"
#include "ui/NTMWindow.h"
#include "ui/ProfielGeg.h"
#include "ui/SectionChange.h"
#include "ui/StaafChange.h"
#include "ui/StaafGeg.h"
#include "ui/SteunGeg.h"
#include "ui/KnoopBelastGeg.h"
#include "ui/StaafBelastGeg.h"
#include "ui/Menu.h"
#include "ui/ResultLists.h"
#include "ui/SmallDialogs.h"

// show() alone leaves a window that is already open behind the others; raise() and
// activateWindow() bring it to the front with the focus.
void ShowWindow(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void CreateWindows() {
    InstallQtMessages();
    SetHelpViewer([](int32_t context) { HelpWindow().ShowTopic(context); });
    // The pointer is not kept here. RunProgram uses FormKavelorn without a null test, so it has to
    // be set by the time CreateWindows returns.
    new TFormKavelorn();
    // The other windows follow in the order the later ones rely on; each is
    // created here once and only shown and hidden from then on.
    FormKnoopgeg();
    FormStaafgeg();
    FormSteunGeg();
    FormKnoopBelastGeg();
    FormStaafBelastGeg();
    FormStaafKracht();
    FormReacties();
    FormKnoopVerpl();
    FormKnoopCopy();
    FormLoadCases();
    FormUnits();
    FormDrawingOptions();
    FormTemperatuur();
    FormKnoopChange();
    FormStaafChange();
    FormSectionChange();
    FormMaterialChange();
    FormProfielGeg();
    FormMateriaalGeg();
    FormAbout();
    FormHeader();
    FormEuroCode();
    FormNTM();
    FormMemberStress();
    FormBuckling();
    FormMemberDesign();
}

int RunProgram(int argc, char** argv) {
    TKavelornApplication app(argc, argv);
    app.setApplicationName("Kavelorn");
    CreateWindows();
    // Without a window manager "maximized" means nothing: fill the screen then.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        FormKavelorn->setGeometry(screen->availableGeometry());
    FormKavelorn->showMaximized();
    FormKavelorn->FormPaint();
    const int rc = app.exec();
    // Deleted while app still exists, since a widget must not outlive the QApplication.
    delete FormKavelorn;
    return rc;
}

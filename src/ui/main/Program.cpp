#include "ui/main/Program.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/QtMessages.h"
#include "ui/main/About.h"
#include "ui/resultwindows/BucklingWindow.h"
#include "ui/dialogs/DrawingOptions.h"
#include "ui/resultwindows/EuroCode.h"
#include "ui/help/HelpWindow.h"
#include "ui/tables/Knoopgeg.h"
#include "ui/editors/KnoopChange.h"
#include "ui/tables/MateriaalGeg.h"
#include "ui/tables/MaterialChange.h"
#include "ui/resultwindows/MemberDesign.h"
#include "ui/resultwindows/MemberStress.h"
#include "ui/resultwindows/NTMWindow.h"
#include "ui/tables/ProfielGeg.h"
#include "ui/tables/SectionChange.h"
#include "ui/editors/StaafChange.h"
#include "ui/tables/StaafGeg.h"
#include "ui/tables/SteunGeg.h"
#include "ui/tables/KnoopBelastGeg.h"
#include "ui/tables/StaafBelastGeg.h"
#include "ui/main/Menu.h"
#include "ui/resultwindows/ResultLists.h"
#include "ui/dialogs/SmallDialogs.h"

namespace {

// The first time a window opens it stands over the main window's drawing,
// inside the screen; a window the program or the user has moved keeps its place.
void PlaceNearMainWindow(QWidget& window) {
    if (window.testAttribute(Qt::WA_Moved))
        return;
    QRect frame = window.frameGeometry();
    frame.moveCenter(FormKavelorn->frameGeometry().center());
    const QScreen* screen = FormKavelorn->screen();
    if (screen != nullptr) {
        const QRect room = screen->availableGeometry();
        frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() - frame.width())));
        frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() - frame.height())));
    }
    window.move(frame.topLeft());
}

} // namespace

void ShowWindow(QWidget& window) {
    // A window of its own (not one opened from another window) is transient
    // for the main window, so the window manager keeps it above the main
    // window, also when the main window is maximised and clicked. X is told
    // so only for a window of the dialog type.
    if (FormKavelorn != nullptr && &window != FormKavelorn && window.parentWidget() == nullptr) {
        if (window.windowType() == Qt::Window && window.isHidden())
            window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        window.winId();
        FormKavelorn->winId();
        window.windowHandle()->setTransientParent(FormKavelorn->windowHandle());
        if (window.isHidden())
            PlaceNearMainWindow(window);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

void CreateWindows() {
    InstallQtMessages();
    SetHelpViewer([](int32_t context) { HelpWindow().ShowTopic(context); });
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
    delete FormKavelorn;
    return rc;
}

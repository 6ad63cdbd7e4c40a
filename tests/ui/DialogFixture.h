// The main window of CommandTest with the small dialogs and the drawing
// options hidden again after each test, so that every test shows them afresh.
#pragma once

#include <QPushButton>
#include <QToolButton>

#include "CommandFixture.h"
#include "drawing/grafisch.h"
#include "ui/dialogs/DrawingOptions.h"
#include "ui/main/Program.h"
#include "ui/dialogs/SmallDialogs.h"

class DialogTest : public CommandTest {
protected:
    void TearDown() override {
        for (QWidget* w : Dialogs())
            w->hide();
        CommandTest::TearDown();
    }

    static std::vector<QWidget*> Dialogs() {
        return {&FormLoadCases(), &FormUnits(), &FormTemperatuur(), &FormHeader(),
                &FormDrawingOptions()};
    }

    // Presses a push button of a window by its name, as the user does.
    static void Press(QWidget& form, const char* button) {
        auto* b = form.findChild<QPushButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }

    // Shows the dialog from the active main window and waits until it takes
    // the keys.
    void ShowActive(QWidget& form) {
        ASSERT_TRUE(ShowFromMain(form, [&form] { ShowWindow(form); }));
    }

    // A view of the user's own, which a redraw resets and a repaint keeps.
    static void UserView() {
        Structure().View.AngleH = 45;
        Structure().View.AngleV = 5;
        DrawState().ZoomFactor = 1.5;
        DrawState().Pan = {12, -7};
        SelectedJoint1 = 2;
    }
    static bool ViewWasReset() {
        return Structure().View.AngleH == 20 && Structure().View.AngleV == 20 &&
               DrawState().ZoomFactor == 1.0 && DrawState().Pan.X == 0 && DrawState().Pan.Y == 0 &&
               SelectedJoint1 == 0;
    }
    static bool ViewWasKept() {
        return Structure().View.AngleH == 45 && Structure().View.AngleV == 5 &&
               DrawState().ZoomFactor == 1.5 && DrawState().Pan.X == 12 && DrawState().Pan.Y == -7;
    }
};

// Messages belong to the window that raised them, and the secondary windows
// stay above the main window.
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include "CommandFixture.h"
#include "ui/dialogs/SmallDialogs.h"
#include "ui/resultwindows/ResultLists.h"
#include "ui/tables/Knoopgeg.h"
#include "ui/tables/MemberTable.h"
#include "ui/tables/StaafGeg.h"
#include "ui/tables/SteunGeg.h"
#include "ui/tables/SupportTable.h"

namespace {

// Until the window is the application's active window (isActiveWindow also
// says true for a window that only shares the activation of another).
bool WaitActive(QWidget* w) {
    return QTest::qWaitFor([w] { return QApplication::activeWindow() == w; });
}

class WindowStacking : public CommandTest {
protected:
    void TearDown() override {
        for (QWidget* w : {static_cast<QWidget*>(&FormStaafgeg()),
                           static_cast<QWidget*>(&FormSteunGeg()),
                           static_cast<QWidget*>(&FormTemperatuur()),
                           static_cast<QWidget*>(&FormKnoopVerpl())})
            w->hide();
        CommandTest::TearDown();
    }
    // The window manager's view: the window is shown active, and transient
    // for the main window.
    void ExpectAboveMain(QWidget& w) {
        ASSERT_TRUE(WaitActive(&w));
        ASSERT_NE(w.windowHandle(), nullptr);
        EXPECT_EQ(w.windowHandle()->transientParent(), window->windowHandle());
        // On X only a dialog-type window is told to the window manager as
        // transient (WM_TRANSIENT_FOR): a plain window drops behind the main
        // window when the drawing is clicked.
        EXPECT_EQ(w.windowHandle()->type(), Qt::Dialog);
    }
};

TEST_F(WindowStacking, AMessageOfATableBelongsToTheTableAndTheTableStaysAbove) {
    Triangle(Structure());
    ASSERT_TRUE(window->Run("MembersClick"));
    TFormStaafgeg& members = FormStaafgeg();
    ExpectAboveMain(members);
    members.SetFieldText(TMemberTable::Key, "4");
    members.SetFieldText(TMemberTable::Begin, "1");
    members.SetFieldText(TMemberTable::End, "7");
    dialogs.Calls.clear();
    members.ButtonAddClick();
    ASSERT_EQ(dialogs.Texts("info"), std::vector<std::string>{"Joint 2 not found"});
    EXPECT_EQ(dialogs.Calls[0].Parent, &members);

    ASSERT_TRUE(window->Run("SupportJointsClick"));
    TFormSteunGeg& supports = FormSteunGeg();
    ExpectAboveMain(supports);
    supports.SetFieldText(TSupportTable::Key, "9");
    dialogs.Calls.clear();
    supports.ButtonAddClick();
    ASSERT_EQ(dialogs.Texts("info"), std::vector<std::string>{"Joint number not found."});
    EXPECT_EQ(dialogs.Calls[0].Parent, &supports);
}

TEST_F(WindowStacking, DialogsAndResultWindowsStayAboveTheMainWindow) {
    Triangle(Structure());
    ASSERT_TRUE(window->Run("TemperatureClick"));
    ExpectAboveMain(FormTemperatuur());
    ASSERT_TRUE(window->Run("JointDisplacementsClick"));
    ExpectAboveMain(FormKnoopVerpl());
}

TEST_F(WindowStacking, AWindowJustHiddenIsNoParent) {
    ASSERT_TRUE(window->Run("TemperatureClick"));
    ASSERT_TRUE(WaitActive(&FormTemperatuur()));
    FormTemperatuur().hide();
    dialogs.Calls.clear();
    MessageInformation("After the dialog");
    ASSERT_EQ(dialogs.Calls.size(), 1u);
    EXPECT_NE(dialogs.Calls[0].Parent, &FormTemperatuur());
}

TEST_F(WindowStacking, WithTheMainWindowActiveAMessageBelongsToIt) {
    ASSERT_TRUE(WaitActive(window.get()));
    dialogs.Calls.clear();
    ASSERT_TRUE(window->Run("MembersClick")); // no joints: refused with a message
    ASSERT_EQ(dialogs.Calls.size(), 1u);
    EXPECT_EQ(dialogs.Calls[0].Parent, window.get());
}

// A window opens over the main window's drawing, not in the screen's corner
// over the menu bar; where the user put it, it opens again.
TEST_F(WindowStacking, ATableOpensNearTheMainWindowAndKeepsItsPlace) {
    window->setGeometry(100, 80, 900, 700);
    // As at the start: the window was never placed (earlier tests opened it).
    TFormKnoopgeg& joints = FormKnoopgeg();
    joints.hide();
    joints.move(0, 0);
    joints.setAttribute(Qt::WA_Moved, false);
    ASSERT_TRUE(window->Run("JointsClick"));
    ExpectAboveMain(joints);
    const QRect main = window->geometry();
    const QRect table = joints.frameGeometry();
    EXPECT_TRUE(main.contains(table.topLeft())) << table.x() << "," << table.y();
    EXPECT_TRUE(main.contains(table.center()));
    EXPECT_GT(table.top(), main.top() + window->menuBar()->height());
    joints.hide();
    joints.move(table.topLeft() + QPoint(30, 20));
    const QPoint put = joints.pos();
    ASSERT_TRUE(window->Run("JointsClick"));
    EXPECT_EQ(joints.pos(), put);
    joints.hide();
}

} // namespace

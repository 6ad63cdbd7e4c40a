// The question about unsaved work, answered in the platform's own message box
// with real keys and clicks: Escape and the box's close button are Cancel,
// which keeps the work and ends the command.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "CommandFixture.h"

namespace {

// Runs `answer` on the message box once it is up; the box is modal, so this
// runs from a timer inside its event loop.
void WhenBoxShown(std::function<void(QMessageBox&)> answer) {
    auto* poll = new QTimer();
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer = std::move(answer)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(*box);
    });
    poll->start();
}

QAbstractButton* ButtonOf(QMessageBox& box, QMessageBox::StandardButton which) {
    return box.button(which);
}

const char* const NotSaved = "This construction is not saved. Save first?";

TEST(UnsavedQuestion, EscapeAndTheCloseBoxAreCancelTheButtonsTheirOwnAnswers) {
    TestApplication();
    TQtDialogs qt;
    struct TCase {
        const char* What;
        std::function<void(QMessageBox&)> Act;
        TAnswer Expected;
    };
    const TCase cases[] = {
        {"Escape", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }, TAnswer::Cancel},
        {"close box", [](QMessageBox& b) { b.close(); }, TAnswer::Cancel},
        {"Enter", [](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); }, TAnswer::Yes},
        {"No",
         [](QMessageBox& b) { QTest::mouseClick(ButtonOf(b, QMessageBox::No), Qt::LeftButton); },
         TAnswer::No},
        {"Cancel",
         [](QMessageBox& b) {
             QTest::mouseClick(ButtonOf(b, QMessageBox::Cancel), Qt::LeftButton);
         },
         TAnswer::Cancel},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        QString shown;
        WhenBoxShown([&](QMessageBox& box) {
            shown = box.text();
            c.Act(box);
        });
        EXPECT_EQ(qt.YesNoCancel(NotSaved), c.Expected);
        EXPECT_EQ(shown.toStdString(), NotSaved);
    }
}

// The main window's commands on a changed structure, with the Qt question.
class UnsavedQuestionCommands : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        Triangle(Structure());
        Structure().Saved = false;
        SetDialogs(nullptr);
    }
    void TearDown() override {
        SetDialogs(&dialogs);
        CommandTest::TearDown();
    }
};

TEST_F(UnsavedQuestionCommands, EscapeOnNewKeepsTheStructureAndNoGivesItUp) {
    WhenBoxShown([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    ASSERT_TRUE(window->Run("NewClick"));
    EXPECT_EQ(Structure().Joints.Count(), 3);
    EXPECT_EQ(Structure().Members.Count(), 3);
    EXPECT_FALSE(Structure().Saved);

    WhenBoxShown([](QMessageBox& box) {
        QTest::mouseClick(ButtonOf(box, QMessageBox::No), Qt::LeftButton);
    });
    ASSERT_TRUE(window->Run("NewClick"));
    EXPECT_EQ(Structure().Joints.Count(), 0);
    EXPECT_TRUE(Structure().Saved);
}

TEST_F(UnsavedQuestionCommands, EscapeOnClosingTheMainWindowKeepsItOpen) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    WhenBoxShown([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Structure().Joints.Count(), 3);
    EXPECT_FALSE(Structure().Saved);

    // Exit is the same closing.
    WhenBoxShown([](QMessageBox& box) { box.close(); });
    ASSERT_TRUE(window->Run("ExitClick"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Structure().Joints.Count(), 3);
}

} // namespace

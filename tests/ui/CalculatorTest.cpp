// The pocket calculator of the tool bar: keys chained from left to right, its
// errors shown on its display, and the model left alone.
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "CommandFixture.h"
#include "ui/dialogs/Calculator.h"

namespace {

// Presses the keys one after the other: digits, ".", operators, "=", "C",
// "~" for the change of sign and "<" for backspace.
std::string Keys(const std::string& keys) {
    TCalculatorEngine e;
    for (char k : keys) {
        if (k >= '0' && k <= '9')
            e.Digit(k);
        else if (k == '.')
            e.Point();
        else if (k == '=')
            e.Equals();
        else if (k == 'C')
            e.Clear();
        else if (k == '~')
            e.ChangeSign();
        else if (k == '<')
            e.Backspace();
        else
            e.Operator(k);
    }
    return e.Display();
}

TEST(Calculator, KeysGiveTheDeskResults) {
    const struct {
        const char* Keys;
        const char* Display;
    } cases[] = {
        {"", "0"},
        {"007", "7"},
        {"12+3=", "15"},
        {"2+3*4=", "20"}, // from left to right, as on the desk
        {"2+3*", "5"},    // the running result shows at the next operator
        {"10-4-3=", "3"},
        {"1/8=", "0.125"},
        {"1/3=", "0.333333333333"},
        {"2.5*4=", "10"},
        {".5+.25=", "0.75"},
        {"1..5+1=", "2.5"}, // a second point is ignored
        {"5~*3=", "-15"},
        {"9+-2=", "7"}, // a second operator replaces the first
        {"123<<4", "14"},
        {"12+3=C", "0"},
        {"0.1+0.2=", "0.3"},
        {"1/0=", "Error"},
        {"1/0=7+1=", "8"}, // the next digit starts afresh
        {"3=", "3"},
        {"1234567890123456789", "123456789012345"},
        {"99999999*99999999=", "9.9999998e+15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keys);
        EXPECT_EQ(Keys(c.Keys), c.Display);
    }
}

TEST(Calculator, AnOverflowIsAnErrorNotANumber) {
    // 9e304 is still a number; once more times 1e8 is beyond the doubles.
    std::string keys = "9";
    for (int i = 0; i < 38; ++i)
        keys += "*99999999";
    EXPECT_EQ(Keys(keys + "="), "8.99999658e+304");
    EXPECT_EQ(Keys(keys + "*99999999="), "Error");
    // The error ends the chain: nothing is carried into the next one.
    EXPECT_EQ(Keys(keys + "*99999999=*2=4+1="), "5");
}

using CalculatorCommand = CommandTest;

TEST_F(CalculatorCommand, ToolButtonOpensAModalCalculatorThatLeavesTheModel) {
    TStructuur& s = Structure();
    Triangle(s);
    s.Saved = true;
    HelpContextId = 205;
    std::string shown;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TCalculatorDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        modal = dialog->isModal();
        for (const char* key : {"6", "*", "7", "="})
            dialog->Press(key);
        shown = dialog->DisplayEdit()->text().toStdString();
        dialog->reject();
    });
    ASSERT_TRUE(window->ToolButton("ToolButtonCalcolator")->isEnabled());
    ASSERT_TRUE(window->Run("ToolButtonCalcolatorClick"));
    EXPECT_TRUE(modal);
    EXPECT_EQ(shown, "42");
    EXPECT_TRUE(s.Saved);
    EXPECT_FALSE(s.Calculated);
    EXPECT_EQ(s.Joints.Count(), 3);
    EXPECT_EQ(HelpContextId, 205);
    EXPECT_EQ(window->ToolButton("ToolButtonCalcolator")->toolTip().toStdString(), "Calculate");
}

} // namespace

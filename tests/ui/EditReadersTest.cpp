/*
 * Checks how numbers are read from line edits and list rows, and what happens to the keyboard
 * focus when a reading fails. TForm gives the focus to its second edit, so a test sees from it
 * whether the reader pulled the focus to the first.
 */
#include "platform/EditReaders.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>
#include <QWidget>

#include "UiTestSupport.h"

namespace {

struct TForm {
    // The application must stand before the first widget.
    struct TApplication {
        TApplication() { TestApplication(); }
    } application;
    // Declared before the edits, which take it as their parent and are deleted with it.
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    QLineEdit* other = new QLineEdit(&window);

    TForm() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        other->setFocus();
        // Lets the activation and focus events arrive before a test asks for the focus.
        QApplication::processEvents();
    }
};

TEST(EditReaders, PositiveIntegers) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {{"0", false, 0}, {"7", true, 7}, {"7a", false, 0}, {"$1F", true, 31},
                 {" 12", true, 12}, {"12 ", false, 0}, {"", false, 0}};
    TForm form;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        form.edit->setText(c.text);
        int32_t value = -1;
        EXPECT_EQ(EditToPositiveInt(form.edit, value), c.ok);
        // A 0 is refused but still stored, replacing the -1; for other refused texts the value is
        // left unchecked.
        if (c.ok || std::string(c.text) == "0") {
            EXPECT_EQ(value, c.value);
        }
        EXPECT_TRUE(form.other->hasFocus()); // integers never move the focus
    }
}

TEST(EditReaders, AWrongNumberGetsTheFocusWithItsTextSelected) {
    TForm form;
    form.edit->setText("x");
    double value = 0;
    EXPECT_FALSE(EditToPositiveReal(form.edit, value));
    EXPECT_TRUE(form.edit->hasFocus());
    EXPECT_EQ(form.edit->selectedText(), QString("x"));
}

// Only malformed text pulls the focus; -2 is refused without that.
TEST(EditReaders, AValidNumberThatIsNotPositiveLeavesTheFocus) {
    TForm form;
    form.edit->setText("-2");
    double value = 0;
    EXPECT_FALSE(EditToPositiveReal(form.edit, value));
    EXPECT_TRUE(form.other->hasFocus());
    EXPECT_FALSE(form.edit->hasSelectedText());

    form.edit->setText("2.5e1");
    EXPECT_TRUE(EditToPositiveReal(form.edit, value));
    EXPECT_EQ(value, 25.0);
    // A comma is no decimal sign here.
    form.edit->setText("1,5");
    EXPECT_FALSE(EditToReal(form.edit, value));
}

TEST(EditReaders, ListColumnsReadZeroForWhatIsNoNumber) {
    TestApplication();
    QStringListModel model(QStringList{"  12", "1,5", "3.25", "x"});
    QListView list;
    list.setModel(&model);
    EXPECT_EQ(ListBoxToInt(&list, 0), 12);
    EXPECT_EQ(ListBoxToReal(&list, 1), 0.0);
    EXPECT_EQ(ListBoxToReal(&list, 2), 3.25);
    EXPECT_EQ(ListBoxToInt(&list, 3), 0);
    // Row 9 lies past the four rows and also reads as 0.
    EXPECT_EQ(ListBoxToInt(&list, 9), 0);
}

} // namespace

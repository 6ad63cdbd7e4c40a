// Names, header lines and load case names come in through the windows as the
// files can keep them: a control character (a pasted tab or line end), which
// no file gives back inside a name or a line, is stored as a blank, and a
// message says so; what was entered then saves and opens again.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "DialogFixture.h"
#include "GridTestSupport.h"
#include "platform/Ansi.h"
#include "ui/tables/MemberTable.h"
#include "ui/tables/ProfielGeg.h"
#include "ui/tables/SectionChange.h"
#include "ui/tables/SectionTable.h"
#include "ui/tables/StaafGeg.h"

namespace {

// Builds the whole sentence the windows show, with the name of the place filled in. The tests
// compare complete strings, so a change of wording in the program must be made here too.
std::string ControlMessage(const std::string& what) {
    return "Some characters of " + what +
           " are control characters, such as a tab or a line break; they are stored as blanks.";
}

// Checks the conversion itself, without a window: the stored bytes, the two flags and the message
// made from them.
TEST(StoredText, ControlCharactersBecomeBlanksAndAreTold) {
    struct Case {
        const char* utf8;
        std::string stored;
        bool lost;
        bool control;
    };
    // Each control character gives a blank of its own, so the length stays: 01 x 1F 7F becomes
    // blank, x, blank, blank. The omega has no place in Windows-1252 and becomes a question mark,
    // which sets Lost, while the tab after it sets Control. The literals of the last case are
    // split because a letter e right after a hex escape would be read as one more hex digit.
    const Case cases[] = {
        {"HEA 100", "HEA 100", false, false},
        {"HEA\t100", "HEA 100", false, true},
        {"a\rb\nc", "a b c", false, true},
        {"\x01x\x1F\x7F", " x  ", false, true},
        {"\xCE\xA9\t1", "? 1", true, true},
        // Windows-1252's own letters and the C1 codes it leaves free are no control.
        {"Stra\xC3\x9F"
         "e 25\xC2\xB0",
         "Stra\xDF"
         "e 25\xB0",
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        // Fresh for each case, so that a flag set by one text cannot show up in the next.
        TTextChanges changes;
        EXPECT_EQ(ToStoredText(QString::fromUtf8(c.utf8), changes), c.stored);
        EXPECT_EQ(changes.Lost, c.lost);
        EXPECT_EQ(changes.Control, c.control);
    }
    // With both flags set the two sentences come in one message, the lost characters first, and
    // with neither there is no message at all.
    TTextChanges both{true, true};
    EXPECT_EQ(ChangedCharactersMessage(both, "the header"),
              LostCharactersMessage("the header") + "\n" + ControlMessage("the header"));
    EXPECT_EQ(ChangedCharactersMessage(TTextChanges{}, "the header"), "");
}

class EntryTextTest : public DialogTest {
protected:
    void TearDown() override {
        FormProfielGeg().hide();
        FormStaafgeg().hide();
        FormSectionChange().hide();
        CommandTest::TearDown();
    }
    // Saves the structure and opens the file into a fresh one.
    TStructuur SavedAndOpened() {
        const std::string name = Absolute("entry.kvl");
        const TStatus saved = Structure().SaveToFile(name, Library());
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(saved) << (saved ? "" : saved.Fault().Text());
        TStructuur opened;
        // The file is opened with a copy of the library, so nothing that loading does to it
        // reaches the library the test works with.
        TLibrary lib = Library();
        const TStatus status = opened.LoadFromFile(name, false, lib);
        EXPECT_TRUE(status) << (status ? "" : status.Fault().Text());
        return opened;
    }
};

TEST_F(EntryTextTest, ALoadCaseNameWithATabIsStoredWithABlankAndOpensAgain) {
    Triangle(Structure());
    window->Run("LoadCombinationsClick");
    TFormLoadCases& f = FormLoadCases();
    dialogs.Calls.clear();
    // The fields count from 0 and the load cases from 1: field 1 is load case 2, in the model as
    // well as in the message.
    f.Loadname[1]->setText("Wind\tleft");
    Press(f, "ButtonOK");
    EXPECT_EQ(Structure().CaseNames[2].str(), "Wind left");
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{ControlMessage("the name of load case 2")});
    EXPECT_EQ(SavedAndOpened().CaseNames[2].str(), "Wind left");
}

TEST_F(EntryTextTest, AHeaderLineWithControlCharactersIsStoredWithBlanksAndOpensAgain) {
    Triangle(Structure());
    window->Run("Header1Click");
    TFormHeader& f = FormHeader();
    dialogs.Calls.clear();
    // The line end separates two header lines and is no character of either. The tab gives one
    // blank. The form feed gives one before the blank already typed, hence two in the second line.
    // Both lines together give one message.
    f.MemoHeader->setPlainText("Hall\t3\nRoof\f truss");
    Press(f, "ButtonOK");
    const std::vector<std::string> lines{"Hall 3", "Roof  truss"};
    EXPECT_EQ(Structure().HeaderLines, lines);
    EXPECT_EQ(dialogs.Texts("info"), std::vector<std::string>{ControlMessage("the header")});
    EXPECT_EQ(SavedAndOpened().HeaderLines, lines);
}

TEST_F(EntryTextTest, ASectionNameWithATabIsShownAsStoredAndTold) {
    using S = TSectionTable;
    TFormProfielGeg& f = FormProfielGeg();
    ASSERT_TRUE(window->Run("CrossSectionalDataClick"));
    dialogs.Calls.clear();
    f.Edit(S::Name)->setText("HEA\t100");
    // The Return key is sent straight to the field, so the entry is completed without the window
    // needing the keyboard focus.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(f.Edit(S::Name), &press);
    EXPECT_EQ(f.FieldText(S::Name), "HEA 100");
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{ControlMessage("the field \"Section Name\"")});
    // The changed text is accepted, not refused: the focus goes on to the next field.
    EXPECT_EQ(f.FocusedField(), S::Shape);
}

TEST_F(EntryTextTest, TheNewNameOfTheSectionDialogIsStoredWithBlanks) {
    using M = TMemberTable;
    Triangle(Structure());
    ASSERT_TRUE(window->Run("MembersClick"));
    TFormStaafgeg& table = FormStaafgeg();
    table.ButtonSectionChangeClick();
    TFormSectionChange& dialog = FormSectionChange();
    dialog.ComboProfielOld()->setEditText("S");
    dialog.ComboProfielNew()->setEditText("IPE\t200");
    dialogs.Calls.clear();
    dialog.ButtonOKClick();
    // All three members of the triangle are renamed. The names are read from the rows of the
    // table, not from the structure.
    EXPECT_EQ(Column(table.Rows, M::Section),
              (std::vector<std::string>{"IPE 200", "IPE 200", "IPE 200"}));
    EXPECT_EQ(dialogs.Texts("info"),
              std::vector<std::string>{ControlMessage("the field \"New Section\"")});
}

} // namespace

// The File menu from the main window, every dialog answered by the test.
#include <QAction>
#include <QMenu>
#include <QToolButton>

#include "CommandFixture.h"
#include "drawing/grafisch.h"
#include "output/DXF.h"
#include "output/Report.h"

namespace {

using FileCommands = CommandTest;

const std::string FileCaption = "Kavelorn for Windows v2.04 - ";
const std::string KvlFilter = "Kavelorn files (*.kvl)|*.kvl";
const std::string DxfFilter = "DXF files (*.dxf)|*.dxf";
const std::string TxtFilter = "text files (*.txt)|*.txt";
const std::string LbrFilter = "Library files (*.lbr)|*.lbr";
const std::string Replace = "This filename already exists. Replace?";
const std::string NotSaved = "This construction is not saved. Save first?";

// The title keeps its "&" mnemonic mark, which is why the expected texts read "&Frame" and not
// "Frame".
std::string Title(QMenu* menu) {
    return menu->title().toStdString();
}

// A command with its dialog answered, against the flags, caption and help
// number it leaves. Before each, "hall.kvl" was opened and then changed; the
// commands that replace the structure first ask to save it, answered No.
TEST_F(FileCommands, EachCommandSetsItsDialogFlagsCaptionAndHelpNumber) {
    struct TCase {
        const char* Command;
        const char* Answer; // nullptr: no dialog; "": Cancel
        const char* Kind;   // the dialog shown
        std::string Ext, Filter, Proposed;
        bool Saved;
        const char* Caption; // file the caption names; "Newfile"; nullptr: unchanged
        int32_t Help;
    };
    const std::string hall = Absolute("hall.kvl");
    const TCase cases[] = {
        // New has no dialog: the number stays the table's.
        {"NewClick", nullptr, "", "", "", "", true, "Newfile", 205},
        {"OpenClick", "", "open", "kvl", KvlFilter, "", false, nullptr, 10},
        {"OpenClick", "other.kvl", "open", "kvl", KvlFilter, "", true, "other.kvl", 10},
        // A typed name of a file that is not there reads nothing.
        {"OpenClick", "nothere.kvl", "open", "kvl", KvlFilter, "", false, nullptr, 10},
        {"SaveClick", "", "save", "kvl", KvlFilter, hall, false, nullptr, 10},
        {"SaveClick", "copy", "save", "kvl", KvlFilter, hall, true, "copy.kvl", 10},
        {"SaveClick", "hall.kvl", "save", "kvl", KvlFilter, hall, true, "hall.kvl", 10},
        {"CombineClick", "other.kvl", "open", "kvl", KvlFilter, "", false, nullptr, 10},
        {"CombineClick", "", "open", "kvl", KvlFilter, "", false, nullptr, 10},
        {"ImportClick", "plan.dxf", "open", "dxf", DxfFilter, "", true, "plan.kvl", 10},
        {"ImportClick", "", "open", "dxf", DxfFilter, "", false, nullptr, 10},
        {"ExportClick", "hall.dxf", "save", "dxf", DxfFilter, Absolute("hall.dxf"), false, nullptr,
         10},
        {"TextoutClick", "hall.txt", "save", "txt", TxtFilter, Absolute("hall.txt"), false, nullptr,
         10},
        {"TextinClick", "", "open", "txt", TxtFilter, Absolute("hall.txt"), false, nullptr, 10},
        {"TextinClick", "report.txt", "open", "txt", TxtFilter, Absolute("hall.txt"), true,
         "other.kvl", 10},
        {"OpenLibraryClick", "", "open", "lbr", LbrFilter, "", false, nullptr, 10},
        {"SaveLibrary1Click", "", "save", "lbr", LbrFilter, "Kavelorn.lbr", false, nullptr, 10},
    };
    WriteTriangle("other.kvl", 10);
    {
        TStructuur plan;
        Triangle(plan);
        ASSERT_TRUE(ExportDXF(plan, 1, "plan.dxf"));
    }
    {
        // The report of "other.kvl".
        TStructuur other;
        TLibrary lib = Library();
        ASSERT_TRUE(other.LoadFromFile("other.kvl", false, lib));
        other.FileName = Absolute("other.kvl");
        ASSERT_TRUE(WriteTextFile(other, lib, "report.txt"));
    }
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Command) + " " + (c.Answer ? c.Answer : "-"));
        WriteTriangle("hall.kvl");
        Open(hall);
        ASSERT_EQ(Caption(), FileCaption + hall);
        Structure().Saved = false;
        HelpContextId = 205;
        dialogs.Calls.clear();
        dialogs.DefaultAnswer = TAnswer::No;
        if (c.Answer != nullptr)
            dialogs.FileAnswers.push_back(c.Answer[0] == '\0' ? "" : Absolute(c.Answer));

        ASSERT_TRUE(window->Run(c.Command));
        const std::string command = c.Command;
        const bool replaces = command == "NewClick" || command == "OpenClick" ||
                              command == "CombineClick" || command == "ImportClick" ||
                              command == "TextinClick";
        const std::size_t first = replaces ? 1 : 0;
        if (replaces) {
            ASSERT_FALSE(dialogs.Calls.empty());
            EXPECT_EQ(dialogs.Calls[0].Kind, "yesnocancel");
            EXPECT_EQ(dialogs.Calls[0].Text, NotSaved);
            EXPECT_EQ(dialogs.Calls[0].HelpContextWhileAsked, 100);
        }
        if (c.Answer == nullptr) {
            EXPECT_EQ(dialogs.Calls.size(), first);
        } else {
            ASSERT_GT(dialogs.Calls.size(), first);
            const auto& d = dialogs.Calls[first];
            EXPECT_EQ(d.Kind, c.Kind);
            EXPECT_EQ(d.File.DefaultExt, c.Ext);
            EXPECT_EQ(d.File.Filter, c.Filter);
            EXPECT_EQ(d.File.FileName, c.Proposed);
            EXPECT_EQ(d.HelpContextWhileAsked, 100);
        }
        for (const auto& call : dialogs.Calls)
            EXPECT_NE(call.Kind, "error") << call.Text;
        EXPECT_EQ(Structure().Saved, c.Saved);
        const std::string expected = c.Caption == nullptr ? FileCaption + hall
                                     : std::string(c.Caption) == "Newfile"
                                         ? FileCaption + "Newfile"
                                         : FileCaption + Absolute(c.Caption);
        EXPECT_EQ(Caption(), expected);
        EXPECT_EQ(HelpContextId, c.Help);
    }
}

// New resets the structure type, the view and the name, but DeltaT stays at 10 although the menu
// mark goes off. After New the mark therefore does not tell whether DeltaT is zero.
TEST_F(FileCommands, NewClearsTheStructureAndTheMarksButKeepsTheTemperature) {
    TStructuur& s = Structure();
    Triangle(s);
    s.Is3D = true;
    s.IsFrame = true;
    s.DeltaT = 10;
    // The fields were set directly, which does not touch the menus. These two calls bring the
    // menus in step, so that New has something to undo.
    window->SetStructureTypeCaptions();
    window->SetTemperatureMark();
    ASSERT_TRUE(window->MenuItem("TemperatureClick")->isChecked());
    // 50 is an arbitrary angle other than the default of 20 that New must restore.
    s.View.AngleH = 50;
    ASSERT_TRUE(window->Run("NewClick"));
    EXPECT_EQ(s.Joints.Count(), 0);
    EXPECT_EQ(s.Members.Count(), 0);
    EXPECT_TRUE(s.FileName.empty());
    EXPECT_EQ(s.DeltaT, 10);
    EXPECT_FALSE(window->MenuItem("TemperatureClick")->isChecked());
    EXPECT_EQ(Title(window->DimensionsMenu()), "&2-Dimensional");
    EXPECT_EQ(Title(window->TrussMenu()), "&Truss");
    EXPECT_EQ(s.View.AngleH, 20);
    EXPECT_EQ(Caption(), FileCaption + "Newfile");
}

TEST_F(FileCommands, OpenDrawsTheStructureAndSetsItsMarks) {
    {
        TStructuur s;
        Triangle(s);
        s.IsFrame = true;
        s.DeltaT = -5;
        // The name stored in the file differs on purpose from the one it is opened under. After
        // opening, FileName must be the name that was given, "frame.kvl".
        s.FileName = "C:\\elsewhere\\old.kvl";
        TLibrary lib = Library();
        ASSERT_TRUE(s.SaveToFile("frame.kvl", lib));
    }
    // An empty structure shows only the axis symbol.
    const int empty = DrawnPixels();
    // The angle is changed in the window, not in the saved file, so the 20 expected below shows
    // that opening resets the view.
    Structure().View.AngleV = 60;
    Open("frame.kvl");
    const TStructuur& s = Structure();
    EXPECT_EQ(s.Joints.Count(), 3);
    EXPECT_EQ(s.FileName, "frame.kvl");
    EXPECT_TRUE(s.Saved);
    EXPECT_FALSE(s.Calculated);
    EXPECT_EQ(Title(window->DimensionsMenu()), "&2-Dimensional");
    EXPECT_EQ(Title(window->TrussMenu()), "&Frame");
    // A negative temperature sets the mark too; DeltaT is -5 here.
    EXPECT_TRUE(window->MenuItem("TemperatureClick")->isChecked());
    // Geometry is current and the view reset.
    EXPECT_TRUE(Near(5, s.Members.Member(3).Length, 1e-12));
    EXPECT_EQ(s.View.AngleV, 20);
    // The axis symbol is drawn even without a structure, so a count above zero would prove
    // nothing. The comparison is with the count taken before opening.
    EXPECT_GT(DrawnPixels(), empty);
    EXPECT_EQ(DrawState().Figure.Count(), 3);
    // A calculation ends with a beep. None is heard here because the file was saved without
    // results, so opening it does not calculate.
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(FileCommands, OpenOfACalculatedFileCalculatesAgain) {
    TStructuur& s = Structure();
    Triangle(s);
    ASSERT_TRUE(window->Run("CalculateClick"));
    dialogs.FileAnswers.push_back(Absolute("calc.kvl"));
    ASSERT_TRUE(window->Run("SaveClick"));
    ASSERT_TRUE(window->Run("NewClick"));
    ASSERT_FALSE(s.Calculated);
    dialogs.Calls.clear();

    Open(Absolute("calc.kvl"));
    EXPECT_EQ(dialogs.Kinds(), (std::vector<std::string>{"open", "beep"}));
    EXPECT_TRUE(s.Calculated);
    EXPECT_TRUE(Near(12.5, s.Members.Member(3).EndForces[6], 1e-9));
    EXPECT_TRUE(Near(-27.5, s.Members.Member(2).EndForces[6], 1e-9));
    EXPECT_EQ(Caption(), FileCaption + Absolute("calc.kvl"));
    // The results are those of the file's data: nothing is unsaved, and
    // closing right after asks nothing.
    EXPECT_TRUE(s.Saved);
    dialogs.Calls.clear();
    bool canClose = false;
    window->FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    EXPECT_TRUE(dialogs.Calls.empty());
}

// Every command that puts another structure in place of a changed one asks
// first, as closing does. No gives the changes up; Yes saves first, and a
// cancelled save dialog keeps the structure and ends the command; Cancel (and
// Escape, which is Cancel) ends the command and keeps everything.
TEST_F(FileCommands, ReplacingAChangedStructureAsksToSaveItFirst) {
    struct TCase {
        const char* Command;
        const char* File; // the command's own dialog answer
    };
    const TCase cases[] = {{"NewClick", nullptr},         {"OpenClick", "other.kvl"},
                           {"CombineClick", "other.kvl"}, {"ImportClick", "plan.dxf"},
                           {"TextinClick", "report.txt"}};
    WriteTriangle("other.kvl", 10);
    {
        TStructuur plan;
        Triangle(plan);
        ASSERT_TRUE(ExportDXF(plan, 1, "plan.dxf"));
        TStructuur other;
        TLibrary lib = Library();
        ASSERT_TRUE(other.LoadFromFile("other.kvl", false, lib));
        ASSERT_TRUE(WriteTextFile(other, lib, "report.txt"));
    }
    TStructuur& s = Structure();
    // A changed structure of two joints, unlike every file above.
    const auto changed = [&] {
        s.Clear();
        AddJoint(s, 0, 0);
        AddJoint(s, 7, 0);
        AddMember(s, 1, 2);
        s.Saved = false;
        std::filesystem::remove("mine.kvl");
        dialogs.Calls.clear();
        dialogs.FileAnswers.clear();
        dialogs.Answers.clear();
    };
    const auto answer = [&](const char* file) {
        if (file != nullptr)
            dialogs.FileAnswers.push_back(Absolute(file));
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Command);

        // Yes, then Cancel in the save dialog: nothing happens.
        changed();
        dialogs.Answers = {TAnswer::Yes};
        dialogs.FileAnswers = {""};
        ASSERT_TRUE(window->Run(c.Command));
        EXPECT_EQ(dialogs.Kinds(), (std::vector<std::string>{"yesnocancel", "save"}));
        EXPECT_EQ(dialogs.Texts("yesnocancel"), std::vector<std::string>{NotSaved});
        EXPECT_EQ(s.Joints.Count(), 2);
        EXPECT_TRUE(Near(7, s.Joints.Joint(2).X, 0));
        EXPECT_FALSE(s.Saved);

        // Yes and a file name: the changed structure is in that file, then
        // the command goes on.
        changed();
        dialogs.Answers = {TAnswer::Yes};
        dialogs.FileAnswers = {Absolute("mine.kvl")};
        answer(c.File);
        ASSERT_TRUE(window->Run(c.Command));
        ASSERT_GE(dialogs.Calls.size(), 2u);
        EXPECT_EQ(dialogs.Calls[1].Kind, "save");
        {
            TStructuur kept;
            TLibrary lib = Library();
            ASSERT_TRUE(kept.LoadFromFile("mine.kvl", false, lib));
            EXPECT_EQ(kept.Joints.Count(), 2);
        }
        EXPECT_NE(s.Joints.Count(), 2);

        // No: the changes are given up.
        changed();
        dialogs.Answers = {TAnswer::No};
        answer(c.File);
        ASSERT_TRUE(window->Run(c.Command));
        EXPECT_EQ(dialogs.Kinds().front(), "yesnocancel");
        EXPECT_NE(s.Joints.Count(), 2);

        // Cancel: no dialog of the command's own, nothing read, nothing lost.
        changed();
        dialogs.Answers = {TAnswer::Cancel};
        answer(c.File);
        ASSERT_TRUE(window->Run(c.Command));
        EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"yesnocancel"});
        EXPECT_EQ(s.Joints.Count(), 2);
        EXPECT_TRUE(Near(7, s.Joints.Joint(2).X, 0));
        EXPECT_EQ(s.Members.Count(), 1);
        EXPECT_FALSE(s.Saved);

        // A saved structure is replaced without a question.
        changed();
        s.Saved = true;
        answer(c.File);
        ASSERT_TRUE(window->Run(c.Command));
        EXPECT_TRUE(dialogs.Texts("yesnocancel").empty());
        EXPECT_NE(s.Joints.Count(), 2);
    }
}

TEST_F(FileCommands, CancelledOpenOfACalculatedStructureCalculatesAgainAndResetsTheView) {
    TStructuur& s = Structure();
    Triangle(s);
    ASSERT_TRUE(window->Run("CalculateClick"));
    s.Members.Member(3).EndForces[6] = 99;
    s.View.AngleH = 70;
    dialogs.Calls.clear();
    dialogs.FileAnswers.push_back("");
    s.Saved = true;
    ASSERT_TRUE(window->Run("OpenClick"));
    EXPECT_EQ(dialogs.Kinds(), (std::vector<std::string>{"open", "beep"}));
    EXPECT_TRUE(Near(12.5, s.Members.Member(3).EndForces[6], 1e-9));
    EXPECT_EQ(s.View.AngleH, 20);
    // The same data calculated again: the flag stays as it was.
    EXPECT_TRUE(s.Saved);
}

TEST_F(FileCommands, SaveOverAnotherFileAsksAndNoLeavesItsBytes) {
    const std::string hall = WriteTriangle("hall.kvl");
    const std::string other = Absolute("other.kvl");
    // The text is no structure file, so a save that wrote even part of its output would change the
    // bytes compared below.
    std::ofstream(other, std::ios::binary) << "someone else's file\r\n";
    Open(hall);
    dialogs.Calls.clear();

    // Another existing file: asked, and No keeps it as it was.
    dialogs.FileAnswers.push_back(other);
    dialogs.YesNoAnswers.push_back(false);
    // Opening set the flag to true. It is cleared so that a refused save which still marks the
    // structure saved is noticed.
    Structure().Saved = false;
    ASSERT_TRUE(window->Run("SaveClick"));
    EXPECT_EQ(dialogs.Texts("yesno"), std::vector<std::string>{Replace});
    // The last call is the question, and it is asked under the same help number 100 as the file
    // dialog before it.
    EXPECT_EQ(dialogs.Calls.back().HelpContextWhileAsked, 100);
    EXPECT_EQ(Bytes(other), "someone else's file\r\n");
    EXPECT_EQ(Caption(), FileCaption + hall);
    EXPECT_FALSE(Structure().Saved);
    EXPECT_EQ(Structure().FileName, hall);

    // The structure's own file: saved without a question.
    dialogs.Calls.clear();
    dialogs.FileAnswers.push_back(hall);
    ASSERT_TRUE(window->Run("SaveClick"));
    EXPECT_TRUE(dialogs.Texts("yesno").empty());
    EXPECT_TRUE(Structure().Saved);

    // Yes replaces the other file, which is then the structure's own.
    dialogs.Calls.clear();
    // Two saves go to the same file but one Yes is queued. The first save makes "other.kvl" the
    // structure's own file, so the second must not ask.
    dialogs.FileAnswers = {other, other};
    dialogs.YesNoAnswers.push_back(true);
    ASSERT_TRUE(window->Run("SaveClick"));
    ASSERT_TRUE(window->Run("SaveClick"));
    EXPECT_EQ(dialogs.Texts("yesno").size(), 1u);
    // The file names itself in its first line; the rest is the structure's.
    const std::string saved = Bytes(other);
    // Lines end in "\r\n" and the cut is made just before "\n", so the "\r" is still part of the
    // first line.
    EXPECT_EQ(saved.substr(0, saved.find('\n')), other + "\r");
    // Both files hold the same structure and differ in the name on their first line, so the
    // comparison starts at the first "\n" of each.
    EXPECT_EQ(saved.substr(saved.find('\n')), Bytes(hall).substr(Bytes(hall).find('\n')));
    EXPECT_EQ(Caption(), FileCaption + other);
}

TEST_F(FileCommands, SaveAsksAboutTheFileAnImportNamed) {
    // The drawing "plan.dxf" names the structure "plan.kvl", a file that is there
    // but that this window neither opened nor saved.
    {
        TStructuur plan;
        Triangle(plan);
        ASSERT_TRUE(ExportDXF(plan, 1, "plan.dxf"));
    }
    std::ofstream("plan.kvl", std::ios::binary) << "keep me\r\n";
    dialogs.FileAnswers.push_back(Absolute("plan.dxf"));
    ASSERT_TRUE(window->Run("ImportClick"));
    // The import has taken the name "plan.kvl" without touching the file of that name. The save
    // below proposes and answers exactly this name.
    ASSERT_EQ(Structure().FileName, Absolute("plan.kvl"));
    dialogs.Calls.clear();
    dialogs.FileAnswers.push_back(Structure().FileName);
    ASSERT_TRUE(window->Run("SaveClick"));
    // Equal names are not enough to skip the question here. No answer is queued for it, and the
    // file keeps its bytes, so the question counts as refused.
    EXPECT_EQ(dialogs.Texts("yesno"), std::vector<std::string>{Replace});
    EXPECT_EQ(Bytes("plan.kvl"), "keep me\r\n");
}

TEST_F(FileCommands, CombineAddsTheFileRenumberedAndMarksTheStructureUnsaved) {
    // A changed structure is given up when a command replaces it.
    dialogs.DefaultAnswer = TAnswer::No;
    const struct {
        double Dx;
        int Joints;
    } cases[] = {
        {10, 6}, // apart: every joint stays
        {4, 5},  // the second triangle starts at the first one's joint 2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Dx);
        const std::string hall = WriteTriangle("hall.kvl");
        WriteTriangle("more.kvl", c.Dx);
        Open(hall);
        dialogs.FileAnswers.push_back(Absolute("more.kvl"));
        ASSERT_TRUE(window->Run("CombineClick"));
        const TStructuur& s = Structure();
        ASSERT_EQ(s.Joints.Count(), c.Joints);
        for (int i = 0; i < s.Joints.Count(); ++i)
            EXPECT_EQ(s.Joints[i].Number, i + 1);
        ASSERT_EQ(s.Members.Count(), 6);
        for (const TStaaf& m : s.Members) {
            EXPECT_GE(m.Joint1, 1);
            EXPECT_LE(m.Joint2, c.Joints);
            EXPECT_GT(m.Length, 0);
        }
        // Supports and loads follow their joints, also into a merged one.
        EXPECT_EQ(s.Supports.Count(), 4);
        EXPECT_EQ(s.JointLoads.Count(), 2);
        EXPECT_FALSE(s.Saved);
        EXPECT_FALSE(s.Calculated);
        EXPECT_EQ(s.FileName, hall);
        EXPECT_EQ(Caption(), FileCaption + hall);
    }
}

// A truss combined with a frame becomes a frame. Both are plane structures, so the dimensions
// title has to stay as it was.
TEST_F(FileCommands, CombineRaisesTheTypeCaptionsOnly) {
    {
        TStructuur s;
        Triangle(s);
        s.IsFrame = true;
        TLibrary lib = Library();
        ASSERT_TRUE(s.SaveToFile("frame.kvl", lib));
    }
    WriteTriangle("truss.kvl");
    Open(Absolute("truss.kvl"));
    ASSERT_EQ(Title(window->TrussMenu()), "&Truss");
    dialogs.FileAnswers.push_back(Absolute("frame.kvl"));
    ASSERT_TRUE(window->Run("CombineClick"));
    EXPECT_TRUE(Structure().IsFrame);
    EXPECT_EQ(Title(window->TrussMenu()), "&Frame");
    EXPECT_EQ(Title(window->DimensionsMenu()), "&2-Dimensional");
}

// What a failed read must leave alone.
struct TSnapshot {
    int Joints;
    std::string FileName;
    // LibrarySaved belongs to the library and the other two to the structure, because one of the
    // failed commands reads a library.
    bool Saved, Calculated, LibrarySaved;
    int Sections;
    std::string Caption, Dimensions, Truss;
    bool Temperature;
    // This holds EndForces[6] of member 3. It is compared exactly, since a failed read must not
    // even calculate it again.
    double N13;
    // The defaulted comparison takes in every field, so a field added here is compared without
    // further work, but snap() has to fill it in the same order.
    friend bool operator==(const TSnapshot&, const TSnapshot&) = default;
};

TEST_F(FileCommands, ABrokenFileLeavesEverythingAsItWas) {
    // A changed structure is given up when a command replaces it.
    dialogs.DefaultAnswer = TAnswer::No;
    // A structure file cut off in its member list, a drawing with a coordinate
    // that is no number, a library cut off in its first section.
    WriteTriangle("whole.kvl");
    {
        const std::string whole = Bytes("whole.kvl");
        std::ofstream("broken.kvl", std::ios::binary)
            << whole.substr(0, whole.find("MEMBERS") + 12);
    }
    std::ofstream("broken.dxf", std::ios::binary)
        << "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\nS\r\n10\r\nten\r\n20\r\n0\r\n"
           "11\r\n1\r\n21\r\n1\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
    {
        TLibrary lib = Library();
        ASSERT_TRUE(lib.SaveToFile("whole.lbr"));
        const std::string whole = Bytes("whole.lbr");
        std::ofstream("broken.lbr", std::ios::binary) << whole.substr(0, whole.size() / 2);
    }
    {
        TStructuur whole;
        Triangle(whole);
        ASSERT_TRUE(WriteTextFile(whole, Library(), "whole.txt"));
        const std::string text = Bytes("whole.txt");
        std::ofstream("broken.txt", std::ios::binary) << text.substr(0, text.size() / 3);
    }
    const struct {
        const char* Command;
        const char* File;
    } cases[] = {
        {"OpenClick", "broken.kvl"},        {"TextinClick", "broken.txt"},
        {"CombineClick", "broken.kvl"},     {"ImportClick", "broken.dxf"},
        {"OpenLibraryClick", "broken.lbr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Command);
        const std::string hall = WriteTriangle("hall.kvl");
        Open(hall);
        TStructuur& s = Structure();
        s.IsFrame = true;
        s.DeltaT = 3;
        window->SetStructureTypeCaptions();
        window->SetTemperatureMark();
        ASSERT_TRUE(window->Run("CalculateClick"));
        ASSERT_TRUE(s.Calculated);
        Library().Saved = false;
        auto snap = [&] {
            return TSnapshot{s.Joints.Count(),
                             s.FileName,
                             s.Saved,
                             s.Calculated,
                             Library().Saved,
                             Library().Sections.Count(),
                             Caption(),
                             Title(window->DimensionsMenu()),
                             Title(window->TrussMenu()),
                             window->MenuItem("TemperatureClick")->isChecked(),
                             s.Members.Member(3).EndForces[6]};
        };
        const TSnapshot before = snap();
        dialogs.Calls.clear();
        dialogs.FileAnswers.push_back(Absolute(c.File));
        ASSERT_TRUE(window->Run(c.Command));
        EXPECT_TRUE(snap() == before);
        const auto errors = dialogs.Texts("error");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(Absolute(c.File)), std::string::npos) << errors[0];
        EXPECT_EQ(Beeps(), 0);
        EXPECT_EQ(HelpContextId, 10);
    }
}

TEST_F(FileCommands, ExportProposesTheStructureNameAndAsksBeforeReplacing) {
    // A changed structure is given up when a command replaces it.
    dialogs.DefaultAnswer = TAnswer::No;
    WriteTriangle("HALL.KVL");
    Open(Absolute("HALL.KVL"));
    std::ofstream("HALL.dxf", std::ios::binary) << "old drawing";
    Structure().Saved = false;
    dialogs.Calls.clear();

    dialogs.FileAnswers.push_back(Absolute("HALL.dxf"));
    dialogs.YesNoAnswers.push_back(false);
    ASSERT_TRUE(window->Run("ExportClick"));
    ASSERT_EQ(dialogs.Calls[0].File.FileName, Absolute("HALL.dxf"));
    EXPECT_EQ(dialogs.Texts("yesno"), std::vector<std::string>{Replace});
    EXPECT_EQ(Bytes("HALL.dxf"), "old drawing");

    dialogs.FileAnswers.push_back(Absolute("HALL.dxf"));
    dialogs.YesNoAnswers.push_back(true);
    ASSERT_TRUE(window->Run("ExportClick"));
    EXPECT_NE(Bytes("HALL.dxf").find("LINE"), std::string::npos);
    // A drawing holds no supports or loads: the structure is still unsaved.
    EXPECT_FALSE(Structure().Saved);
    EXPECT_EQ(Caption(), FileCaption + Absolute("HALL.KVL"));

    // After New there is no name to propose.
    ASSERT_TRUE(window->Run("NewClick"));
    dialogs.Calls.clear();
    dialogs.FileAnswers.push_back("");
    ASSERT_TRUE(window->Run("ExportClick"));
    EXPECT_EQ(dialogs.Calls[0].File.FileName, "");
}

TEST_F(FileCommands, ImportReplacesTheStructureByTheDrawing) {
    // A changed structure is given up when a command replaces it.
    dialogs.DefaultAnswer = TAnswer::No;
    {
        TStructuur plan;
        Triangle(plan);
        ASSERT_TRUE(ExportDXF(plan, 1, "PLAN.DXF"));
    }
    TStructuur& s = Structure();
    Triangle(s, 100);
    s.DeltaT = 4;
    window->SetTemperatureMark();
    ASSERT_TRUE(window->Run("CalculateClick"));
    dialogs.FileAnswers.push_back(Absolute("PLAN.DXF"));
    ASSERT_TRUE(window->Run("ImportClick"));
    EXPECT_EQ(s.Members.Count(), 3);
    EXPECT_EQ(s.Joints.Count(), 3);
    EXPECT_TRUE(s.Supports.Empty());
    EXPECT_FALSE(s.Calculated);
    EXPECT_TRUE(s.Saved);
    EXPECT_EQ(s.FileName, Absolute("PLAN.kvl"));
    EXPECT_EQ(Caption(), FileCaption + Absolute("PLAN.kvl"));
    EXPECT_FALSE(window->MenuItem("TemperatureClick")->isChecked());
    EXPECT_TRUE(Near(5, s.Members.Member(3).Length, 1e-9));
    EXPECT_GT(DrawnPixels(), 0);
}

TEST_F(FileCommands, LibrarySaveAndOpen) {
    // This is a reference to the window's own library, so the flags set below are the ones the
    // commands see.
    TLibrary& lib = Library();
    // Saving to a new file asks nothing and marks the library saved; its file
    // name stays the one it was loaded from.
    lib.Saved = false;
    lib.FileName = "";
    dialogs.FileAnswers.push_back(Absolute("Kavelorn.lbr"));
    ASSERT_TRUE(window->Run("SaveLibrary1Click"));
    EXPECT_TRUE(dialogs.Texts("yesno").empty());
    EXPECT_TRUE(lib.Saved);
    EXPECT_EQ(lib.FileName, "");

    // Another existing file is asked about; No leaves it.
    std::ofstream("other.lbr", std::ios::binary) << "not mine";
    dialogs.FileAnswers.push_back(Absolute("other.lbr"));
    dialogs.YesNoAnswers.push_back(false);
    lib.Saved = false;
    ASSERT_TRUE(window->Run("SaveLibrary1Click"));
    EXPECT_EQ(dialogs.Texts("yesno"), std::vector<std::string>{Replace});
    EXPECT_EQ(Bytes("other.lbr"), "not mine");
    EXPECT_FALSE(lib.Saved);

    // Open Library reads the file; saving back to it asks nothing.
    lib.Sections.Clear();
    dialogs.Calls.clear();
    // The answers are taken in order: the first goes to Open Library and the second to the save
    // that follows it.
    dialogs.FileAnswers = {Absolute("Kavelorn.lbr"), Absolute("Kavelorn.lbr")};
    ASSERT_TRUE(window->Run("OpenLibraryClick"));
    EXPECT_EQ(lib.Sections.Count(), 1);
    EXPECT_EQ(lib.FileName, Absolute("Kavelorn.lbr"));
    EXPECT_TRUE(lib.Saved);
    lib.Saved = false;
    // Opening has set the library's file name, so this save goes to its own file and asks nothing,
    // although the file exists.
    ASSERT_TRUE(window->Run("SaveLibrary1Click"));
    EXPECT_TRUE(dialogs.Texts("yesno").empty());
    EXPECT_TRUE(lib.Saved);
    EXPECT_TRUE(dialogs.Texts("error").empty());
}

TEST_F(FileCommands, ToolButtonsRunTheirCommands) {
    HelpContextId = 205;
    window->ToolButton("ButtonNew")->click();
    EXPECT_EQ(Caption(), FileCaption + "Newfile");
    const struct {
        const char* Button;
        const char* Kind;
        const char* Ext;
    } cases[] = {
        {"ButtonFileOpen", "open", "kvl"},
        {"ButtonFileClose", "save", "kvl"},
        {"ButtonLibraryOpen", "open", "lbr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        dialogs.Calls.clear();
        window->ToolButton(c.Button)->click();
        // No answer is queued, so nothing may follow the dialog. The structure is new and not
        // calculated, which rules out the beep of a new calculation.
        ASSERT_EQ(dialogs.Calls.size(), 1u);
        EXPECT_EQ(dialogs.Calls[0].Kind, c.Kind);
        EXPECT_EQ(dialogs.Calls[0].File.DefaultExt, c.Ext);
    }
}

} // namespace

namespace {

TEST_F(FileCommands, TextOutProposesTheStructureNameAndAsksBeforeReplacing) {
    WriteTriangle("HALL.KVL");
    Open(Absolute("HALL.KVL"));
    std::ofstream("HALL.txt", std::ios::binary) << "old report";
    // The flag is cleared so that the check after Yes can show that writing a report does not
    // count as saving.
    Structure().Saved = false;
    dialogs.Calls.clear();

    dialogs.FileAnswers.push_back(Absolute("HALL.txt"));
    dialogs.YesNoAnswers.push_back(false);
    ASSERT_TRUE(window->Run("TextoutClick"));
    ASSERT_EQ(dialogs.Calls[0].File.FileName, Absolute("HALL.txt"));
    EXPECT_EQ(dialogs.Texts("yesno"), std::vector<std::string>{Replace});
    EXPECT_EQ(Bytes("HALL.txt"), "old report");

    dialogs.FileAnswers.push_back(Absolute("HALL.txt"));
    dialogs.YesNoAnswers.push_back(true);
    ASSERT_TRUE(window->Run("TextoutClick"));
    // rfind with position 0 tries the start of the text alone, so this asks whether the report
    // begins with that line.
    EXPECT_EQ(Bytes("HALL.txt").rfind("Kavelorn for Windows version 2.04\r\n", 0), 0u);
    EXPECT_FALSE(Structure().Saved);
    EXPECT_TRUE(dialogs.Texts("error").empty());
}

TEST_F(FileCommands, TextInReadsTheReportBackAndDrawsIt) {
    const std::string hall = WriteTriangle("hall.kvl");
    Open(hall);
    dialogs.FileAnswers.push_back(Absolute("hall.txt"));
    ASSERT_TRUE(window->Run("TextoutClick"));
    // New empties the window, so the joints, members and supports counted below must have come
    // from the report.
    ASSERT_TRUE(window->Run("NewClick"));
    const int empty = DrawnPixels(); // the axis symbol alone

    Structure().View.AngleH = 45;
    dialogs.Calls.clear();
    dialogs.FileAnswers.push_back(Absolute("hall.txt"));
    ASSERT_TRUE(window->Run("TextinClick"));
    const TStructuur& s = Structure();
    EXPECT_TRUE(dialogs.Texts("error").empty());
    EXPECT_EQ(s.Joints.Count(), 3);
    EXPECT_EQ(s.Members.Count(), 3);
    EXPECT_EQ(s.Supports.Count(), 2);
    EXPECT_TRUE(Near(5, s.Members.Member(3).Length, 1e-9));
    // The name is that of the structure written in the report, not "hall.txt".
    EXPECT_EQ(s.FileName, hall);
    EXPECT_EQ(Caption(), FileCaption + hall);
    EXPECT_TRUE(s.Saved);
    EXPECT_FALSE(s.Calculated);
    EXPECT_EQ(s.View.AngleH, 20);
    EXPECT_GT(DrawnPixels(), empty);

    // The name came from the report: saving over that file asks first.
    dialogs.Calls.clear();
    dialogs.FileAnswers.push_back(hall);
    ASSERT_TRUE(window->Run("SaveClick"));
    // The file is asked about although the window opened it earlier; New and the report came in
    // between.
    EXPECT_EQ(dialogs.Texts("yesno"), std::vector<std::string>{Replace});
}

} // namespace

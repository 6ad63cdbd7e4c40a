// The main window: start, captions, menu and tool bar, help numbers, closing.
#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <fstream>
#include <memory>

#include "UiTestSupport.h"
#include "support/TestSupport.h"
#include "ui/main/About.h"
#include "ui/help/HelpContext.h"
#include "ui/main/Menu.h"

namespace {

// The window is made anew by a test, while the model, the library, the selected joints and the
// help number are reached through globals that do not belong to it. A test prepares these around
// Start and must allow for the error message that a start without a library file leaves in
// dialogs.Calls.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override { TestApplication(); }
    // Not part of SetUp, since the window reads the library file while it is constructed: a test
    // has to write Kavelorn.lbr, or fill the global library, before this call.
    std::unique_ptr<TFormKavelorn> Start() { return std::make_unique<TFormKavelorn>(); }

    TScratchFolder folder;
    TRecordingDialogs dialogs;
};

std::string Caption(const TFormKavelorn& w) {
    return w.windowTitle().toStdString();
}

TEST_F(MainWindowTest, StartWithoutLibraryFileTellsOnceAndGoesOnWithAnEmptyLibrary) {
    // Leftovers in the global library, so that the empty list and unit system 1 below are the work
    // of the start and not the state it found.
    Library().Sections.Add(TProfiel{});
    Library().UnitSystem = 4;
    auto window = Start();

    ASSERT_EQ(dialogs.Kinds(), std::vector<std::string>{"error"});
    EXPECT_NE(dialogs.Calls[0].Text.find("Kavelorn.lbr"), std::string::npos);
    const TLibrary& lib = Library();
    EXPECT_EQ(lib.Sections.Count(), 0);
    EXPECT_EQ(lib.Materials.Count(), 0);
    EXPECT_EQ(lib.UnitSystem, 1);
    EXPECT_EQ(lib.BucklingSafetyFactor, 2.5);
    EXPECT_EQ(lib.BucklingLoadFactor, 1.5);
    EXPECT_TRUE(lib.Saved);
    EXPECT_TRUE(lib.FileName.empty());

    EXPECT_EQ(Caption(*window), "Kavelorn for Windows v 2.04");
    EXPECT_EQ(HelpContextId, 10);
    EXPECT_EQ(HelpFile, "Kavelorn.hlp");
    EXPECT_EQ(SelectedJoint1, 0);
    EXPECT_EQ(SelectedJoint2, 0);
    EXPECT_EQ(Structure().View.AngleH, 20);
    EXPECT_EQ(Structure().View.AngleV, 20);

    // The window is usable: it paints, redraws, and closes without a question.
    window->show();
    window->FormPaint();
    const QImage& buffer = window->BackBuffer();
    ASSERT_FALSE(buffer.isNull());
    EXPECT_EQ(buffer.size(), window->Surface()->size());
    // Two pixels in from the corner, where an empty model draws nothing, the buffer has to show
    // the ground colour, which proves that it was filled.
    EXPECT_EQ(buffer.pixelColor(buffer.width() - 2, buffer.height() - 2), QColor(240, 251, 255));
    EXPECT_TRUE(window->Run("RedrawClick"));
    EXPECT_TRUE(window->Run("HelpClick"));
    EXPECT_TRUE(window->close());
    // The calls were not cleared, so the list covers the whole life of the window: the error at
    // the start and the help call. Closing added no question, since both parts count as saved.
    EXPECT_EQ(dialogs.Kinds(), (std::vector<std::string>{"error", "help"}));
}

TEST_F(MainWindowTest, StartReadsTheLibraryFileOfTheWorkingFolderWithoutAQuestion) {
    TLibrary saved;
    saved.Reset();
    saved.UnitSystem = 2;
    TProfiel ipe;
    ipe.Name = "IPE 300";
    ipe.Ax = 53.8;
    ipe.Ix = 8356;
    ipe.Iy = 603.8;
    ipe.It = 20.1;
    ipe.M = 42.2;
    ipe.H = 300;
    ipe.B = 150;
    ipe.Tw = 7.1;
    ipe.Tf = 10.7;
    ipe.R = 15;
    ipe.Wx = 557;
    ipe.Wy = 80.5;
    ipe.Sx = 628;
    ipe.Shape = "I";
    ipe.Fabric = "R";
    saved.Sections.Add(ipe);
    TMateriaal steel;
    steel.Name = "S235";
    steel.E = 21000;
    steel.G = 8100;
    steel.Re = 235;
    steel.Alpha = 12;
    saved.Materials.Add(steel);
    // Has to come before Start, which looks for the file under this relative name. ASSERT, because
    // without the file the checks below would say nothing about reading it.
    ASSERT_TRUE(saved.SaveToFile("Kavelorn.lbr").Ok());

    auto window = Start();
    EXPECT_TRUE(dialogs.Calls.empty());
    ASSERT_EQ(Library().Sections.Count(), 1);
    EXPECT_EQ(Library().Sections[0].Name.str(), "IPE 300");
    ASSERT_EQ(Library().Materials.Count(), 1);
    EXPECT_EQ(Library().Materials[0].Name.str(), "S235");
    EXPECT_EQ(Library().UnitSystem, 2);
    EXPECT_TRUE(Library().Saved);
    EXPECT_EQ(Library().FileName, "Kavelorn.lbr");
}

TEST_F(MainWindowTest, StartWithAnUnreadableLibraryTellsOnceAndStartsEmpty) {
    // The temporary stream is closed at the end of the statement, so the text is written out
    // before Start reads it. The second line is no number, so reading breaks off after a first
    // line that looks like a version.
    std::ofstream("Kavelorn.lbr") << "version 2.04\r\nnot a number\r\n";
    Library().Materials.Add(TMateriaal{});
    auto window = Start();
    EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"error"});
    EXPECT_EQ(Library().Materials.Count(), 0);
    EXPECT_EQ(Library().UnitSystem, 1);
    EXPECT_TRUE(Library().Saved);
    bool canClose = false;
    // The failed read must leave a library that counts as saved; otherwise the close query would
    // ask to save an empty one. The list of calls still holds the error from the start alone.
    window->FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
    EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"error"});
}

TEST_F(MainWindowTest, RedrawResetsTheViewAndTheSelection) {
    auto window = Start();
    SelectedJoint1 = 3;
    SelectedJoint2 = 4;
    Structure().View.AngleH = 55;
    Structure().View.AngleV = -10;
    window->RubberRect = {1, 2, 3, 4};
    window->RedrawClick();
    EXPECT_EQ(SelectedJoint1, 0);
    EXPECT_EQ(SelectedJoint2, 0);
    EXPECT_EQ(Structure().View.AngleH, 20);
    EXPECT_EQ(Structure().View.AngleV, 20);
    EXPECT_EQ(window->RubberRect.Right, 0);
}

// ---- closing

struct TCloseCase {
    bool StructureSaved;
    bool LibrarySaved;
    // Taken in order, one for a question, so their number matches Questions in the table below:
    // {no, yes} gives No to the structure and Yes to the library.
    std::deque<TAnswer> Answers;
    std::vector<std::string> Questions;
    bool CanClose;
    // Still unsaved afterwards (kept to be saved) when the window stays open.
    bool StructureKept = false;
    bool LibraryKept = false;
};

TEST_F(MainWindowTest, CloseAsksForEachUnsavedPartAndClosesOnlyWhenBothAreGivenUp) {
    const std::string s = "This construction is not saved. Save first?";
    const std::string l = "This library is not saved. Save first?";
    const TAnswer yes = TAnswer::Yes, no = TAnswer::No, cancel = TAnswer::Cancel;
    // A Yes does not save and close: it keeps the window open with the part still unsaved. With
    // {yes, no} the library question still comes and its No is taken, yet CanClose stays false
    // because of the first answer. Cancel at the structure is the one answer that skips the
    // library question.
    const TCloseCase cases[] = {
        {true, true, {}, {}, true},
        {false, true, {no}, {s}, true},
        {false, true, {yes}, {s}, false, true, false},
        {false, true, {cancel}, {s}, false, true, false},
        {true, false, {no}, {l}, true},
        {true, false, {yes}, {l}, false, false, true},
        {true, false, {cancel}, {l}, false, false, true},
        {false, false, {no, no}, {s, l}, true},
        {false, false, {yes, no}, {s, l}, false, true, false},
        {false, false, {no, yes}, {s, l}, false, false, true},
        {false, false, {yes, yes}, {s, l}, false, true, true},
        // Cancel ends the closing: the library is not asked about.
        {false, false, {cancel}, {s}, false, true, true},
        {false, false, {no, cancel}, {s, l}, false, false, true},
    };
    auto window = Start();
    for (const TCloseCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "structure saved " << c.StructureSaved << ", library saved "
                     << c.LibrarySaved << ", " << c.Answers.size() << " answers");
        dialogs.Calls.clear();
        Structure().Init();
        Structure().Joints.Add(TKnoop{1, 0, 1.0, 2.0, 0.0});
        // The flags are set after their part is filled, so that they have the value of the case
        // whatever the filling did to them.
        Structure().Saved = c.StructureSaved;
        Library().Reset();
        Library().Materials.Add(TMateriaal{});
        Library().Saved = c.LibrarySaved;
        dialogs.Answers = c.Answers;
        // A number other than the two expected below: the questions must be asked under 100, and
        // the query must leave 10 behind, not the number it found.
        HelpContextId = 205;

        bool canClose = false;
        window->FormCloseQuery(canClose);

        EXPECT_EQ(dialogs.Texts("yesnocancel"), c.Questions);
        for (const auto& call : dialogs.Calls)
            EXPECT_EQ(call.HelpContextWhileAsked, 100);
        EXPECT_EQ(canClose, c.CanClose);
        EXPECT_EQ(HelpContextId, 10);
        if (c.CanClose) {
            // Closing gives up both and empties them.
            EXPECT_EQ(Structure().Joints.Count(), 0);
            EXPECT_EQ(Library().Materials.Count(), 0);
        } else {
            // Whoever said Yes or Cancel keeps the changes, unsaved, to save
            // them now; a No before a Cancel has given its part up.
            EXPECT_EQ(Structure().Joints.Count(), 1);
            EXPECT_EQ(Library().Materials.Count(), 1);
            // A part given up with No counts as saved even when the window stays open. For {no,
            // cancel} StructureKept is false, so Saved is true while the joint is still there, and
            // the library, kept by Cancel, is still unsaved.
            EXPECT_EQ(Structure().Saved, !c.StructureKept);
            EXPECT_EQ(Library().Saved, !c.LibraryKept);
        }
    }
}

TEST_F(MainWindowTest, ExitWithAnUnsavedStructureAnsweredYesOrCancelKeepsTheWindowOpen) {
    auto window = Start();
    window->show();
    Structure().Saved = false;
    for (const TAnswer answer : {TAnswer::Yes, TAnswer::Cancel}) {
        dialogs.Answers = {answer};
        window->Run("ExitClick");
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(Structure().Saved);
    }

    dialogs.Answers = {TAnswer::No};
    window->Run("ExitClick");
    EXPECT_FALSE(window->isVisible());
}

// ---- menu and tool bar

struct TItem {
    // The name under which MenuItem finds the action; it is also the action's object name and the
    // key in CommandBindings.
    const char* Handler;
    const char* Caption;
    const char* Shortcut;
    bool Enabled;
};

// The menus in order, each with its items (nested submenus as "title>" rows).
std::vector<std::string> MenuLayout(QMenu* menu, const std::string& indent = "") {
    // Flattens a menu to one text per row, so that a whole tree compares as a list. A submenu
    // gives its title with ">" and then its items, two blanks further in per level: "&Truss>" is
    // followed by "  &Truss" and "  &Frame".
    std::vector<std::string> rows;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            rows.push_back(indent + "-");
        } else if (a->menu()) {
            rows.push_back(indent + a->text().toStdString() + ">");
            for (const std::string& r : MenuLayout(a->menu(), indent + "  "))
                rows.push_back(r);
        } else {
            rows.push_back(indent + a->text().toStdString());
        }
    }
    return rows;
}

TEST_F(MainWindowTest, MenuBarHoldsEveryMenuInOrderWithItsItems) {
    auto window = Start();
    std::vector<std::string> titles;
    for (QAction* a : window->menuBar()->actions())
        titles.push_back(a->text().toStdString());
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Structure", "&Loads", "&Drawing",
                                                "&Calculate", "&Results", "&Print", "&Help"}));
    // Returns null for a bar entry that runs a command directly, as index 4 does. MenuLayout would
    // dereference it, so that entry is compared with nullptr instead.
    auto menu = [&](int i) { return window->menuBar()->actions()[i]->menu(); };
    EXPECT_EQ(MenuLayout(menu(0)),
              (std::vector<std::string>{"&New", "&Open", "&Save", "&Combine", "&DXF-Files>",
                                        "  &Import DXF", "  &Export DXF", "-", "&Text File>",
                                        "  Text &In", "  Text &Out", "-", "Open Library",
                                        "Save Library", "-", "&Exit"}));
    EXPECT_EQ(MenuLayout(menu(1)),
              (std::vector<std::string>{"&2-Dimensional>", "  &2-Dimensions", "  &3-Dimensions",
                                        "&Truss>", "  &Truss", "  &Frame", "&Joints", "&Members",
                                        "&Support Joints", "&Cross-sections", "&Material Data",
                                        "&Units"}));
    EXPECT_EQ(MenuLayout(menu(2)),
              (std::vector<std::string>{"&Joint Loads", "&Member Loads", "&Load Combinations",
                                        "&Neglect own Weight>", "  &Neglect own Weight",
                                        "  &Calculate own Weight", "&Temperature"}));
    EXPECT_EQ(MenuLayout(menu(3)), (std::vector<std::string>{"Redraw", "&Options"}));
    EXPECT_EQ(menu(4), nullptr); // Calculate is a command, not a menu
    EXPECT_EQ(MenuLayout(menu(5)), (std::vector<std::string>{
                                       "&Joint Displacements", "Member &Forces", "Member &Stresses",
                                       "&Buckling", "&Reactions", "&NTM Forces", "N&TM Stresses",
                                       "&Member Design ", "&Detailed Design"}));
    EXPECT_EQ(MenuLayout(menu(6)), (std::vector<std::string>{"Header", "&Structure Data",
                                                             "&Drawing", "&Printer Setup"}));
    EXPECT_EQ(MenuLayout(menu(7)), (std::vector<std::string>{"&Help", "&About"}));

    // The three parents carry the check mark of the current choice.
    for (QMenu* parent : {window->DimensionsMenu(), window->TrussMenu(), window->OwnWeightMenu()})
        EXPECT_TRUE(parent->menuAction()->isChecked());
    EXPECT_TRUE(window->MenuItem("TemperatureClick")->isCheckable());
    EXPECT_FALSE(window->MenuItem("TemperatureClick")->isChecked());
}

TEST_F(MainWindowTest, ChoosingTemperatureLeavesItsCheckMarkToTheCommand) {
    auto window = Start();
    QAction* item = window->MenuItem("TemperatureClick");
    item->setEnabled(true); // as it is once its command is bound
    // The mark follows the temperature change the command stores, not the click.
    item->trigger();
    // Qt flips a checkable action by itself when it is triggered, so the window has to put the
    // mark back. Both directions are tried: off stays off here, and on stays on below.
    EXPECT_FALSE(item->isChecked());
    item->setChecked(true);
    item->trigger();
    EXPECT_TRUE(item->isChecked());
}

TEST_F(MainWindowTest, MenuItemsHaveTheirShortcutsAndOnlyBuiltCommandsAreEnabled) {
    auto window = Start();
    const TItem items[] = {
        {"NewClick", "&New", "", true},
        {"OpenClick", "&Open", "F3", true},
        {"SaveClick", "&Save", "F2", true},
        {"ExitClick", "&Exit", "", true},
        {"RedrawClick", "Redraw", "Ctrl+D", true},
        {"DrawingOptionsClick", "&Options", "", true},
        {"CalculateClick", "&Calculate", "", true},
        {"voldoet", "Member &Stresses", "", true},
        {"MemberDesignClick", "&Member Design ", "", true},
        {"Header1Click", "Header", "", true},
        {"HelpClick", "&Help", "F1", true},
        {"AboutClick", "&About", "", true},
    };
    for (const TItem& item : items) {
        SCOPED_TRACE(item.Handler);
        QAction* action = window->MenuItem(item.Handler);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text().toStdString(), item.Caption);
        EXPECT_EQ(action->shortcut().toString().toStdString(), item.Shortcut);
        EXPECT_EQ(action->isEnabled(), item.Enabled);
    }
    // Every item is enabled exactly when it has a handler.
    for (QAction* a : window->findChildren<QAction*>()) {
        const std::string name = a->objectName().toStdString();
        // Among the actions found are also those of separators, submenus and the tool bar; what
        // MenuItem does not return under the action's own name is skipped.
        if (window->MenuItem(name) != a)
            continue;
        EXPECT_EQ(a->isEnabled(), CommandBindings().count(name) == 1) << name;
    }
}

TEST_F(MainWindowTest, ToolBarButtonsInOrderWithTheirHints) {
    auto window = Start();
    struct TButtonCase {
        const char* Name;
        const char* Hint;
        bool Enabled;
    };
    // "-" stands for a separator, whose hint and flag are not looked at. An object name need not
    // tell what a button offers: ButtonFileClose has the hint File Save.
    const TButtonCase expected[] = {
        {"ButtonNew", "", true},
        {"ButtonFileOpen", "File Open", true},
        {"ButtonFileClose", "File Save", true},
        {"ButtonLibraryOpen", "Open Library", true},
        {"-", "", false},
        {"ButtonZoomIn", "Zoom In", true},
        {"ButtonZoomOut", "Zoom Out", true},
        {"ButtonRedraw", "", true},
        {"ButtonLeft", "Shift Left", true},
        {"ButtonRight", "Shift Right", true},
        {"ButtonUp", "Shift Up", true},
        {"ButtonDown", "Shift Down", true},
        {"ButtonRotateLeft", "Rotate Left", true},
        {"ButtonRotateRight", "Rotate Right", true},
        {"ButtonRotateUp", "Rotate Up", true},
        {"ButtonRotateDown", "Rotate Down", true},
        {"-", "", false},
        {"ToolButtonPrint", "Print", true},
        {"ToolButtonCalcolator", "Calculate", true},
        {"-", "", false},
        {"ButtonHelp", "Help", true},
    };
    const QList<QAction*> actions = window->ToolBar()->actions();
    // The loop below indexes expected by the position of the action, so a different count has to
    // stop the test here. The cast avoids comparing a signed with an unsigned size.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(std::size(expected)));
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const TButtonCase& e = expected[i];
        SCOPED_TRACE(e.Name);
        if (std::string(e.Name) == "-") {
            EXPECT_TRUE(actions[i]->isSeparator());
            continue;
        }
        // A tool bar holds actions; the widget that shows one has to be asked for. The cast gives
        // null if it is another kind of widget, which the next line catches.
        auto* button = qobject_cast<QToolButton*>(window->ToolBar()->widgetForAction(actions[i]));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->objectName().toStdString(), e.Name);
        EXPECT_EQ(button->toolTip().toStdString(), e.Hint);
        EXPECT_EQ(button->isEnabled(), e.Enabled);
        EXPECT_FALSE(button->icon().isNull());
    }
}

TEST_F(MainWindowTest, HelpButtonAndF1PassTheNumberInForce) {
    auto window = Start();
    HelpContextId = 205;
    window->ToolButton("ButtonHelp")->click();
    window->MenuItem("HelpClick")->trigger();
    // Checked before indexing: Calls[0] is the error of the start without a library file, so the
    // two help calls are at 1 and 2.
    ASSERT_EQ(dialogs.Texts("help").size(), 2u);
    EXPECT_EQ(dialogs.Calls[1].Context, 205);
    EXPECT_EQ(dialogs.Calls[2].Context, 205);
    EXPECT_EQ(HelpContextId, 205);
}

TEST_F(MainWindowTest, AboutShowsTheBannerAndLeavesTheHelpNumber) {
    auto window = Start();
    HelpContextId = 506;
    window->MenuItem("AboutClick")->trigger();
    TFormAbout& about = FormAbout();
    EXPECT_TRUE(about.isVisible());
    // Being modeless, the window lets trigger return at once, so the test can look at it while it
    // is open.
    EXPECT_FALSE(about.isModal());
    EXPECT_EQ(about.windowTitle().toStdString(), "About");
    bool banner = false;
    for (QObject* child : about.children())
        if (child->objectName() == "Banner")
            banner = child->property("text").toString() == "Kavelorn for Windows v 2.04";
    EXPECT_TRUE(banner);
    about.ButtonOKClick();
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(HelpContextId, 506);
}

TEST_F(MainWindowTest, FileCaptionCarriesTheNameWithoutTheBlankInTheVersion) {
    auto window = Start();
    window->SetFileCaption("/home/ingenieur/Brücke.kvl");
    // The path has a letter outside ASCII, so the caption is compared as a QString built from
    // UTF-8. The version is "v2.04" here, while the caption at the start has "v 2.04".
    EXPECT_EQ(window->windowTitle(),
              QString::fromUtf8("Kavelorn for Windows v2.04 - /home/ingenieur/Brücke.kvl"));
    window->SetCaption("Kavelorn for Windows v2.04 - Newfile");
    EXPECT_EQ(Caption(*window), "Kavelorn for Windows v2.04 - Newfile");
}

} // namespace

#include "drawing/grafisch.h"

namespace {

TEST_F(MainWindowTest, PaintDrawsAtOnceSoTheJointPositionsAreCurrent) {
    auto window = Start();
    window->resize(800, 600);
    window->show();
    TStructuur& s = Structure();
    s.Joints.Add(TKnoop{1, 0, 0.0, 0.0, 0.0});
    s.Joints.Add(TKnoop{2, 0, 10.0, 5.0, 0.0});
    TStaaf member;
    member.Number = 1;
    member.Joint1 = 1;
    member.Joint2 = 2;
    s.Members.Add(member);

    // Showing the window may have drawn already; the emptied figure makes sure that the two points
    // come from the redraw below.
    DrawState().Figure.Clear();
    window->RedrawClick();
    // No event loop ran: the positions and the picture are there already.
    ASSERT_EQ(DrawState().Figure.Count(), 2);
    const QImage& buffer = window->BackBuffer();
    const QColor ground(240, 251, 255);
    const TFigurePoint a = DrawState().Figure.Point(1);
    const TFigurePoint b = DrawState().Figure.Point(2);
    EXPECT_LT(a.X, b.X);
    // Picture rows count downwards, so joint 2, which is higher in the model, must have the
    // smaller Y.
    EXPECT_GT(a.Y, b.Y);
    const QPoint middle((a.X + b.X) / 2, (a.Y + b.Y) / 2);
    // The line may miss the computed middle by a pixel through rounding, so a square of 5 by 5
    // pixels is searched for anything but ground.
    int inked = 0;
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            inked += buffer.pixelColor(middle + QPoint(dx, dy)) != ground;
    EXPECT_GT(inked, 0) << "the member is drawn through its middle";
    EXPECT_EQ(buffer.pixelColor(2, buffer.height() / 2), ground);
}

} // namespace

namespace {

TEST_F(MainWindowTest, AFaultInAHandlerEndsTheActionWithAMessageAndTheWindowGoesOn) {
    auto window = Start();
    window->show();
    dialogs.Calls.clear();
    TStructuur& s = Structure();
    s.Joints.Add(TKnoop{1, 0, 0.0, 0.0, 0.0});
    TStaaf broken;
    broken.Number = 1;
    broken.Joint1 = 1;
    broken.Joint2 = 99; // no such joint
    s.Members.Add(broken);
    // Run is true although the handler broke off: the fault ends in a message and does not reach
    // the caller.
    EXPECT_TRUE(window->Run("RedrawClick"));
    EXPECT_EQ(dialogs.Kinds(), std::vector<std::string>{"error"});

    // Without the broken member the model can be drawn again. No message and one point, for the
    // joint that is left, show that the window still works after the fault.
    s.Members.Clear();
    dialogs.Calls.clear();
    window->Run("RedrawClick");
    EXPECT_TRUE(dialogs.Calls.empty());
    EXPECT_EQ(DrawState().Figure.Count(), 1);
}

} // namespace

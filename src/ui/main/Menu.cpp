/*
 * Builds the menus and tool bar from handler names, runs the chosen commands and keeps the picture
 * in a back buffer. A choice goes to Run, which looks the name up in CommandBindings and calls the
 * member function inside Guarded; the same table decides what is enabled. ApplyBindings works on
 * the maps that BuildMenu and BuildToolBar fill, so it must follow both. FormPaint draws the
 * structure into buffer_, and paint events of the surface copy from there. Closing passes through
 * FormCloseQuery, where unsaved work can stop it.
 */
#include "ui/main/Menu.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include "platform/Ansi.h"
#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "platform/QPainterCanvas.h"
#include "ui/main/About.h"
#include "ui/help/HelpContext.h"
#include "ui/main/LibraryStart.h"
#include "ui/main/Painting.h"
#include "ui/main/Program.h"
#include "ui/main/ToolIcons.h"

// Points to the window from the start of its constructor until its destructor runs, and is null
// before that.
TFormKavelorn* FormKavelorn = nullptr;

// ---- drawing surface

TDrawSurface::TDrawSurface(TFormKavelorn* form) : QWidget(form), form_(form) {
    setObjectName("DrawSurface");
    // Promises Qt that paintEvent covers its whole rectangle, so the background is not erased
    // first and does not flicker. A paintEvent that left pixels out would break that promise.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void TDrawSurface::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect r = event->rect();
    // Source and target are the same rectangle, as buffer and surface share one origin: an exposed
    // area of 200 by 100 pixels at (40, 30) is copied from (40, 30) in the buffer.
    painter.drawImage(r, form_->buffer_, r);
}

void TDrawSurface::resizeEvent(QResizeEvent*) {
    // The buffer must follow the new size, so the structure is painted again here and not in the
    // paint event. Guarded stands between the painting and Qt, whose event code must not have
    // exceptions thrown through it.
    Guarded([this] { form_->FormPaint(); });
}

// ---- main window

TFormKavelorn::TFormKavelorn(QWidget* parent) : QMainWindow(parent) {
    setObjectName("FormKavelorn");
    FormKavelorn = this;
    // Set before FormCreate, whose library load may already put up a message box.
    SetDialogParent(this);
    surface_ = new TDrawSurface(this);
    setCentralWidget(surface_);
    BuildMenu();
    BuildToolBar();
    ApplyBindings();
    SetCaption(StartCaption);
    resize(800, 600);
    FormCreate();
}

TFormKavelorn::~TFormKavelorn() {
    // Both pointers are dropped only while they still name this window; one that has since been
    // set to another window is left alone.
    if (FormKavelorn == this)
        FormKavelorn = nullptr;
    if (DialogParent() == this)
        SetDialogParent(nullptr);
}

void TFormKavelorn::FormCreate() {
    Structure().Init();
    Library().Init();
    LoadStartLibrary(Library(), DefaultLibraryFile);
    InitDrawing();
    ResetFigure();
    HelpFile = "Kavelorn.hlp";
    HelpContextId = HelpContext::MainWindow;
}

// Puts the view back to its starting state but paints nothing; a caller that wants to see the
// result calls FormPaint afterwards, as RedrawClick does.
void TFormKavelorn::InitDrawing() {
    SelectedJoint1 = 0;
    SelectedJoint2 = 0;
    ResetPanAndZoom();
    Structure().View.AngleH = 20;
    Structure().View.AngleV = 20;
    RubberRect = {};
}

void TFormKavelorn::FormPaint() {
    // A message box shown by a failing paint must not start the same paint again.
    if (painting_)
        return;
    // The flag is cleared by the destructor of `reset`, so it also falls back when PaintStructure
    // throws. Left set, it would turn every later paint into an early return.
    painting_ = true;
    struct TReset {
        bool& flag;
        ~TReset() { flag = false; }
    } reset{painting_};

    const QSize size = surface_->size();
    // The buffer is made anew only when the size changed. A QImage with a side of 0 is a null
    // image that cannot be painted on, so a surface of 0 by 300 gets a buffer of 1 by 300.
    if (buffer_.size() != size)
        buffer_ = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    buffer_.fill(ToQColor(Color));
    // Only asks for a paint event, which Qt delivers later from its event loop, when the buffer
    // holds the finished drawing. As it stands before PaintStructure, the surface is refreshed
    // even if the drawing fails halfway.
    surface_->update();
    PaintStructure(buffer_, Color, size.width(), size.height());
}

void TFormKavelorn::RedrawClick() {
    InitDrawing();
    FormPaint();
}

void TFormKavelorn::HelpClick() {
    ShowHelp(HelpContextId);
}

void TFormKavelorn::AboutClick() {
    ShowWindow(FormAbout());
}

void TFormKavelorn::ExitClick() {
    close();
}

namespace {
// One save question of closing: No gives the changes up, Yes keeps them to be
// saved, Cancel ends the closing at once. False for Cancel.
bool AskOnClose(bool& saved, const char* question) {
    if (saved)
        return true;
    const TAnswer answer = MessageYesNoCancel(question);
    // The caller's flag is changed through the reference. After Yes it stays false, and that is
    // how FormCloseQuery sees that there is still something to save.
    if (answer == TAnswer::No)
        saved = true;
    return answer != TAnswer::Cancel;
}
} // namespace

void TFormKavelorn::FormCloseQuery(bool& canClose) {
    HelpContextId = HelpContext::FileDialogs;
    TStructuur& structure = Structure();
    TLibrary& library = Library();
    // The && chain ends at the first Cancel, so the library question is then not asked. Yes lets
    // the next question come but leaves its flag false: Yes for the structure and No for the
    // library give Saved values of false and true, canClose is false and the window stays open for
    // saving. Closing needs both flags true.
    canClose = AskOnClose(structure.Saved, "This construction is not saved. Save first?") &&
               AskOnClose(library.Saved, "This library is not saved. Save first?") &&
               structure.Saved && library.Saved;
    if (canClose) {
        structure.Clear();
        library.Reset();
    }
    HelpContextId = HelpContext::MainWindow;
}

void TFormKavelorn::closeEvent(QCloseEvent* event) {
    // Starts as false, so a query that fails before it has an answer keeps the window open.
    bool canClose = false;
    Guarded([&] { FormCloseQuery(canClose); });
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    // The other windows are only hidden; the program ends with this one.
    QCoreApplication::quit();
}

void TFormKavelorn::SetCaption(const std::string& text) {
    setWindowTitle(FromAnsi(text));
}

void TFormKavelorn::SetFileCaption(const std::string& fileName) {
    // The two parts are byte strings in different encodings, so each is converted by its own
    // function before they are joined.
    setWindowTitle(FromAnsi(FileCaption) + FromFileName(fileName));
}

QAction* TFormKavelorn::MenuItem(const std::string& name) const {
    // Searched with find, as [] would add an empty entry for an unknown name and is not allowed in
    // a const method.
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

QToolButton* TFormKavelorn::ToolButton(const std::string& name) const {
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

bool TFormKavelorn::Run(const std::string& name) {
    const auto& bindings = CommandBindings();
    auto it = bindings.find(name);
    if (it == bindings.end())
        return false;
    const THandler handler = it->second;
    Guarded([this, handler] { (this->*handler)(); });
    // True means that a handler was bound and called, not that the command reached its goal.
    return true;
}

// ---- menu and tool bar

QAction* TFormKavelorn::AddItem(QMenu* menu, const char* caption, const char* handler,
                                const QKeySequence& shortcut) {
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(handler);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    // The handler name is the key for MenuItem and ApplyBindings. A second item with the same
    // handler would replace the first one here, and the first would no longer be enabled or
    // disabled with the rest.
    items_[handler] = action;
    // The name is copied into the lambda as a string, so the connection does not depend on the
    // caller's pointer. Undoing the flip with setChecked emits toggled, not triggered, so the
    // command does not start itself again.
    connect(action, &QAction::triggered, this, [this, action, name = std::string(handler)] {
        // Qt flips a checkable item when it is chosen; its mark shows the model,
        // which only the handler sets.
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        Run(name);
    });
    return action;
}

void TFormKavelorn::BuildMenu() {
    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu("&File");
    file->setObjectName("FileMenu");
    AddItem(file, "&New", "NewClick");
    AddItem(file, "&Open", "OpenClick", Qt::Key_F3);
    AddItem(file, "&Save", "SaveClick", Qt::Key_F2);
    AddItem(file, "&Combine", "CombineClick");
    QMenu* dxf = file->addMenu("&DXF-Files");
    dxf->setObjectName("DXFMenu");
    AddItem(dxf, "&Import DXF", "ImportClick");
    AddItem(dxf, "&Export DXF", "ExportClick");
    file->addSeparator();
    QMenu* text = file->addMenu("&Text File");
    text->setObjectName("TextFileMenu");
    AddItem(text, "Text &In", "TextinClick");
    AddItem(text, "Text &Out", "TextoutClick");
    file->addSeparator();
    AddItem(file, "Open Library", "OpenLibraryClick");
    AddItem(file, "Save Library", "SaveLibrary1Click");
    file->addSeparator();
    AddItem(file, "&Exit", "ExitClick");

    QMenu* structure = bar->addMenu("&Structure");
    structure->setObjectName("StructureMenu");
    dimensions_ = structure->addMenu("&2-Dimensional");
    dimensions_->setObjectName("DimensionsMenu");
    AddItem(dimensions_, "&2-Dimensions", "N2DimensionsClick");
    AddItem(dimensions_, "&3-Dimensions", "N3DimensionsClick");
    truss_ = structure->addMenu("&Truss");
    truss_->setObjectName("TrussMenu");
    AddItem(truss_, "&Truss", "Truss1Click");
    AddItem(truss_, "&Frame", "Frame1Click");
    AddItem(structure, "&Joints", "JointsClick");
    AddItem(structure, "&Members", "MembersClick");
    AddItem(structure, "&Support Joints", "SupportJointsClick");
    AddItem(structure, "&Cross-sections", "CrossSectionalDataClick");
    AddItem(structure, "&Material Data", "MaterialDataClick");
    AddItem(structure, "&Units", "UnitsClick");

    QMenu* loads = bar->addMenu("&Loads");
    loads->setObjectName("LoadsMenu");
    AddItem(loads, "&Joint Loads", "JointLoadsClick");
    AddItem(loads, "&Member Loads", "MemberLoadsClick");
    AddItem(loads, "&Load Combinations", "LoadCombinationsClick");
    ownWeight_ = loads->addMenu("&Neglect own Weight");
    ownWeight_->setObjectName("OwnWeightMenu");
    AddItem(ownWeight_, "&Neglect own Weight", "NeglectWeightClick");
    AddItem(ownWeight_, "&Calculate own Weight", "CalculateWeightClick");
    // Checkable, so AddItem's lambda takes back Qt's flip on each choice and the mark is left to
    // SetTemperatureMark.
    AddItem(loads, "&Temperature", "TemperatureClick")->setCheckable(true);

    // The three parents show the current choice with a check mark.
    for (QMenu* parent : {dimensions_, truss_, ownWeight_}) {
        parent->menuAction()->setCheckable(true);
        parent->menuAction()->setChecked(true);
    }

    QMenu* drawing = bar->addMenu("&Drawing");
    drawing->setObjectName("DrawingMenu");
    AddItem(drawing, "Redraw", "RedrawClick", QKeySequence(Qt::CTRL | Qt::Key_D));
    AddItem(drawing, "&Options", "DrawingOptionsClick");

    // The menu title is itself the command.
    QAction* calculate = bar->addAction("&Calculate");
    calculate->setObjectName("CalculateClick");
    // AddItem takes a QMenu and cannot serve an action that sits on the bar itself, so the entry
    // and the connection are made by hand. Without the entry ApplyBindings and MenuItem would miss
    // this command.
    items_["CalculateClick"] = calculate;
    connect(calculate, &QAction::triggered, this, [this] { Run("CalculateClick"); });

    QMenu* results = bar->addMenu("&Results");
    results->setObjectName("ResultsMenu");
    AddItem(results, "&Joint Displacements", "JointDisplacementsClick");
    AddItem(results, "Member &Forces", "MemberForcesClick");
    AddItem(results, "Member &Stresses", "voldoet");
    AddItem(results, "&Buckling", "BucklingClick");
    AddItem(results, "&Reactions", "ReactionsClick");
    AddItem(results, "&NTM Forces", "NTMForcesClick");
    AddItem(results, "N&TM Stresses", "NTMStressesClick");
    AddItem(results, "&Member Design ", "MemberDesignClick");
    AddItem(results, "&Detailed Design", "Eurocode3Click");

    QMenu* print = bar->addMenu("&Print");
    print->setObjectName("PrintMenu");
    AddItem(print, "Header", "Header1Click");
    AddItem(print, "&Structure Data", "PrintStructuralDataClick");
    AddItem(print, "&Drawing", "PrintDrawingClick");
    AddItem(print, "&Printer Setup", "PrinterSetupClick");

    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("HelpMenu");
    AddItem(help, "&Help", "HelpClick", Qt::Key_F1);
    AddItem(help, "&About", "AboutClick");
}

void TFormKavelorn::BuildToolBar() {
    toolBar_ = addToolBar("Tools");
    toolBar_->setObjectName("ToolBar1");
    toolBar_->setMovable(false);
    toolBar_->setFloatable(false);
    // Keeps a right click on the bar from opening the main window's own menu, in which tool bars
    // can be hidden.
    toolBar_->setContextMenuPolicy(Qt::PreventContextMenu);
    toolBar_->setIconSize(QSize(24, 24));

    struct TButton {
        const char* Name;
        const char* Hint; // nullptr: the button has none
        const char* Handler;
    };
    // The order of the rows is the order on the bar, and a row without a name makes a separator.
    // Several handlers, such as "NewClick", also belong to menu items, so a button and its item
    // run the same code.
    static const TButton layout[] = {
        {"ButtonNew", nullptr, "NewClick"},
        {"ButtonFileOpen", "File Open", "OpenClick"},
        {"ButtonFileClose", "File Save", "SaveClick"},
        {"ButtonLibraryOpen", "Open Library", "OpenLibraryClick"},
        {nullptr, nullptr, nullptr},
        {"ButtonZoomIn", "Zoom In", "ButtonZoomInClick"},
        {"ButtonZoomOut", "Zoom Out", "ButtonZoomOutClick"},
        {"ButtonRedraw", nullptr, "RedrawClick"},
        {"ButtonLeft", "Shift Left", "ButtonLeftClick"},
        {"ButtonRight", "Shift Right", "ButtonRightClick"},
        {"ButtonUp", "Shift Up", "ButtonUpClick"},
        {"ButtonDown", "Shift Down", "ButtonDownClick"},
        {"ButtonRotateLeft", "Rotate Left", "ButtonRotateLeftClick"},
        {"ButtonRotateRight", "Rotate Right", "ButtonRotateRightClick"},
        {"ButtonRotateUp", "Rotate Up", "ButtonRotateUpClick"},
        {"ButtonRotateDown", "Rotate Down", "ButtonRotateDownClick"},
        {nullptr, nullptr, nullptr},
        {"ToolButtonPrint", "Print", "ToolButtonPrintClick"},
        {"ToolButtonCalcolator", "Calculate", "ToolButtonCalcolatorClick"},
        {nullptr, nullptr, nullptr},
        {"ButtonHelp", "Help", "HelpClick"},
    };
    for (const TButton& b : layout) {
        if (b.Name == nullptr) {
            toolBar_->addSeparator();
            continue;
        }
        auto* button = new QToolButton(toolBar_);
        button->setObjectName(b.Name);
        button->setIcon(ToolIcon(b.Name));
        button->setAutoRaise(true);
        // A click on a button leaves the keyboard focus where it was, so keys meant for the
        // drawing still get there.
        button->setFocusPolicy(Qt::NoFocus);
        if (b.Hint != nullptr) {
            button->setToolTip(QString::fromLatin1(b.Hint));
            button->setStatusTip(QString::fromLatin1(b.Hint));
        }
        toolBar_->addWidget(button);
        // Buttons are kept under their own names, not their handlers', so a second map leads from
        // button to command. Both need an entry for every button, as ApplyBindings goes through
        // the one and looks up the other.
        buttons_[b.Name] = button;
        buttonHandlers_[b.Name] = b.Handler;
        connect(button, &QToolButton::clicked, this,
                [this, handler = std::string(b.Handler)] { Run(handler); });
    }
}

void TFormKavelorn::ApplyBindings() {
    const auto& bindings = CommandBindings();
    for (auto& [name, action] : items_)
        action->setEnabled(bindings.count(name) != 0);
    // Takes two steps: "ButtonFileClose" leads to "SaveClick", and that name is looked up in the
    // bindings.
    for (auto& [name, button] : buttons_)
        button->setEnabled(bindings.count(buttonHandlers_[name]) != 0);
}

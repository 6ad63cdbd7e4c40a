// The main window: the menu and tool bar that reach every command, the drawing
// surface, the captions and the closing with its two questions.
#pragma once

#include <QImage>
#include <QKeySequence>
#include <QMainWindow>
#include <QWidget>
#include <cstdint>
#include <map>
#include <string>

#include "drawing/Canvas.h"
#include "drawing/grafisch.h"
#include "model/Kern.h"

class QAction;
class QMenu;
class QToolBar;
class QToolButton;
class TFormKavelorn;

// The client area: shows the back buffer the main window paints into. Painting
// happens at once when the view changes, so the joint positions are current
// when a click arrives; a paint event only copies the buffer.
class TDrawSurface final : public QWidget {
    Q_OBJECT
public:
    explicit TDrawSurface(TFormKavelorn* form);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Qt sends press, release, double click, release for a double click; the
    // window's handlers take down, up, double click, down, up.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    TFormKavelorn* form_;
};

class TFormKavelorn final : public QMainWindow {
    Q_OBJECT
public:
    using THandler = void (TFormKavelorn::*)();

    explicit TFormKavelorn(QWidget* parent = nullptr);
    ~TFormKavelorn() override;

    static constexpr const char* StartCaption = "Kavelorn for Windows v 2.04";
    // The file commands put the file's name after it.
    static constexpr const char* FileCaption = "Kavelorn for Windows v2.04 - ";

    // The window colour, the ground of the drawing.
    TColor Color = RGBColor(240, 251, 255);
    // The rubber band of the mouse zoom; empty when there is none.
    TRect RubberRect;
    // Where the button went down for a rubber band; a coordinate of 0 or
    // less: no band.
    TPoint DragStart;

    void FormCreate();
    void InitDrawing();
    void FormPaint();
    void FormCloseQuery(bool& canClose);
    // Before a command replaces the structure: a changed structure is offered
    // for saving first, as on closing. Yes saves it (the save dialog's Cancel
    // keeps it and ends the command), No gives the changes up, Cancel ends the
    // command and keeps everything. True when the command may go on.
    bool MayReplaceStructure();
    // Calculate for results that a file already held, or that the structure
    // had: the data did not change, so neither does the saved flag.
    void CalculateAgain();

    // Handlers of the menu and tool bar, all declared here; each comes alive
    // once it is defined and listed in CommandBindings (MenuCommands.cpp).
    // File
    void NewClick();
    void OpenClick();
    void SaveClick();
    void CombineClick();
    void ImportClick();
    void ExportClick();
    void TextinClick();
    void TextoutClick();
    void OpenLibraryClick();
    void SaveLibrary1Click();
    void ExitClick();
    // Structure
    void N2DimensionsClick();
    void N3DimensionsClick();
    void Truss1Click();
    void Frame1Click();
    void JointsClick();
    void MembersClick();
    void SupportJointsClick();
    void CrossSectionalDataClick();
    void MaterialDataClick();
    void UnitsClick();
    // Loads
    void JointLoadsClick();
    void MemberLoadsClick();
    void LoadCombinationsClick();
    void NeglectWeightClick();
    void CalculateWeightClick();
    void TemperatureClick();
    // Drawing and Calculate
    void RedrawClick();
    void DrawingOptionsClick();
    void CalculateClick();
    // Results
    void JointDisplacementsClick();
    void MemberForcesClick();
    void voldoet();
    void BucklingClick();
    void ReactionsClick();
    void NTMForcesClick();
    void NTMStressesClick();
    void MemberDesignClick();
    void Eurocode3Click();
    // Print
    void Header1Click();
    void PrintStructuralDataClick();
    void PrintDrawingClick();
    void PrinterSetupClick();
    // Help
    void HelpClick();
    void AboutClick();
    // Tool buttons of their own
    void ButtonZoomInClick();
    void ButtonZoomOutClick();
    void ButtonLeftClick();
    void ButtonRightClick();
    void ButtonUpClick();
    void ButtonDownClick();
    void ButtonRotateLeftClick();
    void ButtonRotateRightClick();
    void ButtonRotateUpClick();
    void ButtonRotateDownClick();
    void ToolButtonPrintClick();
    void ToolButtonCalcolatorClick();

    // Mouse and keys on the drawing, client pixels of the drawing surface.
    void FormMouseDown(TMouseButton button, int32_t x, int32_t y);
    void FormMouseMove(bool leftHeld, int32_t x, int32_t y);
    void FormMouseUp(TMouseButton button, int32_t x, int32_t y);
    void FormDblClick();
    // `ctrlOnly`: Ctrl held with no Shift, no Alt and no mouse button.
    void FormKeyDown(int key, bool ctrlOnly);

    // The two parents of the Structure menu named after the structure's type,
    // and the check mark of "&Temperature" after its change of temperature.
    void SetStructureTypeCaptions();
    void SetTemperatureMark();

    // A caption of the program's own text, or the file caption with a name
    // from a file dialog (the file system's bytes).
    void SetCaption(const std::string& text);
    void SetFileCaption(const std::string& fileName);

    // Menu items and tool buttons by their handler or button name; null when
    // there is none.
    QAction* MenuItem(const std::string& name) const;
    QToolButton* ToolButton(const std::string& name) const;
    QMenu* DimensionsMenu() const { return dimensions_; }
    QMenu* TrussMenu() const { return truss_; }
    QMenu* OwnWeightMenu() const { return ownWeight_; }
    QToolBar* ToolBar() const { return toolBar_; }
    TDrawSurface* Surface() const { return surface_; }
    const QImage& BackBuffer() const { return buffer_; }
    QImage& BackBuffer() { return buffer_; }

    // Runs the handler bound to a command name at the handler's edge; false
    // when nothing is bound.
    bool Run(const std::string& name);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TDrawSurface;
    void BuildMenu();
    void BuildToolBar();
    void ApplyBindings();
    QAction* AddItem(QMenu* menu, const char* caption, const char* handler,
                     const QKeySequence& shortcut = {});

    std::map<std::string, QAction*> items_;
    std::map<std::string, QToolButton*> buttons_;
    std::map<std::string, std::string> buttonHandlers_;
    QMenu* dimensions_ = nullptr;
    QMenu* truss_ = nullptr;
    QMenu* ownWeight_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    TDrawSurface* surface_ = nullptr;
    QImage buffer_;
    bool painting_ = false;
    // The structure file last opened or saved by this window; saving over it
    // asks nothing. Names that came from an import are not in it.
    std::string ownFile_;
};

// The one main window of the run.
extern TFormKavelorn* FormKavelorn;

// The commands that have a handler, by name (handler names of the menu items,
// as in "OpenClick"). A command without one stays disabled: later work adds
// its line here and the item comes alive.
const std::map<std::string, TFormKavelorn::THandler>& CommandBindings();

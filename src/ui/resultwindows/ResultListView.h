// The display half of a table on Qt, for the result lists: the rows and model
// of the data-entry grid shown by one list view per column, the key column
// sorted and carrying the only scroll bar, and a 100 ms timer that scrolls the
// value columns with it. No edit line: the lists are read-only.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "ui/tables/GridRows.h"

class QHideEvent;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class TGridModel;
class QListView;
class QPushButton;
class QShowEvent;
class QTimer;

struct TResultColumn {
    const char* Caption;
    const char* ListName;
    int Width = 90; // pixels
};

// A caption over several columns, with a unit label beside it when UnitName is set.
struct TResultGroup {
    const char* Caption;
    int First;
    int Count;
    const char* UnitName = nullptr;
};

class TResultColumns final : public QWidget {
    Q_OBJECT
public:
    TResultColumns(const std::vector<TResultColumn>& columns,
                   const std::vector<TResultGroup>& groups, bool multiSelect,
                   QWidget* parent = nullptr);

    TGridRows& Rows() { return rows_; }
    const TGridRows& Rows() const { return rows_; }
    TGridModel& Model() const { return *model_; }
    QListView* List(int column) const { return lists_[static_cast<std::size_t>(column)]; }
    QListView* KeyList() const { return List(0); }
    // The unit label of a group, by its name; null when there is none.
    QLabel* UnitLabel(const char* name) const;
    QTimer* Timer() const { return timer_; }

    void Clear();
    // The first visible row of a column.
    int TopIndex(int column) const;
    void SetTopIndex(int column, int row);
    // What the timer does: the value columns take the key column's first row.
    void TimerTick();
    // The key column's current row when it is selected; -1 otherwise.
    int SelectedRow() const;

private:
    TGridRows rows_;
    TGridModel* model_;
    std::vector<QListView*> lists_;
    std::vector<QLabel*> units_;
    QTimer* timer_;
};

// A result window: FormShow fills it each time it is shown, FormHide when it
// goes. Coming back from a minimised state is no new showing.
class TResultWindow : public QWidget {
    Q_OBJECT
public:
    explicit TResultWindow(QWidget* parent = nullptr);

    virtual void FormShow() = 0;
    virtual void FormHide() = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Runs mouseUp after a mouse release over the key list of columns and
    // keyDown after a key press in it: the list moves its current row after
    // these events, so both run once it has.
    void WatchKeyList(TResultColumns& columns, std::function<void()> mouseUp,
                      std::function<void()> keyDown);

    // A push button of the window that is never the default one; without
    // takesFocus it stays off the tab chain and keeps the focus where it was.
    QPushButton* NewButton(const char* name, const char* caption, bool takesFocus = true);
    QLineEdit* NewReadOnlyEdit(const char* name);

    // A caption over a read-only field of the member shown; a field without
    // an edit is the member's hinge, a read-only combo.
    struct TMemberField {
        const char* Caption;
        const char* Name;
        QLineEdit** Edit;
    };
    // The fields in a row, their captions above them.
    QGridLayout* NewMemberFields(const std::vector<TMemberField>& fields, QComboBox*& hinge);

private:
    QListView* keyList_ = nullptr;
    std::function<void()> mouseUp_;
    std::function<void()> keyDown_;
};

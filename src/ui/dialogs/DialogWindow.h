// A small modeless dialog of the program: centred on the screen when it is
// shown, filled from the model by FormShow each time it becomes visible.
#pragma once

#include <QWidget>
#include <functional>
#include <utility>

class QPushButton;

class TDialogWindow : public QWidget {
    Q_OBJECT
public:
    explicit TDialogWindow(const char* objectName, const char* caption, QWidget* parent = nullptr);

    virtual void FormShow() {}
    virtual void FormHide() {}

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // A push button that is no tab stop; its handler runs guarded.
    template <class F> QPushButton* AddButton(const char* name, const char* caption, F handler);

private:
    QPushButton* NewButton(const char* name, const char* caption);
    void ConnectButton(QPushButton* button, std::function<void()> handler);
};

// Centres a window on the screen it is on.
void CentreOnScreen(QWidget& window);

template <class F>
QPushButton* TDialogWindow::AddButton(const char* name, const char* caption, F handler) {
    QPushButton* button = NewButton(name, caption);
    ConnectButton(button, std::function<void()>(std::move(handler)));
    return button;
}

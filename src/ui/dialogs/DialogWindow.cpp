/*
 * Turns Qt's show and hide events into calls of FormShow and FormHide, and builds the buttons
 * whose handlers run through GuardedSlot. Events that come from the window system, such as
 * minimising, are filtered out, so the two hooks mark the showing and hiding done by the program.
 */
#include "ui/dialogs/DialogWindow.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <functional>

#include "platform/Guard.h"

TDialogWindow::TDialogWindow(const char* objectName, const char* caption, QWidget* parent)
    : QWidget(parent, Qt::Dialog) {
    setObjectName(objectName);
    setWindowTitle(QString::fromLatin1(caption));
}

void TDialogWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Restoring from the task bar is no new showing: the fields keep what the
    // user typed.
    if (event->spontaneous())
        return;
    CentreOnScreen(*this);
    Guarded([this] { FormShow(); });
}

void TDialogWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    Guarded([this] { FormHide(); });
}

QPushButton* TDialogWindow::NewButton(const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::ClickFocus);
    return button;
}

void TDialogWindow::ConnectButton(QPushButton* button, std::function<void()> handler) {
    connect(button, &QPushButton::clicked, this, GuardedSlot(std::move(handler)));
}

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // The frame includes the title bar, and move places the frame's corner, so the window is
    // centred as a whole in the area the task bar leaves free.
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

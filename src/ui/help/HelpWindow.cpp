/*
 * Turns a topic of the table into HTML and shows it in one window that is reused. Close only hides
 * the window, so the next ShowTopic fills and shows the same one.
 */
#include "ui/help/HelpWindow.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/Ansi.h"
#include "ui/help/HelpTopics.h"

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpWindow");
    setWindowTitle("Kavelorn Help");
    resize(520, 420);
    text_ = new QTextBrowser(this);
    auto* close = new QPushButton("Close", this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void THelpWindow::ShowTopic(int32_t context) {
    // Kept even when no topic has the number.
    topic_ = context;
    QString html;
    if (const THelpTopic* topic = FindHelpTopic(context)) {
        html = "<h2>" + FromAnsi(topic->Title).toHtmlEscaped() + "</h2>";
        for (const QString& paragraph : FromAnsi(topic->Text).split("\n\n"))
            html += "<p>" + paragraph.toHtmlEscaped() + "</p>";
    } else {
        html = "<p>There is no help topic " + QString::number(context) + ".</p>";
    }
    text_->setHtml(html);
    show();
    // An open window may lie behind others, where show() alone changes nothing.
    raise();
    activateWindow();
}

QString THelpWindow::TopicText() const {
    return text_->toPlainText();
}

THelpWindow& HelpWindow() {
    // Never deleted, so no widget is destroyed after the QApplication at exit.
    static THelpWindow* window = new THelpWindow();
    return *window;
}

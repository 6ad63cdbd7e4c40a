// Our help window: shows the topic of a help context number.
#pragma once

#include <QWidget>
#include <cstdint>

class QTextBrowser;

class THelpWindow final : public QWidget {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent = nullptr);
    void ShowTopic(int32_t context);
    int32_t Topic() const { return topic_; }
    QString TopicText() const;

private:
    QTextBrowser* text_;
    int32_t topic_ = 0;
};

// The one help window of the run, created on first use.
THelpWindow& HelpWindow();

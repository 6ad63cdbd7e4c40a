// The About box.
#pragma once

#include <QWidget>

class TFormAbout final : public QWidget {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* parent = nullptr);
    void ButtonOKClick();
};

// The one About box of the run, created on first use.
TFormAbout& FormAbout();

/*
 * Builds the About box once, in a fixed size; OK hides it, so the same box can be shown again.
 */
#include "ui/main/About.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormAbout::TFormAbout(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName("FormAbout");
    setWindowTitle("About");
    auto* banner = new QLabel("Kavelorn for Windows v 2.04", this);
    banner->setObjectName("Banner");
    QFont big = banner->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    banner->setFont(big);
    auto* text = new QLabel("Plane and space trusses and frames by the direct stiffness "
                            "method,\nwith a check of the steel members.",
                            this);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("ButtonOK");
    connect(ok, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(banner, 0, Qt::AlignHCenter);
    layout->addWidget(text, 0, Qt::AlignHCenter);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // Comes last, since the size hint depends on the labels and the button already in the layout.
    setFixedSize(sizeHint());
}

void TFormAbout::ButtonOKClick() {
    hide();
}

TFormAbout& FormAbout() {
    // Created on the first call, which needs a running QApplication, and not deleted at exit.
    static TFormAbout* about = new TFormAbout();
    return *about;
}

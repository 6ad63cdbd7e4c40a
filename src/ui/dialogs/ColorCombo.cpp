/*
 * Fills a combo box with named colours, each entry carrying its TColor as item data, so that
 * selecting and reading go by value and not by the visible name. Colours outside the table share
 * one extra entry, whose index customIndex_ remembers; the next such colour overwrites it.
 */
#include "ui/dialogs/ColorCombo.h"

#include <QPixmap>

#include "platform/QPainterCanvas.h"

namespace {

struct TNamedColor {
    const char* Name;
    TColor Value;
};

const TNamedColor StandardColors[] = {
    {"Black", RGBColor(0, 0, 0)},        {"Maroon", RGBColor(128, 0, 0)},
    {"Green", RGBColor(0, 128, 0)},      {"Olive", RGBColor(128, 128, 0)},
    {"Navy", RGBColor(0, 0, 128)},       {"Purple", RGBColor(128, 0, 128)},
    {"Teal", RGBColor(0, 128, 128)},     {"Gray", RGBColor(128, 128, 128)},
    {"Silver", RGBColor(192, 192, 192)}, {"Red", RGBColor(255, 0, 0)},
    {"Lime", RGBColor(0, 255, 0)},       {"Yellow", RGBColor(255, 255, 0)},
    {"Blue", RGBColor(0, 0, 255)},       {"Fuchsia", RGBColor(255, 0, 255)},
    {"Aqua", RGBColor(0, 255, 255)},     {"White", RGBColor(255, 255, 255)},
};

QIcon Swatch(TColor color) {
    QPixmap pixmap(16, 12);
    pixmap.fill(ToQColor(color));
    return QIcon(pixmap);
}

} // namespace

TColorCombo::TColorCombo(QWidget* parent) : QComboBox(parent) {
    for (const TNamedColor& c : StandardColors)
        addItem(Swatch(c.Value), QString::fromLatin1(c.Name), QVariant::fromValue(c.Value));
    setCurrentIndex(0);
}

void TColorCombo::SetColor(TColor color) {
    const int found = findData(QVariant::fromValue(color));
    // When the match is the custom entry itself, the code falls through and selects it below with
    // the same value.
    if (found >= 0 && found != customIndex_) {
        setCurrentIndex(found);
        return;
    }
    // A colour of the library's own keeps its value: it gets one entry of its own.
    if (customIndex_ < 0) {
        addItem(Swatch(color), QStringLiteral("Custom"), QVariant::fromValue(color));
        // The entry is appended, so the indexes of the standard colours stay as they were.
        customIndex_ = count() - 1;
    } else {
        setItemIcon(customIndex_, Swatch(color));
        setItemData(customIndex_, QVariant::fromValue(color));
    }
    setCurrentIndex(customIndex_);
}

TColor TColorCombo::Color() const {
    return currentData().value<TColor>();
}

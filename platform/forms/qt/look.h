#pragma once

#include "platform/forms/definition.h"

#include <QFont>
#include <QPalette>
#include <QPixmap>

namespace kesmo::forms {

QColor toQt(Colour colour);
QPalette classicPalette();

/// Points count at 96 dots per inch whatever the screen says, like the twips of the boxes.
int pixelsForPoints(float points);
QFont dialogFont();

QPixmap load(Picture picture);
/// Takes the picture's twin of twice the size ("name@2x.png") on a screen that can show it.
QPixmap loadForScreen(Picture picture);

} // namespace kesmo::forms

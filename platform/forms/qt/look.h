#pragma once

#include "platform/forms/definition.h"

#include <QFont>
#include <QPalette>

namespace kesmo::forms {

QColor toQt(Colour colour);
QPalette classicPalette();

/// Points count at 96 dots per inch whatever the screen says, like the twips of the boxes.
int pixelsForPoints(float points);
QFont dialogFont();

} // namespace kesmo::forms

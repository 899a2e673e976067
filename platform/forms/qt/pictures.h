#pragma once

#include "platform/forms/definition.h"

#include <QPixmap>

namespace kesmo::forms {

/// Null if there is no such picture.
QPixmap load(Picture picture);

/// On a screen that can show more, the picture's twin of twice the size ("name@2x.png").
QPixmap loadForScreen(Picture picture);

} // namespace kesmo::forms

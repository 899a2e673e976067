#pragma once

#include "platform/forms/definition.h"

#include <QImage>
#include <QPixmap>

class QPainter;

namespace kesmo::forms {

/// Decodes a PNG picture; null if there is no such picture.
QPixmap load(Picture picture);

/// A 24-bit BMP picture, drawn straight from the program's file, which spares the start a copy of
/// it. On a screen that can show more, its twin of twice the size ("name@2x.png") takes its place.
class Bitmap {
public:
    explicit Bitmap(Picture picture);

    /// At its own size, in the top left corner.
    void draw(QPainter& painter) const;

private:
    QImage bottomUp_;
    QPixmap twin_;
};

} // namespace kesmo::forms

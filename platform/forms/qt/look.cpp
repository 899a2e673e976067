/*
 * Supplies the colours and the font that startApplication() sets for the whole program. They come
 * from constants and not from the desktop's settings, and points are converted at a fixed 96
 * pixels per inch.
 */
#include "platform/forms/qt/look.h"

#include <cmath>

namespace kesmo::forms {

QColor toQt(Colour colour) {
    return {colour.red, colour.green, colour.blue};
}

QPalette classicPalette() {
    const QColor face(212, 208, 200);
    const QColor shade(128, 128, 128);
    // The order is window text, button, light, dark, mid, text, bright text, base, window.
    QPalette palette(Qt::black, face, toQt(system_colour::highlight3D), shade, shade, Qt::black,
                     Qt::white, Qt::white, face);
    palette.setColor(QPalette::Midlight, face);
    palette.setColor(QPalette::Shadow, QColor(64, 64, 64));
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(10, 36, 106));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, toQt(system_colour::tooltipBackground));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    // The disabled colours come last, since a setColor() without a group, like that for ButtonText
    // above, overwrites them too.
    palette.setColor(QPalette::Disabled, QPalette::Text, shade);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, shade);
    return palette;
}

int pixelsForPoints(float points) {
    // For example, 8.25 points give 8.25 * 96 / 72 = 11 pixels.
    return static_cast<int>(std::lround(points * 96 / 72));
}

QFont dialogFont() {
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelsForPoints(8.25F));
    // Full hinting widens the letters, and some captions have less than a pixel to spare.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace kesmo::forms

/*
 * Records each text with its box and the font and colour of that moment, then replays the list in
 * order at every paint. Changing textSize or textColour therefore affects only later texts.
 */
#include "platform/forms/qt/canvas.h"

#include "platform/forms/qt/text.h"

#include <QPainter>

namespace kesmo::forms {

Canvas::Canvas() : textSize(font().pixelSize()) {
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // paintEvent() fills the whole widget itself, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

std::optional<QFont> Canvas::textFont() const {
    if (textSize < 1) {
        return std::nullopt;
    }
    QFont sized = font();
    sized.setPixelSize(textSize);
    return sized;
}

void Canvas::drawText(std::string_view text, const QRect& box, int flags) {
    if (const auto sized = textFont()) {
        texts_.push_back({std::string(text), box, flags, *sized, textColour});
    }
}

void Canvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    drawFrame(&painter);
    painter.setClipRect(contentsRect());
    // Boxes count from inside the frame: if that is 2 pixels wide, (0, 0) lands on (2, 2).
    painter.translate(contentsRect().topLeft());
    for (const Text& text : texts_) {
        painter.setFont(text.font);
        painter.setPen(text.colour);
        painter.drawText(text.box, text.flags, displayed(text.bytes).remove('\r'));
    }
}

} // namespace kesmo::forms

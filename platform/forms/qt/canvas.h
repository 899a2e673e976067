#pragma once

#include <QFrame>

#include <optional>
#include <string>
#include <vector>

namespace kesmo::forms {

/// A picture box's surface. Its kept image is the list of what was drawn since it was cleared, and
/// becomes pixels only when it is shown: drawing into a hidden box costs next to nothing.
class Canvas final : public QFrame {
public:
    Canvas();

    QColor textColour = Qt::black;
    int textSize; ///< pixels

    /// The font of text that is drawn now; none if the size is too small to give one.
    std::optional<QFont> textFont() const;

    void clear() { texts_.clear(); }
    /// Nothing is drawn outside `box`. `flags` are those of QPainter::drawText().
    void drawText(std::string_view text, const QRect& box, int flags);

private:
    struct Text {
        std::string bytes;
        QRect box;
        int flags;
        QFont font;
        QColor colour;
    };

    void paintEvent(QPaintEvent* event) override;

    std::vector<Text> texts_;
};

} // namespace kesmo::forms

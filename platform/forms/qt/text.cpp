/*
 * Turns raw bytes into text that Qt can show, choosing the encoding for each part of a path, and
 * makes such text fit for a single line or a tool tip.
 */
#include "platform/forms/qt/text.h"

#include <QStringDecoder>

#include <algorithm>

namespace kesmo::forms {

QString displayed(std::string_view bytes) {
    QString text;
    while (!bytes.empty()) {
        // The slash stays with its part: "ab/c" gives sizes 3 and 1. With no slash left, the
        // minimum falls on the last byte.
        const std::size_t size = std::min(bytes.find('/'), bytes.size() - 1) + 1;
        const QByteArrayView part(bytes.data(), static_cast<qsizetype>(size));
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(part);
        text += utf8.hasError() ? QString::fromLatin1(part) : decoded;
        bytes.remove_prefix(size);
    }
    return text;
}

QString displayedOnOneLine(std::string_view bytes) {
    QString text = displayed(bytes);
    const auto isUnprintable = [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    };
    std::ranges::replace_if(text, isUnprintable, QChar(QChar::ReplacementCharacter));
    return text;
}

QString asToolTip(const QString& text) {
    // Escaping keeps a "<" from being read as a tag, and the style keeps spaces and line breaks.
    return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

} // namespace kesmo::forms

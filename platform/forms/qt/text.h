#pragma once

#include <QString>

#include <string_view>

namespace kesmo::forms {

/// How a text or a path is shown. Each part of a path that is not UTF-8 is taken for Latin-1, as
/// in old collections. There is no way back from this to the bytes.
QString displayed(std::string_view bytes);

/// The same, for a place with one line: a file's name may hold control characters.
QString displayedOnOneLine(std::string_view bytes);

/// What to give Qt, which takes tool tips for markup, so that it shows `text` as it stands.
QString asToolTip(const QString& text);

} // namespace kesmo::forms

/*
 * Loads pixmaps from Qt's resources by name, in the size that suits the screen.
 */
#include "platform/forms/qt/pictures.h"

#include "platform/forms/qt/text.h"

#include <QGuiApplication>

namespace kesmo::forms {

QPixmap load(Picture picture) {
    return {":/" + displayed(picture)};
}

QPixmap loadForScreen(Picture picture) {
    if (qGuiApp->devicePixelRatio() <= 1) {
        return load(picture);
    }
    QPixmap twin = load(std::string(picture.substr(0, picture.rfind('.'))) + "@2x.png");
    // Without this ratio the twin would be laid out at twice the intended size.
    twin.setDevicePixelRatio(2);
    return twin;
}

} // namespace kesmo::forms

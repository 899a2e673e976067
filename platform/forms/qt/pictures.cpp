#include "platform/forms/qt/pictures.h"

#include "platform/error.h"
#include "platform/forms/qt/text.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QtEndian>

namespace kesmo::forms {

QPixmap load(Picture picture) {
    QImageReader reader(":/" + displayed(picture), "png");
    reader.setAutoDetectImageFormat(false); // or Qt loads every image plug-in to ask it
    return QPixmap::fromImageReader(&reader);
}

Bitmap::Bitmap(Picture picture) {
    const QResource file(":/" + displayed(picture));
    if (!file.isValid()) {
        throw Error("The program has no picture " + std::string(picture));
    }
    const auto field = [&](int offset) { return qFromLittleEndian<qint32>(file.data() + offset); };
    const int start = field(10);
    const int width = field(18);
    const int height = field(22);
    bottomUp_ = QImage(file.data() + start, width, height, QImage::Format_BGR888);

    if (qGuiApp->devicePixelRatio() > 1) {
        twin_ = load(std::string(picture.substr(0, picture.rfind('.'))) + "@2x.png");
    }
}

void Bitmap::draw(QPainter& painter) const {
    if (twin_.isNull()) {
        painter.setTransform(QTransform(1, 0, 0, -1, 0, bottomUp_.height()), true);
        painter.drawImage(0, 0, bottomUp_);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(bottomUp_.rect(), twin_);
    }
}

} // namespace kesmo::forms

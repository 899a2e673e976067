#include "platform/forms/qt/application.h"

#include "platform/forms/qt/look.h"
#include "platform/forms/qt/text.h"

#include <QPixmapCache>
#include <QStyleFactory>
#include <QThreadPool>
#include <QToolTip>

#include <fontconfig/fontconfig.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace kesmo::forms {
namespace {

// Without a display, Qt prints several paragraphs about its plug-ins and aborts.
void onStartUpMessage(QtMsgType type, const QMessageLogContext& /*context*/,
                      const QString& /*text*/) {
    if (type == QtFatalMsg) {
        std::fputs("kesmo-player: cannot open a display; start it from a desktop session\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
}

} // namespace

std::unique_ptr<QApplication> startApplication(std::string_view title) {
    // Qt would take options from the real command line. It keeps references to these.
    static std::array<char, 13> name{"kesmo-player"};
    static std::array<char*, 2> arguments{name.data(), nullptr};
    static int argumentCount = 1;

    qputenv("QT_NO_GLIB", "1"); // nothing here needs its loop, and Qt's own wakes up more cheaply
    // Reading the font configuration is the longest step of the start, and needs no display.
    const std::jthread fontReader(FcInit);

    QApplication::setDesktopSettingsAware(false);
    QApplication::setDesktopFileName(name.data());
    QApplication::setApplicationName(displayed(title));
    const QtMessageHandler usualHandler = qInstallMessageHandler(onStartUpMessage);
    auto application = std::make_unique<QApplication>(argumentCount, arguments.data());
    qInstallMessageHandler(usualHandler);

    // Qt would start a thread for each core, to paint a window of this size.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // It would keep each dialog's icon and arrows under a new key, and grow with every use.
    QPixmapCache::setCacheLimit(0);
    QApplication::setStyle(QStyleFactory::create("Windows")); // Qt's name for the bevelled look
    QApplication::setPalette(classicPalette());
    QApplication::setFont(dialogFont());
    QToolTip::setPalette(classicPalette());
    QToolTip::setFont(dialogFont());
    return application;
}

} // namespace kesmo::forms

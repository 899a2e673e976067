#include "platform/forms/qt/application.h"

#include "platform/forms/qt/look.h"
#include "platform/forms/qt/text.h"

#include <QPixmapCache>
#include <QStyleFactory>
#include <QThreadPool>
#include <QToolTip>
#include <QWindow>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace kesmo::forms {
namespace {

// Where it cannot start, Qt names the cause in a warning, goes on with several paragraphs of
// general advice, and aborts. All but the cause is kept from the user.
void onStartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    static QStringList warnings;
    static QString remark;    // says no more than that a plug-in would not load
    if (type == QtDebugMsg) { // only comes when asked for, as by QT_DEBUG_PLUGINS
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    } else if (type == QtInfoMsg) {
        remark = text;
    } else if (type != QtFatalMsg) {
        warnings += text.simplified();
    } else {
        const QString cause = !warnings.isEmpty() ? warnings.join("; ")
                              : !remark.isEmpty() ? remark
                                                  : text;
        std::fprintf(stderr, "kesmo-player: cannot start: %s\n", qPrintable(cause.simplified()));
        std::_Exit(EXIT_FAILURE);
    }
}

// On X11, Qt passes the focus on from a blocked window to its dialog. On Wayland it cannot, and
// sway raises the owner over the dialog. Showing the dialog anew is the one way to get it back.
void bringDialogBack() {
    QWidget* const dialog = QApplication::activeModalWidget();
    const QWindow* const focused = QApplication::focusWindow();
    if (dialog != nullptr && focused != nullptr && focused->isAncestorOf(dialog->windowHandle())) {
        dialog->hide();
        dialog->show();
    }
}

} // namespace

std::unique_ptr<QApplication> startApplication(std::string_view title) {
    // Qt would take options from the real command line. It keeps references to these.
    static std::array<char, 13> name{"kesmo-player"};
    static std::array<char*, 2> arguments{name.data(), nullptr};
    static int argumentCount = 1;

    QApplication::setDesktopSettingsAware(false);
    QApplication::setDesktopFileName(name.data());
    QApplication::setApplicationName(displayed(title));
    const QtMessageHandler usualHandler = qInstallMessageHandler(onStartUpMessage);
    auto application = std::make_unique<QApplication>(argumentCount, arguments.data());
    qInstallMessageHandler(usualHandler);
    if (QApplication::platformName().startsWith("wayland")) {
        QObject::connect(application.get(), &QApplication::focusWindowChanged, application.get(),
                         bringDialogBack, Qt::QueuedConnection);
    }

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

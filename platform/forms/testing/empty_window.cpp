// The least that a Qt program with a window can be: the benchmark's yardstick for starting up.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
    window.resize(437, 506);
    window.show();
    return QApplication::exec();
}

// A bare Qt window with two buttons, shown, painted once and then closed: what any
// Qt program costs to start. With --where it prints where its memory sits.
#include "memory_where.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(558, 465);
    QPushButton first(QStringLiteral("つづきから"), &window);
    first.setGeometry(219, 216, 121, 33);
    QPushButton second(QStringLiteral("はじめから"), &window);
    second.setGeometry(219, 168, 121, 33);
    window.show();
    QTimer::singleShot(0, &app, [&window] {
        // Painted for certain, text included, even before the window system exposes it.
        window.grab();
        if (QApplication::arguments().contains(QStringLiteral("--where"))) Print_memory_where();
        QApplication::quit();
    });
    return QApplication::exec();
}

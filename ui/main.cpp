// Zorvelat: a walker bouncing between four mirror walls on a grid.
#include "ui/unit1.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zorvelat"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zorvelat"));
    // One style on every desktop, so the window looks as designed everywhere.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zorvelat/icon.png")));

    TForm1 form;
    form.show();
    return application.exec();
}

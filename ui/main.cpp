// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// Zorvelat: a walker bouncing between four mirror walls on a grid.
#include "ui/application.h"
#include "ui/unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    setUpApplication();

    TForm1 form;
    form.show();
    return application.exec();
}

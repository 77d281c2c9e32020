// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// What screen readers see of the main window: its controls, and before them the grid, which
// is painted on the window itself and so is a graphic of its own without a widget.
#pragma once

#include <QAccessibleWidget>

class TForm1;

class TForm1Accessible : public QAccessibleWidget {
public:
    explicit TForm1Accessible(TForm1* form);

    // The grid is child 0, the window's widgets follow in Qt's order.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

protected:
    ~TForm1Accessible() override;

private:
    QAccessible::Id m_grid;
};

// Makes Qt's accessibility use TForm1Accessible for the main window; once is enough, more is
// harmless. The window's constructor calls it.
void installFormAccessibility();

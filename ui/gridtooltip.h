// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The grid's tooltip: the walk's figures, shown while the pointer rests over the grid.
#pragma once

#include "walker/walkerengine.h"

#include <QObject>

class QWidget;

class GridTooltip final : public QObject {
public:
    // Watches the window, which paints the walker's grid at gridArea() and outlives it.
    GridTooltip(QWidget& window, const WalkerState& walker);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    const WalkerState& m_walker;
};

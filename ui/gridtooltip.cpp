// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The grid's tooltip.
#include "ui/gridtooltip.h"

#include "ui/unit1.h"
#include "ui/walkfigurestext.h"
#include "walker/walkfigures.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

GridTooltip::GridTooltip(QWidget& window, const WalkerState& walker)
    : QObject(&window), m_window(window), m_walker(walker) {
    m_window.installEventFilter(this);
}

bool GridTooltip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_window || event->type() != QEvent::ToolTip) {
        return false;
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QRect grid = gridArea(m_walker);
    if (!grid.contains(help->pos())) {
        return false;
    }
    // Computed now, when asked for; the walk may go on 200 steps a second meanwhile.
    QToolTip::showText(help->globalPos(), walkFiguresText(walkFigures(m_walker)), &m_window, grid);
    return true;
}

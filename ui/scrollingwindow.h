// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window on a screen too small for it: the form inside a window of the screen's
// size that scrolls it, so that every control can be reached.
#pragma once

#include <QScrollArea>

#include <memory>
#include <optional>

class TForm1;

class ScrollingWindow final : public QScrollArea {
public:
    // Holds the form, which outlives this window, until this window goes.
    explicit ScrollingWindow(TForm1& form);
    ~ScrollingWindow() override;

protected:
    bool event(QEvent* event) override;
    // Tab moves the focus as in any window: the focus is shown by showFocus() alone, which
    // shows the review cell where Qt's scroll area would centre the whole form.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
    void showEvent(QShowEvent* event) override;

private:
    QSize fittingSize() const;
    void fit();
    void showFocus(QWidget* focused);

    TForm1& m_form;
    std::optional<QMargins> m_fittedFrame; // the frame's sides when the window was last fitted
    bool m_fittedWhenFramed = false;
};

// Shows the form as its own window where it fits in the available area of its screen, frame
// included, and otherwise in a ScrollingWindow. What it returns holds that window, if one is
// made: keep it while the form lives, and let it go before the form.
std::unique_ptr<QObject> showWithinTheScreen(TForm1& form);

// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The scrolling window, and the choice between it and the form's own window.
#include "ui/scrollingwindow.h"

#include "ui/application.h"
#include "ui/unit1.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

#include <algorithm>

namespace {

bool fitsOnItsScreen(const QWidget& window) {
    const QSize framed = window.frameGeometry().size();
    return framed.boundedTo(window.screen()->availableGeometry().size()) == framed;
}

// The frame's size is known only once a window manager has framed the window, after its first
// show. Before it, the form's own size decides, so that no window that fits is ever made to
// scroll; once framed, a form that does not fit after all moves into a scrolling window.
class ScreenFit final : public QObject {
public:
    explicit ScreenFit(TForm1& form) : m_form(form) {
        if (fitsOnItsScreen(form)) {
            form.installEventFilter(this);
            form.show();
        } else {
            scroll();
        }
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate) &&
            m_form.frameGeometry().size() != m_form.size()) {
            m_form.removeEventFilter(this);
            if (!fitsOnItsScreen(m_form)) {
                // Not while the form handles its own event.
                QMetaObject::invokeMethod(
                    this, [this] { scroll(); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    void scroll() {
        m_window = std::make_unique<ScrollingWindow>(m_form);
        m_window->show();
    }

    TForm1& m_form;
    std::unique_ptr<ScrollingWindow> m_window;
};

} // namespace

ScrollingWindow::ScrollingWindow(TForm1& form) : m_form(form) {
    // The icon and the desktop file name are the application's, and so every window's.
    setWindowTitle(form.windowTitle());
    // On the form's screen, the one it was shown on or would have been: a window's screen
    // goes by its place.
    move(form.screen()->availableGeometry().topLeft());
    setFrameShape(QFrame::NoFrame);
    // Tab goes round the form's controls and the form alone, as in the form's own window.
    setFocusPolicy(Qt::NoFocus);
    setWidget(&form);
    // The focus starts where it does in the form's own window: on the form's first tab stop,
    // not on the form, which comes first in this window's chain.
    QWidget* first = form.nextInFocusChain();
    while (first != &form && !(first->focusPolicy() & Qt::TabFocus)) {
        first = first->nextInFocusChain();
    }
    first->setFocus();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* /*old*/, QWidget* now) { showFocus(now); });
    connect(&form, &TForm1::reviewCellMoved, this,
            [this] { showFocus(QApplication::focusWidget()); });
    quitWhenClosed(*this);
}

ScrollingWindow::~ScrollingWindow() {
    takeWidget();
}

bool ScrollingWindow::event(QEvent* event) {
    const bool handled = QScrollArea::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        // Fitted again once the window manager's frame is known, as the form is centred again.
        if (!m_fittedWhenFramed && m_fittedFrame &&
            windowHandle()->frameMargins() != *m_fittedFrame) {
            m_fittedWhenFramed = true;
            fit();
        }
        break;
    default:
        break;
    }
    return handled;
}

void ScrollingWindow::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    if (!m_fittedFrame) {
        // On another screen the size is made to fit there again, once Qt has moved the window
        // there and sized it itself: Qt's X11 window keeps its device pixels on a screen of
        // another ratio, and the screen may be smaller than the one left.
        connect(
            windowHandle(), &QWindow::screenChanged, this, [this] { resize(fittingSize()); },
            Qt::QueuedConnection);
        fit();
    }
}

// The client area at which the whole window, frame included, fits in the screen's available
// area: the form's size, and room for a scroll bar across the side the form overflows. A
// logical pixel less, since at a fractional ratio the area and the frame's sides are each
// rounded to logical pixels, and the sum may come to a device pixel more than the screen has.
QSize ScrollingWindow::fittingSize() const {
    const QSize room =
        screen()->availableGeometry().size().shrunkBy(windowHandle()->frameMargins()) - QSize(1, 1);
    QSize size = m_form.size().boundedTo(room);
    if (size.width() < m_form.width()) {
        size.rheight() =
            std::min(size.height() + horizontalScrollBar()->sizeHint().height(), room.height());
    }
    if (size.height() < m_form.height()) {
        size.rwidth() =
            std::min(size.width() + verticalScrollBar()->sizeHint().width(), room.width());
    }
    return size;
}

// Sized to fit and centred on the screen's available area, rounded towards its top left, where
// the logical pixel spared above leaves the frame's far side on the screen. Wayland places
// windows itself.
void ScrollingWindow::fit() {
    resize(fittingSize());
    const QRect available = screen()->availableGeometry();
    m_fittedFrame = windowHandle()->frameMargins();
    const QSize spare = available.size() - size().grownBy(*m_fittedFrame);
    windowHandle()->setFramePosition(available.topLeft() +
                                     QPoint(spare.width() / 2, spare.height() / 2));
}

void ScrollingWindow::showFocus(QWidget* focused) {
    if (focused == &m_form) {
        // The form has the focus as the grid's stand-in: the review cell is shown, its ring
        // and a cell around it.
        const QPoint cell = m_form.reviewCell();
        ensureVisible(cell.x() * Walker.CellWidth + Walker.CellWidth / 2,
                      cell.y() * Walker.CellHeight + Walker.CellHeight / 2, Walker.CellWidth,
                      Walker.CellHeight);
    } else if (focused != nullptr && m_form.isAncestorOf(focused)) {
        ensureWidgetVisible(focused);
    }
}

std::unique_ptr<QObject> showWithinTheScreen(TForm1& form) {
    return std::make_unique<ScreenFit>(form);
}

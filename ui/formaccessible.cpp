// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The main window's accessible interface and its grid.
#include "ui/formaccessible.h"

#include "ui/unit1.h"
#include "walker/walkfigures.h"

#include <QLocale>
#include <QPointer>

namespace {

// The grid has no object of its own. Its description is worked out whenever it is read, so
// the walk's steps, up to 200 a second, send screen readers no events.
class GridAccessible : public QAccessibleInterface {
public:
    explicit GridAccessible(TForm1* form) : m_form(form) {}

    bool isValid() const override { return !m_form.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_form ? m_form->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_form.data());
    }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return TForm1::tr("Grid");
        case QAccessible::Description: {
            // Counted as the grid's tooltip counts them, from column 0, row 0 at the top left.
            const WalkFigures figures = walkFigures(Walker);
            const QLocale locale;
            return TForm1::tr("The walker is at column %1, row %2; %3 of %4 cells visited", nullptr,
                              figures.cellsVisited)
                .arg(locale.toString(figures.column), locale.toString(figures.row),
                     locale.toString(figures.cellsVisited), locale.toString(figures.cellCount));
        }
        default:
            return {};
        }
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}

    QRect rect() const override {
        if (!m_form || !m_form->isVisible()) {
            return {};
        }
        return {m_form->mapToGlobal(QPoint(0, 0)), gridArea(Walker).size()};
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !m_form || !m_form->isVisible();
        return state;
    }

private:
    QPointer<TForm1> m_form;
};

QAccessibleInterface* formInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(TForm1::staticMetaObject.className())) {
        if (auto* form = qobject_cast<TForm1*>(object)) {
            return new TForm1Accessible(form);
        }
    }
    return nullptr;
}

} // namespace

TForm1Accessible::TForm1Accessible(TForm1* form)
    : QAccessibleWidget(form, QAccessible::Window),
      m_grid(QAccessible::registerAccessibleInterface(new GridAccessible(form))) {}

// The cache owns the grid's interface, as every registered one; the window's goes with the
// window, and takes the grid's along.
TForm1Accessible::~TForm1Accessible() {
    QAccessible::deleteAccessibleInterface(m_grid);
}

int TForm1Accessible::childCount() const {
    return QAccessibleWidget::childCount() + 1;
}

QAccessibleInterface* TForm1Accessible::child(int index) const {
    if (index == 0) {
        return QAccessible::accessibleInterface(m_grid);
    }
    return QAccessibleWidget::child(index - 1);
}

int TForm1Accessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == QAccessible::accessibleInterface(m_grid)) {
        return 0;
    }
    const int index = QAccessibleWidget::indexOfChild(child);
    return index < 0 ? -1 : index + 1;
}

void installFormAccessibility() {
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(formInterface);
        return true;
    }();
}

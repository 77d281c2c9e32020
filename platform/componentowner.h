// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The components an owner created, in creation order: the list the option toolkit walks.
#pragma once

#include <QObject>

#include <utility>
#include <vector>

// Qt's child order changes when widgets are re-parented or raised, so the creation order is
// held here explicitly. The owner does not delete its components; their Qt parents do.
class TComponentOwner {
public:
    int ComponentCount() const;
    // 0 <= index < ComponentCount(); any other index throws std::out_of_range.
    QObject* Components(int index) const;

    // Appends a component that has just been created. component != nullptr.
    void addComponent(QObject* component);

    // Creates a T from args and appends it.
    template <class T, class... Args>
    T* createComponent(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        addComponent(component);
        return component;
    }

private:
    std::vector<QObject*> m_components;
};

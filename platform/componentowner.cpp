// SPDX-FileCopyrightText: 2026 The Zorvelat developers
// SPDX-License-Identifier: MIT
// The owner's component list.
#include "platform/componentowner.h"

int TComponentOwner::ComponentCount() const {
    return static_cast<int>(m_components.size());
}

QObject* TComponentOwner::Components(int index) const {
    return m_components.at(static_cast<std::size_t>(index));
}

void TComponentOwner::addComponent(QObject* component) {
    m_components.push_back(component);
}

// A window's menu bar, built from its menu items: top-level menus that hold items.
#pragma once

#include <QMenuBar>
#include <vector>

#include "platform/menu.h"

namespace platform::qt {

// Fills the bar; choosing an entry clicks its item and the entries follow caption changes.
// `context` owns the wiring.
void buildMenuBar(QMenuBar& bar, const std::vector<MenuItem*>& menus, QObject* context);

// Stops the items from following the bar, before it goes.
void releaseMenuItems(const std::vector<MenuItem*>& menus);

}  // namespace platform::qt

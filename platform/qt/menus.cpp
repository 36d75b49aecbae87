/*
 * Connects menu items and Qt actions in both directions: a triggered action clicks its item, and a
 * changed caption updates the action's text. The click handlers refer to the items directly, so
 * the items must outlive them. releaseMenuItems clears only the caption side; the click side ends
 * with the context object or the action.
 */
#include "platform/qt/menus.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

#include "platform/qt/key_translation.h"

namespace platform::qt {
namespace {

// A caption made of a single dash is a separator line.
bool isSeparator(const MenuItem& item) {
  return item.caption() == "-";
}

void followCaption(MenuItem& item, QAction* action) {
  // The item may still hold this callback after Qt has deleted the action; the guarded pointer is
  // then null and the change is ignored.
  QPointer<QAction> guarded(action);
  item.onCaptionChanged = [&item, guarded] {
    if (guarded != nullptr) guarded->setText(QString::fromStdString(item.caption()));
  };
}

void wireAction(MenuItem& item, QAction* action, QObject* context) {
  if (item.shortcut().keyCode != 0) action->setShortcut(toKeySequence(item.shortcut()));
  QObject::connect(action, &QAction::triggered, context, [&item] { item.click(); });
  followCaption(item, action);
}

}  // namespace

void buildMenuBar(QMenuBar& bar, const std::vector<MenuItem*>& menus, QObject* context) {
  for (MenuItem* menu : menus) {
    const QString caption = QString::fromStdString(menu->caption());
    // A top-level menu without items becomes an entry that is itself clicked.
    if (menu->items().empty()) {
      wireAction(*menu, bar.addAction(caption), context);
      continue;
    }
    QMenu* popup = bar.addMenu(caption);
    followCaption(*menu, popup->menuAction());
    for (MenuItem* item : menu->items()) {
      if (isSeparator(*item)) {
        popup->addSeparator();
      } else {
        wireAction(*item, popup->addAction(QString::fromStdString(item->caption())), context);
      }
    }
  }
}

void releaseMenuItems(const std::vector<MenuItem*>& menus) {
  for (MenuItem* menu : menus) {
    menu->onCaptionChanged = nullptr;
    for (MenuItem* item : menu->items()) item->onCaptionChanged = nullptr;
  }
}

}  // namespace platform::qt

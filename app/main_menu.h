#pragma once
// Menu 100, the status-bar hints and the toolbar: the tables the frame is built from.
#include <QString>

namespace tolkara {

struct MenuItemDef {
    const char* text;  // null: a separator
    int id;
};

struct MenuDef {
    const char* title;
    int hintId;  // 0: no hint
    const MenuItemDef* items;
    int count;
};

// The top-level menus in order.
const MenuDef* MainMenu(int* count);

// The hint of a command or menu; empty when it has none.
QString HintText(int id);

// The toolbar buttons: command ids in order, 0 for the 6-pixel separator.
const int* ToolbarButtons(int* count);

}  // namespace tolkara

#include "app/main_menu.h"

#include "app/command_ids.h"

namespace tolkara {
namespace {

const MenuItemDef kFile[] = {
    {"Analy&ze...", CM_FILEANALYZE},
    {nullptr, 0},
    {"E&xit\tAlt+F4", CM_EXIT},
};
const MenuItemDef kView[] = {
    {"&Alphabetical list", CM_VIEWALPHABETICALLIST},
    {nullptr, 0},
    {"&Statistics...", CM_STATISTICS},
};
const MenuItemDef kSearch[] = {
    {"Search &word", CM_SEARCHWORD},
};
const MenuItemDef kTools[] = {
    {"&Options...", CM_OPTIONS},
    {"&Font...", CM_FONT},
};
const MenuItemDef kWindow[] = {
    {"&Cascade", CM_CASCADECHILDREN},
    {"&Tile", CM_TILECHILDREN},
    {"Arrange &icons", CM_ARRANGEICONS},
    {"C&lose all", CM_CLOSECHILDREN},
};
const MenuItemDef kHelp[] = {
    {"&Contents", CM_HELPCONTENTS},
    {"&Using help", CM_HELPUSING},
    {nullptr, 0},
    {"&About...", CM_HELPABOUT},
};

#define TOLKARA_ITEMS(a) a, static_cast<int>(sizeof(a) / sizeof(a[0]))
const MenuDef kMenu[] = {
    {"&File", IDS_FILEMENU, TOLKARA_ITEMS(kFile)},
    {"&View", 0, TOLKARA_ITEMS(kView)},
    {"&Search", 0, TOLKARA_ITEMS(kSearch)},
    {"&Tools", 0, TOLKARA_ITEMS(kTools)},
    {"&Window", IDS_WINDOWMENU, TOLKARA_ITEMS(kWindow)},
    {"&Help", IDS_HELPMENU, TOLKARA_ITEMS(kHelp)},
};
#undef TOLKARA_ITEMS

struct Hint {
    int id;
    const char* text;
};
const Hint kHints[] = {
    {2000, "Access online help"},
    {2001, "Help table of contents"},
    {2002, "Help on using online Help"},
    {2009, "About the Dictionary application"},
    {11851, "Analyze text file"},
    {11855, "Search for word in the dictionary"},
    {24310, "Quits Dictionary"},
    {24360, "Window arrangement and selection"},
    {24361, "Cascades open windows"},
    {24362, "Tiles open windows"},
    {24364, "Arranges iconic windows along bottom"},
    {24365, "Closes all open windows"},
    {61440, "Changes the size of the window"},
    {61456, "Moves the window to another position"},
    {61472, "Reduces the window to an icon"},
    {61488, "Enlarges the window to it maximum size"},
    {61504, "Switches to next window"},
    {61536, "Closes the window"},
    {61728, "Restores the window to its previous size"},
    {61744, "Opens task list"},
    {65535, "File operations"},
};

const int kToolbar[] = {CM_FILEANALYZE, CM_SEARCHWORD, 0, CM_HELPABOUT};

}  // namespace

const MenuDef* MainMenu(int* count) {
    *count = static_cast<int>(sizeof(kMenu) / sizeof(kMenu[0]));
    return kMenu;
}

QString HintText(int id) {
    for (const Hint& h : kHints) {
        if (h.id == id)
            return QString::fromLatin1(h.text);
    }
    return QString();
}

const int* ToolbarButtons(int* count) {
    *count = static_cast<int>(sizeof(kToolbar) / sizeof(kToolbar[0]));
    return kToolbar;
}

}  // namespace tolkara

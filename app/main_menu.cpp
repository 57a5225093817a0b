/*
 * Static tables for the main menu, the status-bar hints and the toolbar, handed out as pointer and
 * count pairs. Every text is marked with QT_TRANSLATE_NOOP in the Menu context, so the tables hold
 * untranslated strings. HintText translates on lookup, and whoever shows the titles and items must
 * translate them in the same context.
 */
#include "app/main_menu.h"

#include <QCoreApplication>

#include "app/command_ids.h"

namespace tolkara {
namespace {

// A separator entry still counts as an item, so File has three.
const MenuItemDef kFile[] = {
    {QT_TRANSLATE_NOOP("Menu", "Analy&ze..."), CM_FILEANALYZE},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "E&xit\tAlt+F4"), CM_EXIT},
};
const MenuItemDef kView[] = {
    {QT_TRANSLATE_NOOP("Menu", "&Alphabetical list"), CM_VIEWALPHABETICALLIST},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "&Statistics..."), CM_STATISTICS},
};
const MenuItemDef kSearch[] = {
    {QT_TRANSLATE_NOOP("Menu", "Search &word"), CM_SEARCHWORD},
};
const MenuItemDef kTools[] = {
    {QT_TRANSLATE_NOOP("Menu", "&Options..."), CM_OPTIONS},
    {QT_TRANSLATE_NOOP("Menu", "&Font..."), CM_FONT},
};
const MenuItemDef kWindow[] = {
    {QT_TRANSLATE_NOOP("Menu", "&Cascade"), CM_CASCADECHILDREN},
    {QT_TRANSLATE_NOOP("Menu", "&Tile"), CM_TILECHILDREN},
    {QT_TRANSLATE_NOOP("Menu", "Arrange &icons"), CM_ARRANGEICONS},
    {QT_TRANSLATE_NOOP("Menu", "C&lose all"), CM_CLOSECHILDREN},
};
const MenuItemDef kHelp[] = {
    {QT_TRANSLATE_NOOP("Menu", "&Contents"), CM_HELPCONTENTS},
    {QT_TRANSLATE_NOOP("Menu", "&Using help"), CM_HELPUSING},
    {nullptr, 0},
    {QT_TRANSLATE_NOOP("Menu", "&About..."), CM_HELPABOUT},
};

// Expands to the array and its element count; for example, kFile becomes kFile, 3. The macro is
// undefined right after the table, so it stays local.
#define TOLKARA_ITEMS(a) a, static_cast<int>(sizeof(a) / sizeof(a[0]))
// Only File, Window and Help pass a hint id; the others pass 0.
const MenuDef kMenu[] = {
    {QT_TRANSLATE_NOOP("Menu", "&File"), IDS_FILEMENU, TOLKARA_ITEMS(kFile)},
    {QT_TRANSLATE_NOOP("Menu", "&View"), 0, TOLKARA_ITEMS(kView)},
    {QT_TRANSLATE_NOOP("Menu", "&Search"), 0, TOLKARA_ITEMS(kSearch)},
    {QT_TRANSLATE_NOOP("Menu", "&Tools"), 0, TOLKARA_ITEMS(kTools)},
    {QT_TRANSLATE_NOOP("Menu", "&Window"), IDS_WINDOWMENU, TOLKARA_ITEMS(kWindow)},
    {QT_TRANSLATE_NOOP("Menu", "&Help"), IDS_HELPMENU, TOLKARA_ITEMS(kHelp)},
};
#undef TOLKARA_ITEMS

struct Hint {
    int id;
    const char* text;
};
// Hints are looked up by exact id; an id listed twice would only ever show its first text.
const Hint kHints[] = {
    {2000, QT_TRANSLATE_NOOP("Menu", "Access online help")},
    {2001, QT_TRANSLATE_NOOP("Menu", "Help table of contents")},
    {2002, QT_TRANSLATE_NOOP("Menu", "Help on using online Help")},
    {2009, QT_TRANSLATE_NOOP("Menu", "About the Dictionary application")},
    {11851, QT_TRANSLATE_NOOP("Menu", "Analyze text file")},
    {11855, QT_TRANSLATE_NOOP("Menu", "Search for word in the dictionary")},
    {24310, QT_TRANSLATE_NOOP("Menu", "Quits Dictionary")},
    {24360, QT_TRANSLATE_NOOP("Menu", "Window arrangement and selection")},
    {24361, QT_TRANSLATE_NOOP("Menu", "Cascades open windows")},
    {24362, QT_TRANSLATE_NOOP("Menu", "Tiles open windows")},
    {24364, QT_TRANSLATE_NOOP("Menu", "Arranges iconic windows along bottom")},
    {24365, QT_TRANSLATE_NOOP("Menu", "Closes all open windows")},
    {61440, QT_TRANSLATE_NOOP("Menu", "Changes the size of the window")},
    {61456, QT_TRANSLATE_NOOP("Menu", "Moves the window to another position")},
    {61472, QT_TRANSLATE_NOOP("Menu", "Reduces the window to an icon")},
    {61488, QT_TRANSLATE_NOOP("Menu", "Enlarges the window to it maximum size")},
    {61504, QT_TRANSLATE_NOOP("Menu", "Switches to next window")},
    {61536, QT_TRANSLATE_NOOP("Menu", "Closes the window")},
    {61728, QT_TRANSLATE_NOOP("Menu", "Restores the window to its previous size")},
    {61744, QT_TRANSLATE_NOOP("Menu", "Opens task list")},
    {65535, QT_TRANSLATE_NOOP("Menu", "File operations")},
};

// Four entries: Analyze, Search word, a separator, then About.
const int kToolbar[] = {CM_FILEANALYZE, CM_SEARCHWORD, 0, CM_HELPABOUT};

}  // namespace

const MenuDef* MainMenu(int* count) {
    *count = static_cast<int>(sizeof(kMenu) / sizeof(kMenu[0]));
    return kMenu;
}

QString HintText(int id) {
    // A linear scan; an id not in the table gives an empty string, and the text is translated only
    // when found.
    for (const Hint& h : kHints) {
        if (h.id == id)
            return QCoreApplication::translate("Menu", h.text);
    }
    return QString();
}

const int* ToolbarButtons(int* count) {
    *count = static_cast<int>(sizeof(kToolbar) / sizeof(kToolbar[0]));
    return kToolbar;
}

}  // namespace tolkara

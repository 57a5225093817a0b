#pragma once
// Copying, saving and printing a result window. The text is the window's title and then
// one line per row, found forms marked "* " and generated ones indented by two blanks,
// "word : descriptions": the layout dict-cli prints a lookup in, so that a copied
// paradigm reads the same whichever front end it came from.
#include <QString>

class QPrinter;
class TDictListWindow;

namespace tolkara {

// The title of the result window around the list.
QString ResultTitle(const TDictListWindow* list);
// The whole result as text, every row, ending with a line break.
QString ResultText(const TDictListWindow* list);
// The whole result as an HTML page (a heading and a two-column table) for printing.
QString ResultHtml(const TDictListWindow* list);

// Writes text as UTF-8 into a temporary file beside `path` and renames it over `path`
// only when everything was written; on failure `path` is untouched and *error says why.
bool SaveTextFile(const QString& path, const QString& text, QString* error);

// Renders the result onto a printer (or a PDF printer).
void PrintResult(const TDictListWindow* list, QPrinter* printer);

// The three commands as a user gives them: the clipboard, a file chosen in a dialog
// (errors in a message box), the print dialog. Each returns whether it was done.
bool CopyResult(const TDictListWindow* list);
bool SaveResult(TDictListWindow* list);
bool PrintResultWithDialog(TDictListWindow* list);

// Gives a result list its Copy (Ctrl+C), Save as (Ctrl+S) and Print (Ctrl+P) commands,
// as keys while it has the focus and in its context menu.
void AddResultCommands(TDictListWindow* list);

}  // namespace tolkara

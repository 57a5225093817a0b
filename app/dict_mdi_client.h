#pragma once
// The dictionary window: the MDI client of the frame and the owner of the dictionary
// commands. It loads the dictionary, creates and places the child windows and holds
// the display font they share.
#include <QFont>
#include <QMdiArea>
#include <optional>

#include "app/command_target.h"

class TDictMDIChild;

class TDictMDIClient : public QMdiArea, public tolkara::CommandTable<TDictMDIClient> {
    Q_OBJECT
  public:
    explicit TDictMDIClient(QWidget* parent = nullptr);

    void SetupWindow();
    // Loads the embedded dictionary whose block index is resource `block`.
    void OpenResource(int block);

    TDictMDIChild* CreateNewChild(const QString& title, QWidget* view, bool activate, int id,
                                  int index, int count);
    // Asks every child before the frame closes; children save their positions.
    bool CanClose();

    void FontChanged();
    void ChangeFont(const QFont& font);
    bool ExecuteFontDialog(QWidget* parent);
    const std::optional<QFont>& DisplayFont() const { return font_; }

    // Commands.
    void CmOptions();
    void CmFont();
    void CmCascadeChildren();
    void CmTileChildren();
    void CmArrangeIcons();
    void CmCloseChildren();
    void CeHasChildren(tolkara::CommandEnabler& ce);

    static const tolkara::CommandEntry<TDictMDIClient>* CommandTableBegin(std::size_t* count);

  private:
    std::optional<QFont> font_;
};

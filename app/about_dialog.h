#pragma once
// The About box: product name, what it is, version, the maker's notice and link,
// the authors and the moving logo.
#include <QDialog>

class TScrollingBitmap;

class TDictAboutDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TDictAboutDlg(QWidget* parent = nullptr);

    TScrollingBitmap* Logo() const { return logo_; }

  private:
    void SetupWindow();

    TScrollingBitmap* logo_;
};

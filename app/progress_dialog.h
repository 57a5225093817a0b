#pragma once
// The progress dialog shown while the dictionary loads and while an analysis runs. It
// is fed synchronously through Indicator and repaints its controls at once, since the
// work runs on the user-interface thread.
#include <QDialog>

#include "textutil/indicator.h"

class QLabel;
class QProgressBar;

class TProgressDialog : public QDialog, public Indicator {
    Q_OBJECT
  public:
    explicit TProgressDialog(QWidget* parent = nullptr);
    ~TProgressDialog() override;

    void Begin(const char* text) override;
    void End(const char* text) override;
    void DisplayText(const char* text) override;
    void DisplayPercent(double percent) override;
    void SetHeading(const char* text) override;

    // "%.1f %" of the percentage.
    static QString PercentText(double percent);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void SetupWindow();
    void ShowText(const char* text);

    QLabel* text_;
    QLabel* percent_;
    QProgressBar* gauge_;
};

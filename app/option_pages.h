#pragma once
// The three pages of the Options sheet; each edits the options record directly.
#include "app/property_sheet.h"

class QCheckBox;
class QRadioButton;

class TGeneralPage : public TPropertyPage {
    Q_OBJECT
  public:
    explicit TGeneralPage(QWidget* parent = nullptr);
    void BnFontButtonClicked();

  protected:
    void SetupWindow() override;
    void CleanupWindow() override;

  private:
    QCheckBox* accented_;
    QCheckBox* splash_;
    QCheckBox* alphabet_;
};

// The info-flag controls shared by the two form pages.
class TFormsPage : public TPropertyPage {
    Q_OBJECT
  public:
    // `firstId` numbers the five check boxes and the Short and Long buttons in order.
    TFormsPage(QWidget* parent, int dialogId, const QString& title, int firstId,
               QLayout* extra = nullptr);

  protected:
    unsigned char ReadFlags(unsigned char flags) const;
    void ShowFlags(unsigned char flags);

    QCheckBox* boxes_[5];
    QRadioButton* short_;
    QRadioButton* long_;
};

class TFoundPropertyPage : public TFormsPage {
    Q_OBJECT
  public:
    explicit TFoundPropertyPage(QWidget* parent = nullptr);

  protected:
    void SetupWindow() override;
    void CleanupWindow() override;
};

class TGeneratedPropertyPage : public TFormsPage {
    Q_OBJECT
  public:
    explicit TGeneratedPropertyPage(QWidget* parent = nullptr);

  protected:
    void SetupWindow() override;
    void CleanupWindow() override;

  private:
    QCheckBox* generate_;
};

#pragma once

#include "authoring/Draft.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zeb {

/// The last step of every editor: difficulty, time limit and name. Its buttons are the editor's to connect.
class CharacteristicsPanel : public QWidget {
public:
    /// `stepCount` counts the layout designer too, which follows this step.
    CharacteristicsPanel(const Draft& draft, int stepCount);

    void copyTo(Draft& draft) const;
    bool isTimeLimited() const;

    /// Enables the trial and saving, or disables them.
    void setLaidOut(bool laidOut);

    QPushButton* const GoBack4;
    QPushButton* const Go6;
    QPushButton* const CmdExecute;
    QPushButton* const CmdSave;

private:
    QWidget* difficultyFrame(const Draft& draft);
    QWidget* timeFrame(const Item& item);
    QWidget* nameFrame(const QString& name);
    void limitTime(bool limited);

    QButtonGroup* OptionTZ = nullptr;
    QCheckBox* CheckLimitTime = nullptr;
    QLineEdit* InputTimeTZ = nullptr;
    QLineEdit* AuthorNameTZ = nullptr;
};

} // namespace zeb

#pragma once

#include "authoring/windows/ItemEditor.h"

#include <functional>

class QButtonGroup;

namespace zeb {

struct FormPanel;

/// The wizard's first two steps, which fix a new item's form and node, and the backdrop of its editor.
class YQ_StepOneMTZ : public ui::Window {
public:
    /// Shows the editor for a new item of that form, under the bank's current node.
    using EnterItem = std::function<EditorExit(QWidget* parent, int tipTZ)>;

    YQ_StepOneMTZ(QWidget* parent, Bank& bank, EnterItem enterItem);

private:
    void paintEvent(QPaintEvent* event) override;

    void addStepOne(Bank& bank);
    void addStepTwo(const FormPanel& form);
    void addPanel(const QString& name, QSize twips, QLayout* content);
    void takeScreen();

    void ShowStepOne();
    void ShowStepTwo();
    /// Hides all the others, and for no panel all.
    void showPanel(QWidget* shown);
    void startItem(int tipTZ);

    EnterItem m_enterItem;
    std::vector<QWidget*> m_panels; ///< step 1, then step 2 of each family in the order of `Typ`
    QButtonGroup* Typ = nullptr;
};

} // namespace zeb

#pragma once

#include "authoring/windows/AnswersPanel.h"

#include <functional>

namespace zeb {

class ObjectPreview;

/// Options that are objects: their list, and a view of the selected one.
class ObjectAnswersPanel : public AnswersPanel {
public:
    /// `chooseObject` asks the author for an object, and returns 0 for none.
    ObjectAnswersPanel(const Bank& bank, const Item& item, std::function<ObjectId()> chooseObject);

private:
    QString optionInHand() const override;

    void addOption();
    void removeOption();
    void showSelected();

    std::function<ObjectId()> m_chooseObject;
    ObjectPreview* Prosmotr;
};

} // namespace zeb

#pragma once

#include "authoring/PairList.h"
#include "authoring/windows/ItemEditor.h"

namespace zeb {

class EntryList;
class ObjectPreview;

/// The editor of matching items: the list of pairs between the two sides of the selected one.
class YQ_SootvTZ : public ItemEditor {
public:
    YQ_SootvTZ(QWidget* parent, Bank& bank, const Draft& draft);

private:
    /// A text box, or an object with the button that chooses it.
    struct Side {
        ui::TextBox* ElementText = nullptr;
        ObjectPreview* ElementOle = nullptr;
        QWidget* input = nullptr; ///< the box or the button
    };

    Body body() const override { return m_pairs.item(); }
    void activated() override;

    QLayout* addSide(int side);
    void showPairs(int selected);
    void showSelected();
    void RefreshGo5();

    void addPair();
    void DelPara();
    void chooseObject(int side);
    void leavePairs();

    PairList m_pairs;
    std::array<Side, 2> m_sides;
    EntryList* ParaList;
    QPushButton* CmdDelPara;
    QPushButton* Go5;
};

} // namespace zeb

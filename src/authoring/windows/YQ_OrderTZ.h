#pragma once

#include "authoring/OrderList.h"
#include "authoring/windows/ItemEditor.h"

class QLabel;

namespace zeb {

class EntryList;
class ObjectPreview;

/// The editor of ordering items. The order of its list is the correct one.
class YQ_OrderTZ : public ItemEditor {
public:
    YQ_OrderTZ(QWidget* parent, Bank& bank, const Draft& draft);

    /// The text box loses the focus while the window is taken apart.
    ~YQ_OrderTZ() override;

private:
    Body body() const override { return m_elements.item(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

    void showElements(int selected);
    void showSelected();
    void RefreshGo5();

    void insertElement();
    void DelOrderElement();
    void moveElement(int from, int to);
    void storeText();

    OrderList m_elements;
    QLabel* LblNumberInOrder;
    ui::TextBox* ElementText;
    ObjectPreview* ElementOle;
    EntryList* ElementList;
    QPushButton* CmdInsElement;
    QPushButton* CmdDelElement;
    QPushButton* Go5;
};

} // namespace zeb

#pragma once

#include "store/Regim.h"
#include "ui/windows/Window.h"

class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace zeb {

class RegimSummary;

/// The family of tests: shows the bank's tests and starts a trial run of the chosen one.
class YQ_ViborTest : public ui::Window {
public:
    static void browse(QWidget* parent, Bank& bank);

protected:
    void firstShown() override;

private:
    YQ_ViborTest(QWidget* parent, Bank& bank);

    QWidget* toolbar();
    void FillTestFamily();
    void ShowSelectedNode();

    Bank& m_bank;
    const std::vector<Regim> m_tests; ///< in the order of the tree

    QAction* Testing;
    QTreeWidget* TrvBT;
    RegimSummary* m_summary;
    QStackedWidget* m_panels;
};

} // namespace zeb

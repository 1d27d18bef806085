#pragma once

#include "converter/ObjectsToPictures.h"

#include <QTableView>

namespace zeb {

/// The objects that did not become pictures: item, name and reason.
class FailureList : public QTableView {
public:
    explicit FailureList(QWidget* parent);

    void setFailures(std::vector<FailedObject> failures);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Model;
    Model* m_model;
};

} // namespace zeb

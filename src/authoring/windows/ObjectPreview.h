#pragma once

#include "objects/windows/ObjectContainer.h"
#include "store/Bank.h"

namespace zeb {

/// An editor's view of an object of the library: in its real size, or reduced when that does not fit.
class ObjectPreview : public ObjectContainer {
    Q_OBJECT

public:
    /// `name` becomes the objectName.
    ObjectPreview(const QString& name, const Bank& bank);

    /// Shows the object that the text refers to; nothing when it names none.
    void BindOleData(const QString& reference);

    /// Reads the object again.
    void reload();

    /// Shows nothing in place of the object that the text refers to, without reading it.
    void blank(const QString& reference);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void blank(ObjectId id);
    void showObject(ObjectId id);
    void fit();

    const Bank& m_bank;
    ObjectId m_id = 0;
};

} // namespace zeb

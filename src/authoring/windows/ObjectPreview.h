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

    /// Shows the object that the text refers to; nothing when it names none. The object on show is read
    /// again only when its picture could not be read before.
    void BindOleData(const QString& reference);

    /// Reads the object again. When it cannot be read, the view is left empty and false returned, without a
    /// word: the next BindOleData reads it and tells why it cannot.
    bool reloadQuietly();

    /// Shows nothing in place of the object that the text refers to, without reading it; the next
    /// BindOleData reads it.
    void blank(const QString& reference);

    /// Empties the view without reading; the next BindOleData reads the object again.
    void forget() { blank(m_id); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void blank(ObjectId id);
    void showObject(ObjectId id);
    void fit();

    const Bank& m_bank;
    ObjectId m_id = 0;
    bool m_unread = false; ///< the picture of `m_id` could not be read
};

} // namespace zeb

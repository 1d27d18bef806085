/*
 * Shows one library object by its number and remembers whether its picture still has to be read.
 * showObject marks the object as unread before reading and clears the mark once the picture is
 * set, so after an exception the next BindOleData tries the same object again.
 */
#include "authoring/windows/ObjectPreview.h"

#include "base/Failure.h"
#include "base/Numbers.h"
#include "store/Objects.h"

namespace zeb {

ObjectPreview::ObjectPreview(const QString& name, const Bank& bank) : m_bank(bank)
{
    setObjectName(name);
    setBorder(true);
    setBackColor(Qt::white);
}

void ObjectPreview::BindOleData(const QString& reference)
{
    const ObjectId id = leadingInteger(reference);
    if (id != m_id || m_unread)
        showObject(id);
}

bool ObjectPreview::reloadQuietly()
{
    try {
        showObject(m_id);
        return true;
    } catch (const Failure&) {
        return false;
    }
}

void ObjectPreview::blank(const QString& reference)
{
    blank(leadingInteger(reference));
}

void ObjectPreview::blank(ObjectId id)
{
    m_id = id;
    // Number 0 stands for no object, so there is nothing left to read.
    m_unread = id != 0;
    setPicture({});
}

void ObjectPreview::showObject(ObjectId id)
{
    // A picture that cannot be read leaves the view empty rather than showing the one before.
    blank(id);
    if (id != 0)
        setPicture(objectPicture(m_bank, id));
    m_unread = false;
    fit();
}

void ObjectPreview::resizeEvent(QResizeEvent* event)
{
    ObjectContainer::resizeEvent(event);
    fit();
}

void ObjectPreview::fit()
{
    // The picture is measured in Clip, at its real size, and zoomed only if it sticks out.
    // Starting from Clip each time lets a reduced picture return to its real size when the view
    // grows.
    setSizeMode(SizeMode::Clip);
    if (!rect().contains(pictureRect()))
        setSizeMode(SizeMode::Zoom);
}

} // namespace zeb

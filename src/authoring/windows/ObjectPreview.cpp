#include "authoring/windows/ObjectPreview.h"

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
    if (std::exchange(m_id, id) != id)
        reload();
}

void ObjectPreview::reload()
{
    setPicture(objectPicture(m_bank, m_id));
    fit();
}

void ObjectPreview::resizeEvent(QResizeEvent* event)
{
    ObjectContainer::resizeEvent(event);
    fit();
}

void ObjectPreview::fit()
{
    setSizeMode(SizeMode::Clip);
    if (!rect().contains(pictureRect()))
        setSizeMode(SizeMode::Zoom);
}

} // namespace zeb

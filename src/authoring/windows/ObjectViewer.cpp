/*
 * Shows a picture in a container and offers the display modes in a menu. chooseMode applies a
 * mode, remembers it and marks it in the menu, while showPicture applies the mode it is given and
 * leaves the mark alone.
 */
#include "authoring/windows/ObjectViewer.h"

#include "ui/windows/Controls.h"

namespace zeb {
namespace {

// The menu's actions are made in this order, and chooseMode walks both by the same index, so an
// action put among them would shift the captions.
constexpr std::pair<SizeMode, const char*> kModes[] = {
    {SizeMode::Zoom, "По размеру окна, сохраняя пропорции"},
    {SizeMode::AutoSize, "Реальный размер c изменением размера окна"},
    {SizeMode::Stretch, "В пределах окна, не сохраняя пропорции"},
    {SizeMode::Clip, "Реальный размер, усеченный размерами окна"},
};

} // namespace

ObjectViewer::ObjectViewer()
    : OleForAll(ui::named<ObjectContainer>("OleForAll", this)),
      MnuRazmer(ui::named<QMenu>("MnuRazmer", "Изображение объекта", this))
{
    OleForAll->setBackColor(Qt::white);
    OleForAll->setBorder(true);
    int index = 0;
    for (const auto& entry : kModes) {
        QAction* item = ui::action(this, ui::indexed("MnuRazmOle", ++index), entry.second);
        connect(item, &QAction::triggered, this, [this, mode = entry.first] { chooseMode(mode); });
        MnuRazmer->addAction(item);
    }
    // Needs the full menu, since chooseMode fetches an action for each row of the table.
    chooseMode(m_chosenMode);
}

void ObjectViewer::showPicture(const ObjectPicture& picture, SizeMode mode)
{
    OleForAll->setSizeMode(mode);
    OleForAll->setPicture(picture);
}

void ObjectViewer::fillArea()
{
    // Only a container that holds a picture in AutoSize keeps its own geometry; an empty one gets
    // the whole area in that mode too.
    if (OleForAll->sizeMode() != SizeMode::AutoSize || OleForAll->picture().isEmpty())
        OleForAll->setGeometry(rect());
}

void ObjectViewer::chooseMode(SizeMode mode)
{
    m_chosenMode = mode;
    OleForAll->setSizeMode(mode);
    if (mode == SizeMode::Zoom || mode == SizeMode::Clip)
        fillArea();

    // All captions are written anew, which also takes the plus from the mode chosen before.
    int index = 0;
    for (const auto& [itemMode, caption] : kModes)
        MnuRazmer->actions().at(index++)->setText((itemMode == mode ? "+" : " ") + QString(caption));
}

} // namespace zeb

#pragma once

#include "objects/windows/ObjectContainer.h"

#include <QMenu>

namespace zeb {

/// The area of the object library that its container lies in, with the menu of display modes.
class ObjectViewer : public QWidget {
public:
    ObjectViewer();

    ObjectContainer* container() const { return OleForAll; }
    QMenu* menu() const { return MnuRazmer; }

    /// In the mode that is marked in the menu.
    void showPicture(const ObjectPicture& picture) { showPicture(picture, m_chosenMode); }

    /// In another mode, which is not remembered.
    void showPicture(const ObjectPicture& picture, SizeMode mode);

    /// Gives the container the whole area, unless it takes its object's size.
    void fillArea();

protected:
    void resizeEvent(QResizeEvent*) override { fillArea(); }

private:
    void chooseMode(SizeMode mode);

    ObjectContainer* OleForAll;
    QMenu* MnuRazmer;
    SizeMode m_chosenMode = SizeMode::Clip;
};

} // namespace zeb

#pragma once

#include "store/DisplayOptions.h"

#include <QCache>
#include <QSizeF>

namespace zeb {

/// How an object is to be drawn.
struct PictureStyle {
    std::optional<QSizeF> box; ///< in twips, to be fitted into; without one the object keeps its natural size
    QColor back;
    bool contour = false;
};

/// Draws a bank's objects from their stored pictures. Many items show the same object in the same way, so
/// it keeps what it has drawn last.
class PictureMaker {
public:
    /// A PNG for `Image`, or the reason why there is none.
    struct Outcome {
        QByteArray png;
        QString ErrorText;
    };

    explicit PictureMaker(const Bank& bank);

    Outcome OleToImage(ObjectId id, const PictureStyle& style);

private:
    Outcome draw(ObjectId id, const PictureStyle& style) const;

    const Bank& m_bank;
    QCache<QString, Outcome> m_drawn;
};

} // namespace zeb

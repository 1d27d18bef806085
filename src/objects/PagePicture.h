#pragma once

#include <QImage>

namespace zeb {

struct PagePicture {
    QImage image; ///< sharp enough to enlarge and print; transparent where the page is bare
    QSize size;   ///< on the page, in twips
};

/// The first page of a PDF, cropped to its ink. Throws when it cannot be read or is blank.
PagePicture pagePicture(const QByteArray& pdf);

/// The same for the page that LibreOffice makes of a formula, without the title, the source text and the
/// frames that it prints around the formula.
PagePicture formulaPicture(const QByteArray& pdf);

} // namespace zeb

#pragma once

#include "objects/StoredObject.h"

#include <QImage>

namespace zeb {

/// How an object looks. Cheap to copy, and usable on any thread. Whatever cannot be decoded, or is too large
/// to be, gives an empty picture.
class ObjectPicture {
public:
    ObjectPicture() = default;

    /// Needs neither the object's application nor, for a link, its file.
    explicit ObjectPicture(const StoredObject& object);

    /// Of the bytes of a PNG, JPEG, BMP, GIF or SVG file, or of `Image.image`. A PNG that states its
    /// resolution has the size that follows from it; otherwise a dot is a logical pixel.
    static ObjectPicture ofFile(const QByteArray& bytes);

    bool isEmpty() const { return m_image.isNull(); }

    /// In twips; 0 by 0 when empty.
    QSize naturalSize() const { return m_size; }

    /// All the dots there are, which may be many more than the natural size takes on a screen.
    const QImage& image() const { return m_image; }

    /// Stretched smoothly to so many dots. What is transparent stays so.
    QImage rendered(QSize dots) const;

private:
    QImage m_image;
    QSize m_size{0, 0};
};

/// A PNG whose stated resolution makes it show at a size in twips, however many dots it has.
QByteArray encodePng(QImage image, QSizeF twips);

} // namespace zeb

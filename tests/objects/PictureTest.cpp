/*
 * Checks how pictures are read, measured, stored and drawn. The helpers produce plain red images
 * in several formats, and `isRed` renders a picture very small and looks at its middle, so one
 * colour test serves for raster, SVG and linked pictures. Natural sizes are in twips, 15 to a
 * pixel, which is why 40 by 20 pixels keep turning up as 600 by 300. Contents that are damaged or
 * too costly must give an empty picture, and the last test compares the pixels that the container
 * paints.
 */
#include "objects/windows/ObjectContainer.h"
#include "store/Objects.h"
#include "support/TestBank.h"
#include "support/Testing.h"

#include <QBuffer>

namespace zeb::test {
namespace {

QImage filled(QSize size, const QColor& color = Qt::red)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QByteArray saved(const QImage& image, const char* format)
{
    QBuffer file;
    // The buffer is not opened beforehand; Qt's image writer opens it for writing.
    image.save(&file, format);
    return file.data();
}

QByteArray svg(const QByteArray& body)
{
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="40" height="20">)" +
           body + "</svg>";
}

QByteArray svgImage(const QByteArray& reference)
{
    return svg(R"(<image width="40" height="20" xlink:href=")" + reference + R"("/>)");
}

bool isRed(const ObjectPicture& picture)
{
    // The limits leave room for the small colour errors of JPEG, and the alpha check rejects a
    // middle that is merely see-through.
    const QColor middle = picture.rendered({3, 3}).pixelColor(1, 1);
    return !picture.isEmpty() && middle.red() > 240 && middle.green() < 15 && middle.alpha() == 255;
}

TEST(ObjectPicture, EveryPictureFormatShowsAtItsNaturalSize)
{
    // 160 pixels across 600 twips is four times finer than 15 twips to the pixel, so the size has
    // to come from what the PNG declares and not from its pixel count.
    const QByteArray png = encodePng(filled({160, 80}), {600, 300});
    const QByteArray files[] = {
        png,
        encodePng(filled({3200, 1600}), {600, 300}),
        saved(filled({40, 20}), "JPEG"),
        saved(filled({40, 20}), "BMP"),
        svg(R"(<defs><rect id="r" width="40" height="20" fill="red"/></defs><use xlink:href="#r"/>)"),
        svgImage("data:image/png;base64," + png.toBase64()),
    };
    for (const QByteArray& file : files) {
        const ObjectPicture picture = ObjectPicture::ofFile(file);
        EXPECT_EQ(picture.naturalSize(), QSize(600, 300)) << file.left(4).toStdString();
        EXPECT_TRUE(isRed(picture)) << file.left(4).toStdString();
    }
    EXPECT_TRUE(isRed(ObjectPicture::ofFile(QByteArray::fromHex(
        "474946383961 0100 0100 800000 ff0000 000000 2c 0000 0000 0100 0100 00 02 02 4401 00 3b"))));
}

TEST(ObjectPicture, ComesFromOleInABankAndFromImageInATestFile)
{
    for (const FileKind kind : {FileKind::Bank, FileKind::TestFile}) {
        TestBank file(kind);
        const ObjectId id = file.addPicture(Qt::red, {120, 80}).toInt();
        EXPECT_TRUE(isRed(objectPicture(file.bank(), id)));
        // 120 by 80 pixels at 15 twips each.
        EXPECT_EQ(objectPicture(file.bank(), id).naturalSize(), QSize(1800, 1200));
        // The next number has not been given to an object; asking for it yields an empty picture,
        // not an error.
        EXPECT_TRUE(objectPicture(file.bank(), id + 1).isEmpty());
    }
}

TEST(ObjectPicture, ALinkShowsItsStoredPictureWithoutItsFile)
{
    // The path does not exist, so both the picture and the size must come from the object itself.
    // The size differs from the 8 by 4 pixels of the stored PNG to show which of the two counts.
    const StoredObject link{
        "application/pdf", {900, 450}, {}, "/нет/файла.pdf", saved(filled({8, 4}), "PNG")};
    EXPECT_EQ(decodeObject(encodeObject(link)), link);
    EXPECT_TRUE(isRed(ObjectPicture(link)));
    EXPECT_EQ(ObjectPicture(link).naturalSize(), link.size);
}

TEST(ObjectPicture, WhatIsBrokenOrEndlessIsEmpty)
{
    const QByteArray png = saved(filled({40, 20}), "PNG");
    const QByteArray blob = encodeObject({"image/png", {600, 300}, png});
    // Nothing at all, an object cut short by 9 bytes, a bare PNG without the object's wrapping,
    // and a long run of one byte.
    for (const QByteArray& broken : {QByteArray(), blob.chopped(9), png, QByteArray(100'000, '\x81')})
        EXPECT_FALSE(decodeObject(broken));

    QByteArray hugeBmp = saved(filled({4, 4}), "BMP");
    // A BMP header holds width and height as little-endian numbers from byte 18. Both become
    // 0x7530, that is 30000, so a tiny file claims 900 million pixels.
    hugeBmp.replace(18, 8, QByteArray::fromHex("30750000 30750000"));
    QByteArray laughs = R"(<rect id="0" width="9" height="9"/>)";
    // Each level repeats the one below 300 times, so four levels ask for 300^4, or 8.1 billion,
    // rectangles from a short text.
    for (int level = 1; level < 5; ++level)
        laughs += QString(R"(<g id="%1">%2</g>)")
                      .arg(level)
                      .arg(QString(R"(<use xlink:href="#%1"/>)").arg(level - 1).repeated(300))
                      .toUtf8();
    // Besides the damaged and oversized files there is a group that contains itself and a nesting
    // 50,000 deep, which plain recursion could not follow without exhausting the stack.
    const QByteArray files[] = {
        "текст",
        png.left(40),
        hugeBmp,
        svg(laughs),
        svg(R"(<g id="a"><use xlink:href="#a"/></g>)"),
        svg(QByteArray("<g>").repeated(50'000) + QByteArray("</g>").repeated(50'000)),
    };
    for (const QByteArray& file : files)
        EXPECT_TRUE(ObjectPicture::ofFile(file).isEmpty()) << file.right(60).toStdString();
}

TEST(ObjectPicture, AnSvgReadsNoOutsideFile)
{
    const QTemporaryDir folder;
    const QByteArray picture = folder.filePath("secret.png").toUtf8();
    const QByteArray style = folder.filePath("secret.css").toUtf8();
    // The outside files are what would bring red into the picture, so a red result means that one
    // of them was read.
    writeFileBytes(picture, saved(filled({40, 20}), "PNG"));
    writeFileBytes(style, "rect { fill: red }");

    // A direct reference, the same reference inside an SVG embedded in another, and a style sheet.
    // The rectangle is black by default and would turn red through the style.
    const QByteArray files[] = {
        svgImage(picture),
        svgImage("data:image/png;base64," + svgImage(picture).toBase64()),
        R"(<?xml-stylesheet type="text/css" href=")" + style + R"("?>)" +
            svg(R"(<rect width="40" height="20"/>)"),
    };
    for (const QByteArray& file : files) {
        // The SVG itself must still load; leaving out the outside part does not make the whole
        // picture empty.
        EXPECT_FALSE(ObjectPicture::ofFile(file).isEmpty());
        EXPECT_FALSE(isRed(ObjectPicture::ofFile(file))) << file.toStdString();
    }
}

TEST(ObjectContainer, PlacesThePictureByItsSizeMode)
{
    // The container is 102 pixels square with a border of one, which leaves 100 inside. The
    // picture of 40 by 20 zooms to 100 by 50 and is centred at 1 + (100 - 50) / 2 = 26. AutoSize
    // stands last because it resizes the container, which would upset the cases after it.
    const std::pair<SizeMode, QRect> cases[] = {
        {SizeMode::Clip, {1, 1, 40, 20}},
        {SizeMode::Stretch, {1, 1, 100, 100}},
        {SizeMode::Zoom, {1, 26, 100, 50}},
        {SizeMode::AutoSize, {1, 1, 40, 20}},
    };
    ObjectContainer container;
    container.resize(102, 102);
    container.setBorder(true);
    container.setBackColor(Qt::green);
    container.setPicture(ObjectPicture::ofFile(encodePng(filled({160, 80}), {600, 300})));
    for (const auto& [mode, place] : cases) {
        container.setSizeMode(mode);
        const QImage shown = container.grab().toImage();
        EXPECT_EQ(shown.copy(place).convertToFormat(QImage::Format_RGB32), filled(place.size()));
        // The pixel diagonally past the lower right corner shows that the picture ends where it
        // should.
        EXPECT_NE(shown.pixelColor(place.bottomRight() + QPoint(1, 1)), QColor(Qt::red));
        EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::black));
    }
    // The size left by AutoSize: 40 by 20 plus a border of one pixel on each side.
    EXPECT_EQ(container.size(), QSize(42, 22));
}

} // namespace
} // namespace zeb::test

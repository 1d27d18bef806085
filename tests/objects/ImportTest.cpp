/*
 * Turns files into stored objects, edits them and reads the results back. The helpers build small
 * PDF and PNG contents in memory, and the fixture writes them to a temporary folder, from which
 * `objectFromFile` or the insert dialog takes them. For editing, `ObjectEdit` supplies a path, the
 * test overwrites that file in the place of an outside program, and `takeBack` makes the new
 * object. What is refused is judged by the text of the `Failure` thrown, so a case passes just for
 * the reason it names.
 */
#include "objects/ObjectEdit.h"
#include "objects/ObjectPicture.h"
#include "objects/windows/InsertObjectDialog.h"
#include "support/TestBank.h"
#include "support/User.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace zeb::test {
namespace {

/// A page with a blue bar of two inches by one somewhere on it, or a blank one.
QByteArray pdfPage(bool withBar = true)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter writer(&file);
    // At 100 units to the inch, the bar of 200 by 100 is two inches by one, or 2880 by 1440 twips.
    writer.setResolution(100);
    QPainter painter(&writer);
    if (withBar)
        painter.fillRect(300, 500, 200, 100, Qt::blue);
    // Ending the painter finishes the document; the buffer read before that would hold an
    // incomplete PDF.
    painter.end();
    return file.data();
}

/// A page of a few kilobytes that draws a square 2^60 times: each form draws the next one twice.
QByteArray endlessPdf()
{
    // Object 4 is the page's content and objects 4 to 63 each draw the next one twice, which makes
    // 60 doublings. Object 64 draws the square itself, so its reference to a missing object 65 is
    // never followed.
    constexpr int kLast = 64;
    QString pdf = "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                  "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                  "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 99 99]/Contents 4 0 R"
                  "/Resources<</XObject<</F 5 0 R>>>>>>endobj\n";
    // The fixed Length of 12 fits both streams: "/F Do /F Do " and "0 0 9 9 re f" are 12
    // characters each. Changing either text means changing the length too.
    for (int form = 4; form <= kLast; ++form)
        pdf +=
            QString("%1 0 obj<</Subtype/Form/BBox[0 0 99 99]/Resources<</XObject<</F %2 0 R>>>>/Length 12>>"
                    "stream\n%3\nendstream endobj\n")
                .arg(form)
                .arg(form + 1)
                .arg(form < kLast ? "/F Do /F Do " : "0 0 9 9 re f");
    // No cross-reference table is written, so a reader has to find the objects by scanning the
    // file.
    return (pdf + "trailer<</Root 1 0 R>>\n%%EOF").toLatin1();
}

QByteArray pngOf(const QColor& color)
{
    // The 40 by 20 pixels agree with the stated 600 by 300 twips at 15 twips to the pixel.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(color);
    return encodePng(image, {600, 300});
}

QString refusal(const std::function<void()>& work)
{
    try {
        work();
        // Returned instead of an empty string, so that a case that goes through fails the
        // comparison with a readable text. Exceptions other than Failure are not caught here.
        return "not refused";
    } catch (const Failure& failure) {
        return failure.description();
    }
}

class Import : public testing::Test {
protected:
    // Writes the bytes and returns the full path. The folder goes away with the fixture, so paths
    // are good for one test, and a repeated name replaces the earlier file.
    QString file(const QString& name, const QByteArray& bytes)
    {
        writeFileBytes(m_folder.filePath(name), bytes);
        return m_folder.filePath(name);
    }

    Office officeThatDoes(const QByteArray& script)
    {
        const QString program = file("office", "#!/bin/sh\n" + script);
        // Without the execute right the script could not be started, and the test would see
        // another failure than the one it wants.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return {program};
    }

private:
    QTemporaryDir m_folder;
};

TEST_F(Import, APdfIsCroppedToItsInkAtItsTrueSize)
{
    // The capital extension also checks that the file type is recognised regardless of case.
    const StoredObject object = objectFromFile(file("a.PDF", pdfPage()), Attachment::Embedded, {});
    const ObjectPicture picture(object);
    EXPECT_NEAR(picture.naturalSize().width(), 2 * 1440, 120);
    EXPECT_NEAR(picture.naturalSize().height(), 1440, 120);
    // 20 by 10 keeps the bar's two to one shape, so blue one pixel inside opposite corners means
    // that no page margin was left around it.
    const QImage shown = picture.rendered({20, 10});
    EXPECT_EQ(shown.pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(18, 8), QColor(Qt::blue));
}

TEST_F(Import, AFormulaEditedInLibreOfficeComesBackAloneSharpAndInTrueProportions)
{
    const Office office = Office::installed();
    ASSERT_TRUE(office.isAvailable());
    const ObjectEdit edit(blankObject(NewDocument::Formula, office));
    // A formula that nobody has filled in comes back without a picture, not with a blank one.
    EXPECT_TRUE(ObjectPicture(edit.takeBack(office)).isEmpty());

    const QByteArray formula = R"(<?xml version="1.0"?><math xmlns="http://www.w3.org/1998/Math/MathML">
        <mfrac><mrow><mi>a</mi><mo>+</mo><mi>b</mi></mrow><mn>2</mn></mfrac></math>)";
    // Overwrites the file being edited, just as a save in the formula editor would; the next
    // `takeBack` must read this new content.
    writeFileBytes(edit.path(), office.convert(formula, "mml", "odf"));
    const ObjectPicture picture(edit.takeBack(office));

    // Three signs of 12 points over a fourth.
    EXPECT_NEAR(picture.naturalSize().width(), 520, 120);
    EXPECT_NEAR(picture.naturalSize().height(), 580, 120);
    // Asks for more than 600 pixels to the inch: a width of 520 twips is about 0.36 inch and needs
    // at least 217 pixels.
    EXPECT_GT(picture.image().width(), picture.naturalSize().width() / 1440.0 * 600);
}

TEST_F(Import, WhatCannotBeAnObjectIsRefusedWithItsReason)
{
    const QString huge = file("huge.png", pngOf(Qt::red));
    // Grows the file to 60 MiB while its beginning remains a valid PNG, so that size is the reason
    // left for refusing it.
    QFile::resize(huge, 60 << 20);
    // These four bytes are the ZIP signature that an .odt begins with. They let the file pass as a
    // document, so the outcome depends on the office program.
    const QString document = file("a.odt", "PK\x03\x04");
    // The shell waits for a child that would sleep ten minutes, so the limit of 50 milliseconds is
    // what has to end the conversion.
    Office hanging = officeThatDoes("sleep 600 & wait");
    hanging.timeLimit = std::chrono::milliseconds(50);

    // Each row gives a path, the office to use and a part of the expected reason. A default Office
    // has no program, which matters just for the .odt rows; the endless PDF uses the Office for
    // its time limit alone.
    const std::tuple<QString, Office, const char*> cases[] = {
        {file("a.exe", "MZ"), {}, "этого типа"},
        {huge + ".png", {}, "не найден"},
        {huge, {}, "слишком велик"},
        {file("a.jpg", pngOf(Qt::red)), {}, "не соответствует"},
        {file("a.svg", pngOf(Qt::red)), {}, "не соответствует"},
        {file("a.docx", "текст"), {}, "не соответствует"},
        {file("a.png", pngOf(Qt::red).left(50)), {}, "Рисунок не читается"},
        {file("a.pdf", "%PDF-1.4 текст"), {}, "Документ не читается"},
        {file("blank.pdf", pdfPage(false)), {}, "ничего нет"},
        {document, {}, "установите LibreOffice"},
        {document, {"/bin/false"}, "не смог открыть"},
        {document, hanging, "отведенное время"},
        {file("endless.pdf", endlessPdf()), {.timeLimit = std::chrono::milliseconds(300)}, "слишком сложна"},
    };
    for (const auto& entry : cases) {
        const QString reason = refusal(
            [&] { objectFromFile(std::get<QString>(entry), Attachment::Embedded, std::get<Office>(entry)); });
        EXPECT_TRUE(reason.contains(std::get<const char*>(entry)))
            << std::get<QString>(entry) << ": " << reason;
    }
}

TEST_F(Import, ALinkIsEditedInItsOwnFile)
{
    const QString path = file("a.png", pngOf(Qt::red));
    const StoredObject link = objectFromFile(path, Attachment::Linked, {});
    // A link keeps a picture of its file but not the file's content.
    EXPECT_TRUE(link.data.isEmpty());

    const ObjectEdit edit(link);
    EXPECT_EQ(edit.path(), path);
    writeFileBytes(path, pngOf(Qt::blue));
    // The old object still shows its stored red picture although the file has turned blue; the
    // change arrives through `takeBack`, which returns a new object.
    EXPECT_EQ(ObjectPicture(link).image().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(ObjectPicture(edit.takeBack({})).image().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(Import, ABankCannotHaveAProgramOpened)
{
    const QByteArray script = "#!/bin/sh\n";
    const QString program = file("a.sh", script);
    QFile::link(program, program + ".txt");
    // The rows are a script type, script data declared as a picture, a link to a script declared
    // as a picture, a link whose .txt name leads to the script, and a web address. In each the
    // declared type or the name alone does not decide.
    const StoredObject objects[] = {
        {.type = "application/x-shellscript", .data = script},
        {.type = "image/png", .data = script},
        {.type = "image/png", .link = program},
        {.type = "text/plain", .link = program + ".txt"},
        {.type = "image/png", .link = "https://example.org/a.png"},
    };
    // The failure must come from the constructor, so there is no edit object whose path could be
    // opened.
    for (const StoredObject& object : objects)
        EXPECT_EQ(failureOf([&] { ObjectEdit edit(object); }), ErrorNumber::Explained) << object.link;
}

TEST_F(Import, WithoutLibreOfficeTheDialogSaysSoAndStillTakesPictures)
{
    User user;
    user.expectWindow("InsertObject", [&](QWidget& dialog) {
        EXPECT_TRUE(isVisible(dialog, "NoOffice"));
        EXPECT_FALSE(isEnabled(dialog, "NewFormula"));
        EXPECT_FALSE(isEnabled(dialog, "CmdOk"));
        // Registered before the typing, since the line break at its end makes the dialog check the
        // file. The refusal leaves the dialog open for the second attempt with "CmdBrowse".
        user.expectMessage("не соответствует");
        type(dialog, "FilePath", file("a.png", "текст") + "\n");

        user.expectFileDialog(file("b.png", pngOf(Qt::red)));
        click(dialog, "CmdBrowse");
        // Chooses linking over embedding, which is why the returned object carries the path in
        // `link`.
        click(dialog, "Link");
        click(dialog, "CmdOk");
    });
    const auto object = askForObject(nullptr, {});
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->link.endsWith("b.png"));
}

} // namespace
} // namespace zeb::test

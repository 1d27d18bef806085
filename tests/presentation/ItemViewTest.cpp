/*
 * Shows items in a real view and checks its visible controls, their positions and the clicks it
 * reports. `Shown` joins a bank and a view: each `draw` stores a new item, loads it again and
 * hands it to the same view, so anything left over from the item before would show up. Controls
 * are found by object name, whose bracketed number is the element's index. Layout is checked in
 * pixels, while the blocks given to the view are in twips, 15 to a pixel.
 */
#include "presentation/windows/ItemView.h"

#include "objects/windows/ObjectContainer.h"
#include "presentation/Loader.h"
#include "support/TestBank.h"
#include "support/User.h"

namespace zeb::test {
namespace {

struct Shown {
    explicit Shown(FileKind kind = FileKind::Bank) : bank(kind)
    {
        // Sized before it is shown, so the tests start from a known width; the figures in
        // FollowsItsSize depend on 1366.
        view.resize(1366, 700);
        show(view);
    }

    void draw(const Sketch& sketch) { view.ViewTZ(LoadTZ(bank.bank(), bank.addItem(sketch)).value()); }

    QList<QWidget*> controls() const
    {
        // Direct children only, so the inner parts of compound controls are not counted as
        // controls of the form.
        QList<QWidget*> all = view.pctCloseOpen().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // isHidden tells whether the control itself was hidden, whatever the state of its parents.
        all.removeIf([](const QWidget* control) { return control->isHidden(); });
        return all;
    }

    QStringList names() const
    {
        QStringList all;
        for (const QWidget* control : controls())
            all << control->objectName();
        return all;
    }

    // Must be declared before the view, which is constructed from it and has to be destroyed
    // first.
    TestBank bank;
    ItemView view{bank.bank(), ItemView::Host::Testing};
};

TEST(ItemView, ShowsTheControlsOfTheFormAndNothingOfTheItemBefore)
{
    using testing::UnorderedElementsAre;
    // The control for objects has a different name in each kind of file: FieldForOle in a bank and
    // FieldForImage in a test file.
    for (const auto& [kind, suffix] : {std::pair(FileKind::Bank, "Ole"), {FileKind::TestFile, "Image"}}) {
        Shown shown(kind);
        const QString object = QString("FieldFor") + suffix;
        const QString picture = shown.bank.addPicture();

        // Two answers take the indices 0 and 1, so the second column starts at 2. Its first entry
        // is empty and gets no control, which leaves the picture at index 3.
        shown.draw({.tipTZ = 23, .answers = {"a<b & c", "б"}, .seconds = {"", picture}});
        EXPECT_THAT(shown.names(), UnorderedElementsAre("FrmCircle(0)", "FieldForText(0)", "FrmCircle(1)",
                                                        "FieldForText(1)", "FrmCircle(3)", object + "(3)"));
        // The signs must appear as typed, neither read as markup nor swallowed as a keyboard
        // shortcut.
        EXPECT_EQ(textOf(shown.view, "FieldForText(0)"), "a<b & c");
        EXPECT_TRUE(child(shown.view, "FieldForText(1)").font().italic()) << "styled like a content";
        EXPECT_EQ(textOf(shown.view, "Nom(0)") + "|" + textOf(shown.view, "Nom(3)"), "|1");
        EXPECT_FALSE(child<ObjectContainer>(shown.view, object + "(3)").picture().isEmpty());

        // No object 404 was added, so the container is there but holds no picture.
        shown.draw({.tipTZ = 5, .answers = {"404"}});
        EXPECT_THAT(shown.names(), UnorderedElementsAre("OneTZtext", "FieldForCheck(0)", object + "(0)"));
        EXPECT_TRUE(child<ObjectContainer>(shown.view, object + "(0)").picture().isEmpty());

        shown.draw({.tipTZ = 1});
        EXPECT_THAT(shown.names(), UnorderedElementsAre("OneTZtext", "Label1", "OtvetTZ"));
        shown.draw({.tipTZ = 8});
        EXPECT_THAT(shown.names(), testing::IsEmpty());
    }
}

TEST(ItemView, LongTextsAndManyElementsNeverOverlap)
{
    Shown shown;
    const QString text = QString("Тело движется по параболе. ").repeated(12);
    // Form, scheme code and number of elements, chosen to crowd the area with one column as well
    // as several.
    const std::tuple<int, const char*, int> cases[] = {{1, "00", 1},   {3, "11", 25},   {3, "02", 7},
                                                       {11, "33", 20}, {21, "412", 10}, {21, "521", 12}};
    for (const auto& [form, shema, count] : cases) {
        const QStringList texts(count, text);
        shown.draw(
            {.tipTZ = form, .quest = text, .content = text.repeated(30), .answers = texts, .seconds = texts});
        const Shema parsed = parseShema(QString(shema), familyOf(form));
        for (const QSize size : {QSize(1366, 700), QSize(1920, 1000)}) {
            shown.view.resize(size);
            // The default blocks depend on the work area, so they are worked out anew after each
            // resize.
            shown.view.LayoutTZ(defaultRects(shown.view.item(), parsed, shown.view.workArea()), parsed);
            const QList<QWidget*> controls = shown.controls();
            for (const QWidget* a : controls) {
                EXPECT_TRUE(shown.view.pctCloseOpen().rect().contains(a->geometry()))
                    << shema << a->objectName();
                for (const QWidget* b : controls) {
                    // One rectangle is shrunk by a pixel on each side, so neighbours may share an
                    // edge, but anything more counts as overlapping.
                    EXPECT_TRUE(a == b || !a->geometry().adjusted(1, 1, -1, -1).intersects(b->geometry()))
                        << shema << ": " << a->objectName() << " and " << b->objectName();
                }
            }
        }
    }
}

TEST(ItemView, AFittedOptionStandsBesideItsBoxAndHasOneContour)
{
    for (const auto& [kind, name] :
         {std::pair(FileKind::Bank, "FieldForOle(0)"), {FileKind::TestFile, "FieldForImage(0)"}}) {
        Shown shown(kind);
        shown.draw({.tipTZ = 5, .answers = {shown.bank.addPicture()}});
        DisplayOptions options;
        // With realSize off, the picture is fitted into its block and can be narrower than it,
        // which makes its position beside the check box worth testing.
        options.groups[DisplayOptions::Elements] = {.realSize = false, .contour = true};
        shown.view.ApplyTZOptions(options);

        const auto& container = child<ObjectContainer>(shown.view, name);
        const QRect picture = container.pictureRect();
        EXPECT_LE(container.x() + picture.left(),
                  child(shown.view, "FieldForCheck(0)").geometry().right() + 3);
        // Compares two truths: in a test file the container closes around the picture with one
        // pixel of contour on each side, while in a bank its width must differ from that.
        EXPECT_EQ(container.width() == picture.width() + 2, kind == FileKind::TestFile);
    }
}

TEST(ItemView, FollowsItsSize)
{
    Shown shown;
    shown.draw({.tipTZ = 3});
    // The default block takes about 94 percent of the width: 1284 of 1366 here, and 940 of 1000
    // after the resize.
    EXPECT_EQ(child(shown.view, "OneTZtext").width(), 1284);
    shown.view.resize(1000, 600);
    EXPECT_EQ(child(shown.view, "OneTZtext").width(), 940);

    // 7500 twips are 500 pixels, half of the present width of 1000. Halving the view must keep
    // that share, hence 250, so a block set by hand scales with the view too.
    shown.view.LayoutTZ({{0, 0, 7500, 1500}}, {});
    shown.view.resize(500, 600);
    EXPECT_EQ(child(shown.view, "OneTZtext").width(), 250);
}

TEST(ItemView, KeysAndClicksAreReportedUntilTheAnswerIsDisabled)
{
    // A choice form and an ordering form have to answer to the keyboard in the same way.
    for (const int form : {3, 11}) {
        Shown shown;
        shown.draw({.tipTZ = form, .answers = {"а", "б", "в"}});
        std::vector<int> clicked;
        QObject::connect(&shown.view, &ItemView::elementClicked,
                         [&](int index) { clicked.push_back(index); });

        shown.view.focusAnswer();
        // Space reports 0, Tab moves on, Return reports 1, Down moves on, and Space reports 2. The
        // moves themselves report nothing.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Down, Qt::Key_Space})
            press(shown.view, key);
        click(shown.view, "FieldForText(1)");
        press(shown.view, Qt::Key_Return); // the focus has followed the click
        shown.view.setAnswerEnabled(false);
        // Comes after the answer was disabled, so no sixth entry, a 0, may appear in the list.
        click(shown.view, "FieldForText(0)");
        EXPECT_THAT(clicked, testing::ElementsAre(0, 1, 2, 1, 1)) << form;
    }
}

} // namespace
} // namespace zeb::test

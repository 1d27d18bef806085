/*
 * Shows the library of stored objects in a window that either browses it or edits one object.
 * Browsing follows the library's current row: commands move or change that row and then redraw
 * from it. Editing gathers its result in a pending record, usually by handing a file to the
 * object's own application, and writes to the library when the author comes back. One switch
 * method changes between the two modes, so menus, viewer and hint stay in step with the pending
 * record. The same window serves for picking an object and for plain maintenance.
 */
#include "authoring/windows/YQ_VstavkaOLE.h"

#include "authoring/windows/ObjectNavigator.h"
#include "authoring/windows/ObjectViewer.h"
#include "authoring/windows/WizardControls.h"
#include "objects/ObjectEdit.h"
#include "objects/windows/InsertObjectDialog.h"
#include "ui/Look.h"
#include "ui/Twips.h"
#include "ui/windows/Busy.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Menus.h"
#include "ui/windows/Placement.h"
#include "ui/windows/Prompts.h"
#include "ui/windows/Window.h"

#include <QDesktopServices>
#include <QUrl>

namespace zeb {
namespace {

using namespace ui;

constexpr auto kTitle = "Библиотека OLE-объектов";

// Decides whether the command that returns an object is offered, and how the exit command is
// worded.
enum class Purpose { Pick, Maintain };

void ShowOleHelp(QWidget* parent)
{
    showMessage(
        parent, QMessageBox::Information, "Краткие инструкции по работе со списком OLE - объектов",
        "Для формирования нового объекта выберите из меню пункт НОВЫЙ. "
        "После окончания формирования объекта, для переноса его в OLE-контейнер, нажмите клавишу ГОТОВО ."
        "\n\r\n\r"
        "Объект, который находится в списке и просматривается в OLE-контейнере может быть многократно вставлен в различные ТЗ без изменений."
        "Для этого необходимо пролистать список до появления нужного объекта в OLE-контейнере и выбрать из меню ВЫЙТИ И СОХРАНИТЬ"
        "\n\r\n\r"
        "Для редактирования объекта выберите элемент меню ИЗМЕНИТЬ или нажмите правую кнопку мыши. Дальше следуйте по обстоятельствам."
        "\n\r\n\r"
        "Если со вставкой объекта ничего не получилось (К сожалению, не каждый объект может быть вставлен), об этом Вы узнаете по чистому окну OLE-контейнера."
        "\n\r\n\r"
        "Не стоит беспокоиться о неиспользованных или пустых элементах списка OLE-объектов -"
        "Их можно удалить выборочно или все одновременно.");
}

/// True when the current object may be changed: no other item uses it, or the author accepts that one does.
bool ConfirmSharedOleChange(QWidget* parent, const ObjectLibrary& library)
{
    // The question is asked only for a shared object; otherwise the change goes ahead at once.
    return !library.isShared() || confirm(parent, wizard::kTitle,
                                          " Данный OLE-объект также используется \r"
                                          "      в других тестовых заданиях.     \r\r"
                                          " Если изменение данного OLE-объекта   \r"
                                          "      в другом ТЗ нежелательно,       \r"
                                          " то лучше создайте новый OLE-объект.  \r\r"
                                          " Подтвердите Необходимость изменений  ");
}

class YQ_VstavkaOLE : public Window {
public:
    YQ_VstavkaOLE(QWidget* parent, Bank& bank, Purpose purpose, ObjectId initial);

    /// Shows the window and returns what was picked.
    std::optional<ObjectId> run();

private:
    /// What edit mode holds. Nothing of it reaches the bank before the edit ends.
    struct Pending {
        // Decides the end of the edit: true adds a row, false replaces the current one.
        bool isNew = false;
        // What will be stored. While it is empty, leaving edit mode changes nothing in the
        // library.
        std::optional<StoredObject> object;
        std::unique_ptr<ObjectEdit> edit; ///< while the object is with its application
    };

    void firstShown() override;

    void buildMenus(Purpose purpose);
    void showCurrent();
    void readAgainIfUnread();
    void SetOleEditMode(std::optional<Pending> pending);

    void InsertNewOle();
    void ChangeOle();
    void CopyOle();
    void GoToOle();
    void EndOleEdit();
    void deleteShown();
    void deleteUnused();
    void leave(ObjectId chosen);

    void insertObject();
    bool takeBackFromApplication();
    void openInApplication(std::unique_ptr<ObjectEdit> edit);

    // Has to be declared before the navigator, whose initializer takes it as an argument.
    ObjectLibrary m_library;
    // The object asked for at first, then the one chosen; 0 stands for none.
    ObjectId identObj;
    std::optional<Pending> m_pending; ///< nothing in browse mode
    bool m_unread = false;            ///< the current object could not be read

    ObjectNavigator* DataOle = new ObjectNavigator(m_library);
    ObjectViewer* m_viewer = new ObjectViewer;
    QLabel* m_hint = label("EditHint");
    QMenu* MnuOle = named<QMenu>("MnuOle", "Объект", this);
    QAction* MnuHelp = nullptr;
    // Commands that make no sense in an empty library; showCurrent() switches them on and off.
    QList<QAction*> m_needObject;
};

YQ_VstavkaOLE::YQ_VstavkaOLE(QWidget* parent, Bank& bank, Purpose purpose, ObjectId initial)
    : Window(parent, "YQ_VstavkaOLE", kTitle), m_library(bank), identObj(initial)
{
    setBackColor(this, kWorkTeal);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_hint->setWordWrap(true);
    m_hint->setMargin(6);
    m_hint->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setLayout(tight(column({DataOle, {m_viewer, 1}, m_hint})));
    buildMenus(purpose);

    onSignal(DataOle, &ObjectNavigator::moved, this, [this] { showCurrent(); });
    // A double click toggles the mode: it starts an edit when browsing and ends the one under way.
    onSignal(m_viewer->container(), &ObjectContainer::doubleClicked, this,
             [this] { m_pending ? EndOleEdit() : ChangeOle(); });

    setMinimumSize(pixels(1000, 4 * ObjectNavigator::kHeightTwips).expandedTo(DataOle->minimumSizeHint()));
    resize(pixels(9180, 4944));
    centreOnScreen(*this);
    // Done before the switch to browse mode, which draws whatever row is current.
    m_library.find(identObj);
    SetOleEditMode(std::nullopt);
}

std::optional<ObjectId> YQ_VstavkaOLE::run()
{
    exec();
    // Closing the window without a menu command leaves the initial id in place, so that object is
    // returned. It is looked up again because it may have been deleted in the meantime; then, as
    // after leave(0), the result is nothing.
    return identObj > 0 && m_library.find(identObj) ? std::optional(identObj) : std::nullopt;
}

void YQ_VstavkaOLE::firstShown()
{
    // There is nothing to browse in an empty library, so the window goes straight to inserting.
    if (m_library.count() == 0)
        InsertNewOle();
}

void YQ_VstavkaOLE::buildMenus(Purpose purpose)
{
    const auto item = [this](int index, const QString& caption, const std::function<void()>& command) {
        return addMenuEntry(MnuOle, indexed("MnuOleInsert", index), caption, this, command);
    };
    item(1, "Добавить Новый", [this] { InsertNewOle(); });
    QAction* goTo = item(2, "Перейти к ...", [this] { GoToOle(); });
    MnuOle->addSeparator();
    QAction* copy = item(4, "Копировать ", [this] { CopyOle(); });
    QAction* change = item(5, "Изменить", [this] { ChangeOle(); });
    // The change applies to whichever row is current once the copy has been made.
    QAction* copyAndChange = item(6, "Копировать и Изменить", [this] {
        CopyOle();
        ChangeOle();
    });
    MnuOle->addSeparator();
    QMenu* deletion = addSubmenu(MnuOle, "MnuOleInsert(8)", "Удалить");
    addMenuEntry(deletion, "MnuDeleteOle(1)", "Активный (в поле просмотра)", this, [this] { deleteShown(); });
    addMenuEntry(deletion, "MnuDeleteOle(2)", "Все неиспользуемые", this, [this] { deleteUnused(); });
    MnuOle->addSeparator();
    QAction* pick = item(10, "Выйти и сохранить", [this] {
        // An object that failed to load shows an empty picture and would be returned as 0. Reading
        // it again first either fills the viewer or fails before the window closes.
        readAgainIfUnread();
        leave(m_viewer->container()->picture().isEmpty() ? 0 : m_library.currentId());
    });
    pick->setVisible(purpose == Purpose::Pick);
    MnuOle->addSeparator()->setVisible(purpose == Purpose::Pick);
    item(12, purpose == Purpose::Pick ? "Выйти Не сохраняя" : "Выход", [this] { leave(0); });
    m_needObject = {
        goTo, copy, change, copyAndChange, deletion->menuAction(), pick, m_viewer->menu()->menuAction()};
    // Browse mode builds the container's context menu from its actions, so this puts the change
    // command under the right mouse button.
    m_viewer->container()->addAction(change);

    MnuHelp = action(this, "MnuHelp", {});
    // One menu entry with two roles, help when browsing and the way back when editing;
    // SetOleEditMode() changes its caption to match.
    onClick(MnuHelp, this, [this] { m_pending ? EndOleEdit() : ShowOleHelp(this); });
    auto* bar = new MenuBar;
    bar->addActions({MnuOle->menuAction(), m_viewer->menu()->menuAction(), MnuHelp});
    layout()->setMenuBar(bar);
}

void YQ_VstavkaOLE::showCurrent()
{
    const bool any = m_library.count() > 0;
    DataOle->refresh();
    for (QAction* item : m_needObject)
        item->setEnabled(any);
    m_viewer->container()->setVisible(any);
    m_viewer->showPicture({}); // a row that cannot be read must not pass for the one before it
    // Set before the read and cleared after it, so a read that throws leaves the mark standing. An
    // empty library is never marked.
    m_unread = any;
    if (const auto object = m_library.currentObject())
        m_viewer->showPicture(ObjectPicture(*object));
    m_unread = false;
}

void YQ_VstavkaOLE::readAgainIfUnread()
{
    // An object that could not be read is not taken for a row without one.
    if (m_unread)
        showCurrent();
}

// An empty argument means browse mode, a record means edit mode.
void YQ_VstavkaOLE::SetOleEditMode(std::optional<Pending> pending)
{
    // The former record is destroyed here together with any ObjectEdit it holds, so its result
    // must have been taken out before.
    m_pending = std::move(pending);
    const bool browsing = !m_pending;
    MnuOle->menuAction()->setVisible(browsing);
    m_viewer->menu()->menuAction()->setVisible(browsing);
    MnuHelp->setText(browsing ? "Инструкции" : "Вернуться");
    DataOle->setVisible(browsing);
    m_hint->clear();
    m_hint->setVisible(!browsing);
    m_viewer->container()->setContextMenuPolicy(browsing ? Qt::ActionsContextMenu : Qt::NoContextMenu);
    if (browsing) {
        showCurrent();
    } else {
        // The container may still be hidden from browsing an empty library.
        m_viewer->container()->show();
        m_viewer->showPicture({}, SizeMode::Zoom);
    }
    m_viewer->fillArea();
}

void YQ_VstavkaOLE::InsertNewOle()
{
    // Edit mode comes first because insertObject() writes into the pending record.
    SetOleEditMode(Pending{.isNew = true});
    insertObject();
}

void YQ_VstavkaOLE::ChangeOle()
{
    readAgainIfUnread();
    if (!ConfirmSharedOleChange(this, m_library))
        return;
    // A copy is taken because entering edit mode clears the viewer.
    const ObjectPicture picture = m_viewer->container()->picture();
    const auto object = m_library.currentObject();
    // A row with no object or an empty picture has nothing to open, so the author inserts one. The
    // record is not marked new, and the result therefore replaces this row.
    if (!object || picture.isEmpty()) {
        SetOleEditMode(Pending());
        insertObject();
        return;
    }
    // Made while still browsing: if it fails, the window has not yet entered edit mode.
    auto edit = std::make_unique<ObjectEdit>(*object);
    SetOleEditMode(Pending());
    m_viewer->showPicture(picture, SizeMode::AutoSize);
    openInApplication(std::move(edit));
}

void YQ_VstavkaOLE::insertObject()
{
    // Kept even when nothing was chosen; the empty value makes the return store nothing.
    const auto object = m_pending->object = askForObject(this, Office::installed());
    if (!object) {
        m_hint->setText("Объект не вставлен. Выберите «Вернуться», чтобы перейти к списку объектов.");
        return;
    }
    m_viewer->showPicture(ObjectPicture(*object), SizeMode::Zoom);
    // A picture is ready as inserted and skips the application; other kinds are opened there
    // first.
    if (fileTypeOfMime(object->type)->kind == ObjectKind::Picture)
        m_hint->setText("Выберите «Вернуться», чтобы поместить объект в библиотеку.");
    else
        openInApplication(std::make_unique<ObjectEdit>(*object));
}

void YQ_VstavkaOLE::openInApplication(std::unique_ptr<ObjectEdit> edit)
{
    // Read before the move, after which the local pointer is empty.
    const QString path = edit->path();
    m_pending->edit = std::move(edit);
    // A failed start does not end the edit: the hint gives the path, so the author can open the
    // file by hand.
    const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    m_hint->setText(
        (opened ? "Объект передан своему приложению." : "Откройте файл объекта в его приложении.") +
        (" Сохраните и закройте его там, затем выберите «Вернуться».\nФайл: " + path));
}

void YQ_VstavkaOLE::EndOleEdit()
{
    // With no application involved there is nothing to take back. A false result keeps edit mode
    // and the pending record as they are.
    if (m_pending->edit && !takeBackFromApplication())
        return;
    const std::optional<StoredObject>& object = m_pending->object;
    // An object with an empty picture is not stored, so a new one adds no row and a changed one
    // keeps its old content.
    if (object && !ObjectPicture(*object).isEmpty()) {
        if (m_pending->isNew)
            m_library.add(*object);
        else
            m_library.replaceCurrent(*object);
    }
    // Ends the life of the record that `object` refers to, so it has to come after the library
    // calls.
    SetOleEditMode(std::nullopt);
}

/// False when there is nothing good to take yet and the author would rather go on editing.
bool YQ_VstavkaOLE::takeBackFromApplication()
{
    const ObjectEdit& edit = *m_pending->edit;
    // Agreeing leaves the pending object as it was. For an existing object opened for change it is
    // empty and nothing is written; for a freshly inserted one it is still the object as inserted,
    // which then goes into the library.
    const auto giveUp = [this](const QString& reason) {
        return confirm(this, kTitle, reason + "\r\rВернуться без изменений?");
    };
    try {
        if (edit.isOpenAndUnsaved())
            return giveUp("Объект открыт в своем приложении и еще не был там сохранен.");
        // Assigned only once the take-back succeeds; a Failure on the way leads to the question
        // below.
        m_pending->object = whileBusy([&] { return edit.takeBack(Office::installed()); });
        return true;
    } catch (const Failure& failure) {
        return giveUp(failure.description());
    }
}

void YQ_VstavkaOLE::CopyOle()
{
    m_library.copyCurrent();
    showCurrent();
}

void YQ_VstavkaOLE::GoToOle()
{
    const auto answer = askText(this, kTitle, "Введите идентификационный номер объекта");
    if (!answer)
        return;
    const ObjectId id = leadingInteger(*answer);
    // A number that is not found leaves the view undrawn and just reports it.
    if (m_library.find(id))
        showCurrent();
    else
        showMessage(this, QMessageBox::Information, kTitle, QString("Объект OLE-%1 не найден").arg(id));
}

void YQ_VstavkaOLE::deleteShown()
{
    // Deleting asks when any item uses the object, whereas changing asks only when it is shared.
    if (m_library.isUsed() && !confirm(this, "Библиотека OLE -oбъектов",
                                       "Объект ИСПОЛЬЗУЕТСЯ в одном или нескольких заданиях.\r\n"
                                       "Подтвердите необходимость удаления."))
        return;
    m_library.deleteCurrent();
    showCurrent();
}

void YQ_VstavkaOLE::deleteUnused()
{
    whileBusy([this] { m_library.ClearTempOleLinks(); });
    // The current row may have been among those removed, so the view is drawn again.
    showCurrent();
}

void YQ_VstavkaOLE::leave(ObjectId chosen)
{
    // Set before the dialog closes, because run() reads it as soon as exec() returns.
    identObj = chosen;
    accept();
}

} // namespace

std::optional<ObjectId> ShowOleLibrary(QWidget* parent, Bank& bank, ObjectId identObj)
{
    return YQ_VstavkaOLE(parent, bank, Purpose::Pick, identObj).run();
}

void maintainOleLibrary(QWidget* parent, Bank& bank)
{
    // Calls exec() directly, as maintenance has no picked object to return.
    YQ_VstavkaOLE(parent, bank, Purpose::Maintain, 0).exec();
}

} // namespace zeb

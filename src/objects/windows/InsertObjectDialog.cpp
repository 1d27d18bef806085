/*
 * Lets the user choose between a file and a new document, and makes the object before the dialog
 * closes. Changes of the choice, the path or the link box all lead to refresh(), which brings the
 * enabled controls and the explanation into line. insert() stores the result in m_object, and
 * askForObject() hands it out after the dialog ends.
 */
#include "objects/windows/InsertObjectDialog.h"

#include "ui/Look.h"
#include "ui/windows/Busy.h"
#include "ui/windows/Command.h"
#include "ui/windows/Controls.h"
#include "ui/windows/Layouts.h"
#include "ui/windows/Prompts.h"
#include "ui/windows/Window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace zeb {
namespace {

using namespace ui;

// Must differ from the NewDocument values, because insert() casts the other ids straight back to
// that type.
constexpr int kFromFile = 100; ///< among the choices, whose other ids are those of NewDocument
constexpr int kIndent = 20;

class InsertObjectDialog : public Window {
public:
    InsertObjectDialog(QWidget* parent, const Office& office)
        : Window(parent, "InsertObject", "Вставка объекта"), m_office(office)
    {
        setBackColor(this, kDialogGrey);
        QPushButton* cancel = button("CmdCancel", "Отмена");
        onClick(m_ok, this, [this] { insert(); });
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        setDefaultButton(m_ok);
        setCancelButton(cancel);

        m_outcome->setWordWrap(true);
        m_outcome->setAlignment(Qt::AlignTop);
        m_outcome->setMinimumHeight(3 * fontMetrics().lineSpacing());
        // The braced list is evaluated from left to right, so the file choice is already in
        // m_choices when newFrame() goes through the buttons.
        setLayout(column({fileFrame(),
                          newFrame(),
                          {frame("FrameOutcome", "Результат", column({m_outcome})), 1},
                          row({stretch(), m_ok, cancel})}));

        connect(&m_choices, &QButtonGroup::idToggled, this, &InsertObjectDialog::refresh);
        connect(m_path, &QLineEdit::textChanged, this, &InsertObjectDialog::refresh);
        connect(m_link, &QCheckBox::toggled, this, &InsertObjectDialog::refresh);
        // This runs the first refresh() through the connection above, so it has to come after the
        // connections and the building of the frames. With the path still empty, it leaves OK
        // disabled.
        m_choices.button(kFromFile)->setChecked(true);
        m_path->setFocus();
        fixSize({520, 0});
    }

    // Empty until insert() has succeeded.
    const std::optional<StoredObject>& object() const { return m_object; }

private:
    QRadioButton* choice(int id, const QString& name, const QString& caption)
    {
        auto* option = named<QRadioButton>(name, caption);
        m_choices.addButton(option, id);
        return option;
    }

    QWidget* fileFrame()
    {
        QPushButton* browse = button("CmdBrowse", "Обзор...");
        onClick(browse, this, [this] {
            // A cancelled file dialog leaves the typed path as it was. A chosen one goes through
            // setText(), whose signal updates the OK button.
            if (const auto path = AskFileName(
                    this, {FileRequest::Open, "Выбор файла", objectFileFilters(), m_path->text()}))
                m_path->setText(*path);
            m_path->setFocus();
        });
        // The panel holds the path, the browse button and the link box but not the radio button,
        // so the choice can still be made while the panel is disabled.
        m_file = panel("FilePanel", tight(column({row({{m_path, 1}, browse}), m_link}), 6));
        const QString kinds = m_office.isAvailable() ? "Рисунок, PDF или документ" : "Рисунок или PDF";
        return frame("FrameFile", "Создать из файла",
                     column({choice(kFromFile, "FromFile", kinds), row({space(kIndent), m_file})}));
    }

    QWidget* newFrame()
    {
        QBoxLayout* options = column({choice(int(NewDocument::Formula), "NewFormula", "Формула"),
                                      choice(int(NewDocument::Drawing), "NewDrawing", "Рисунок"),
                                      choice(int(NewDocument::Text), "NewText", "Текстовый документ")});
        if (!m_office.isAvailable()) {
            // The loop covers the file choice as well, which stays enabled: pictures and PDF files
            // are offered without LibreOffice.
            for (QAbstractButton* option : m_choices.buttons())
                option->setEnabled(m_choices.id(option) == kFromFile);
            QLabel* note =
                label("NoOffice", "Чтобы создавать формулы, рисунки и текстовые документы и вставлять "
                                  "документы из файлов, установите LibreOffice.");
            note->setWordWrap(true);
            options->addWidget(note);
        }
        return frame("FrameNew", "Создать новый", options);
    }

    bool fromFile() const { return m_choices.checkedId() == kFromFile; }

    QString outcome() const
    {
        // The link box may still be checked while a new document is chosen, so this case is
        // settled first.
        if (!fromFile())
            return "Новый объект откроется в LibreOffice. Закончив работу, сохраните его там и выберите в "
                   "библиотеке «Вернуться».";
        if (m_link->isChecked())
            return "В Накопителе ТЗ сохранятся изображение и путь к файлу. Сам файл должен оставаться на своем месте.";
        return "В Накопитель ТЗ будет помещена копия файла. У документа показывается первая страница.";
    }

    void refresh()
    {
        m_file->setEnabled(fromFile());
        // A new document needs no path. For a file it is enough that the path is not empty;
        // whether it can be read shows in insert().
        m_ok->setEnabled(!fromFile() || !m_path->text().isEmpty());
        m_outcome->setText(outcome());
    }

    // accept() is reached only when the object has been made. An exception on the way skips it and
    // leaves m_object unchanged.
    void insert()
    {
        if (fromFile()) {
            const Attachment attachment = m_link->isChecked() ? Attachment::Linked : Attachment::Embedded;
            // The path is copied from the field before whileBusy() starts, so the work itself
            // reads no widget.
            m_object =
                whileBusy([&, path = m_path->text()] { return objectFromFile(path, attachment, m_office); });
        } else {
            // One button is checked from the start and the group is exclusive, so an id other than
            // kFromFile is one that newFrame() registered.
            const auto document = static_cast<NewDocument>(m_choices.checkedId());
            m_object = whileBusy([&] { return blankObject(document, m_office); });
        }
        accept();
    }

    Office m_office;
    std::optional<StoredObject> m_object;
    QButtonGroup m_choices;
    QWidget* m_file = nullptr;
    QLineEdit* m_path = named<QLineEdit>("FilePath");
    QCheckBox* m_link = named<QCheckBox>("Link", "Связь с файлом");
    QLabel* m_outcome = label("Outcome");
    QPushButton* m_ok = button("CmdOk", "ОК");
};

} // namespace

std::optional<StoredObject> askForObject(QWidget* parent, const Office& office)
{
    InsertObjectDialog dialog(parent, office);
    dialog.exec();
    // The result of exec() is not needed, since a cancelled dialog has no object. The return value
    // is a copy, as the dialog ends here.
    return dialog.object();
}

} // namespace zeb

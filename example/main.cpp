// make_example PICTURES BANK PLACE: makes the example bank with the pictures of that folder. PLACE is the
// path at which the package installs it.

#include "Subjects.h"
#include "authoring/OptionsSaving.h"
#include "base/Failure.h"
#include "generation/Composition.h"
#include "generation/TestFamily.h"
#include "store/Integrity.h"
#include "store/Properties.h"

#include <QGuiApplication>

#include <iostream>

namespace {

using namespace zeb;

void setDefaults(Bank& bank)
{
    StyleGroup answers{.fontName = "Arial", .fontSize = 18, .realSize = false};
    StyleGroup question = answers;
    question.fontSize = 20;
    question.bold = true;
    question.foreColor = QColor(28, 63, 148);
    question.alignment = TextAlignment::Centre;
    storeOptions(bank, kDefaultOptionsId, {.groups = {question, answers, answers}});

    storeDefaultGrading(bank, {.grades = {{"2", "неудовлетворительно", 0.5F},
                                          {"3", "удовлетворительно", 0.65F},
                                          {"4", "хорошо", 0.8F},
                                          {"5", "отлично", 1}}});
}

void addTest(Bank& bank, Regim regim, int itemsOfEachTopic)
{
    regim.idTest = NewRegim(bank).idTest;
    SaveRegim(bank, regim, LoadShkalaRGBT(bank));

    Composition composition = LoadTreeTest(bank, regim.idTest);
    int order = 0;
    for (CompositionRow& row : composition.rows) {
        row.count = itemsOfEachTopic;
        row.order = ++order;
    }
    SaveTreeTest(bank, composition);
}

void addTests(Bank& bank)
{
    addTest(bank, {.TestName = "Разминка", .algorithm = Algorithm::Random}, 1);
    addTest(bank,
            {.TestName = "Контрольная работа",
             .algorithm = Algorithm::Random,
             .timeMode = TimeMode::WholeTest,
             .minutes = 20,
             .verdicts = zeb::Display::Hidden,
             .rezultAlg = RezultAlg::WithDifficulty},
            2);
    addTest(bank, {.TestName = "Все задания по порядку"}, 4);
}

void makeExample(const QDir& pictures, const QString& path, const QString& place)
{
    Random random = freshRandom();
    CreateNtzDatabase(path,
                      {.name = "Математика и естествознание",
                       .author = "Учитель",
                       .area = "Повторение курса 5–9 классов",
                       .levels = {"Предмет", "Раздел", "Тема"}},
                      QDate::currentDate(), random);
    Bank bank(path);
    // A read-only bank opens only at the path that it has on record.
    updateIdentity(bank, {{"dbname", place}});
    setDefaults(bank);
    example::Author author(bank, pictures);
    example::enterSubjects(author);
    addTests(bank);

    // The check also stamps the bank with this version, so that it opens without a message.
    if (const QStringList findings = CheckNtzIntegrity(bank); !findings.isEmpty())
        throw Failure(ErrorNumber::Explained, findings.join(u'\n'));
}

} // namespace

int main(int argc, char** argv)
{
    // The pictures have captions, which need fonts but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 4) {
        std::cerr << "Usage: make_example PICTURES BANK PLACE\n";
        return 2;
    }
    try {
        makeExample(arguments[1], arguments[2], arguments[3]);
    } catch (const Failure& failure) {
        std::cerr << failure.description().toStdString() << '\n';
        return 1;
    }
    return 0;
}

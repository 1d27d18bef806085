/*
 * Lists, creates, saves, renames and deletes the tests of a bank. Names are compared through
 * sameName against a freshly read list, both when a new test is named and when one is renamed.
 * Operations that check before writing, or that write to two tables, run inside a transaction.
 */
#include "generation/TestFamily.h"

#include "base/Collation.h"
#include "base/Text.h"

#include <algorithm>

namespace zeb {
namespace {

/// The unique index compares stored bytes, so it cannot see a difference of letter case alone.
bool isTaken(const std::vector<Regim>& tests, const QString& name, TestId except = 0)
{
    // Leaving out `except` lets a test keep its own name, or change only its letter case, without
    // clashing with itself.
    return std::ranges::any_of(
        tests, [&](const Regim& test) { return test.idTest != except && sameName(test.TestName, name); });
}

QString firstFreeName(const std::vector<Regim>& tests)
{
    // The lowest free number wins: with Тест_1 and Тест_3 taken, the result is Тест_2.
    for (int n = 1;; ++n) {
        QString name = "Тест_" + QString::number(n);
        if (!isTaken(tests, name))
            return name;
    }
}

} // namespace

std::vector<Regim> readTestFamily(const Bank& bank)
{
    std::vector<Regim> tests = readRegims(bank);
    sortByName(tests, &Regim::TestName);
    return tests;
}

Regim NewRegim(Bank& bank)
{
    db::Transaction transaction(bank.database());
    const auto [scale, zachet] = defaultOfNewTest(bank);
    Regim regim{.TestName = firstFreeName(readRegims(bank)), .ShkalaLevel = scale, .meraZachet = zachet};
    Fields fields = regimFields(regim);
    fields.insert(fields.end(), {{"opt04", 100}, {"opt11", 0.25}, {"opt12", 0.5}, {"opt13", 0.75}});
    // The key exists only after the insert, and callers need it in the returned Regim to save,
    // rename or delete the test.
    regim.idTest = bank.insert("Regim", fields);
    transaction.commit();
    return regim;
}

void SaveRegim(Bank& bank, Regim regim, const Grading& grading)
{
    // The grading replaces whatever scale and pass level the Regim carried. Only this by-value
    // copy changes, so the caller's object keeps its old ones.
    regim.ShkalaLevel = grading.text();
    regim.meraZachet = grading.zachet;
    Fields fields = regimFields(regim);
    fields.push_back({"meraDif", regim.IMT ? -1.0 : 0.0});
    bank.update("Regim", fields, "idTest = ?", {regim.idTest});
}

bool RenameRegim(Bank& bank, TestId id, const QString& name)
{
    db::Transaction transaction(bank.database());
    // Returning here leaves the transaction uncommitted, and nothing has been written yet.
    if (isTaken(readRegims(bank), name, id))
        return false;
    bank.update("Regim", {{"TestName", name}}, "idTest = ?", {id});
    transaction.commit();
    return true;
}

void DeleteRegim(Bank& bank, TestId id)
{
    db::Transaction transaction(bank.database());
    // The composition rows refer to the test by idTest, so they go with it; the transaction
    // prevents one being deleted without the other.
    bank.database().execute("DELETE FROM TreeTest WHERE idTest = ?", id);
    bank.database().execute("DELETE FROM Regim WHERE idTest = ?", id);
    transaction.commit();
}

} // namespace zeb

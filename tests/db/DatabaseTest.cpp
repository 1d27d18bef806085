/*
 * Checks the database layer on a fresh bank per test: nested transactions, the mapping of failures
 * to ErrorNumber, and how values and foreign schema objects are treated. Failures are provoked
 * with real statements and files and caught by failureOf.
 */
#include "db/Database.h"

#include "support/TestBank.h"
#include "support/Testing.h"

namespace zeb::test {
namespace {

TEST(Database, InnerTransactionCountsOnlyWithTheOuterOne)
{
    TestBank file;
    const auto add = [&](const QString& name, bool commit) {
        db::Transaction inner(file.database());
        file.addNode({}, name);
        if (commit)
            inner.commit();
    };
    {
        // Destroyed without a commit at the end of the block, which also undoes the inner
        // transaction that did commit.
        const db::Transaction abandoned(file.database());
        add("пропадёт", true);
    }
    db::Transaction outer(file.database());
    add("останется", true);
    add("отменён", false);
    outer.commit();
    EXPECT_EQ(file.rows("SELECT name FROM Level1"), QStringList{"останется"});
}

TEST(Database, ErrorsHaveOurNumbers)
{
    TestBank file;
    const auto outcome = [&](const char* sql) { return failureOf([&] { file.database().execute(sql); }); };
    EXPECT_EQ(outcome("INSERT INTO voc01 VALUES (1, 'x')"), ErrorNumber::Duplicate);
    EXPECT_EQ(outcome("INSERT INTO Level1 (name) VALUES ('')"), ErrorNumber::ValueRefused);
    // SQLite may read an unknown name in double quotes as a string; here it has to be an error.
    EXPECT_EQ(outcome("SELECT \"lost\" FROM Level1"), ErrorNumber::BadQuery);
    // The bank is still open in file, so an exclusive lock cannot be had.
    EXPECT_EQ(failureOf([&] { db::Database(file.path(), FileLock::Kind::Exclusive); }),
              ErrorNumber::FileInUse);
    EXPECT_EQ(failureOf([&] { db::Database(file.beside("missing.zeb")); }), ErrorNumber::CannotOpen);
}

TEST(Database, TriggersAndViewsOfAFileNeverRun)
{
    TestBank file;
    file.database().execute("CREATE TRIGGER trap AFTER INSERT ON Level1 BEGIN DELETE FROM voc01; END");
    file.database().execute("CREATE VIEW disguise AS SELECT 1");
    file.addNode({}, "Механика");
    // Had the trigger run, the insert above would have emptied this table of its 12 rows.
    EXPECT_EQ(file.number("SELECT count(*) FROM voc01"), 12);
    EXPECT_EQ(failureOf([&] { file.number("SELECT * FROM disguise"); }), ErrorNumber::BadQuery);
}

TEST(Database, EmptyTextIsNotNullAndASingleComparesAsOne)
{
    TestBank file;
    // A null QString must be stored as '' and not as NULL. 0.8F differs from the double 0.8, so
    // the stored value and the bound one must be widened alike to match.
    file.addItem({.fields = {{"nameTZ", QString()}, {"mera2", 0.8F}}});
    EXPECT_EQ(
        file.database().queryInteger("SELECT count(*) FROM TestZad WHERE nameTZ = '' AND mera2 = ?", 0.8F),
        1);
}

} // namespace
} // namespace zeb::test

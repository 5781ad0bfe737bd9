/*
 * Exercises record saving, finding, deep loading, bulk saving and error reporting against real
 * database files. The record types describe their own tables, and openWards() registers these with
 * a new layer before a test builds any record. Operations are mostly asynchronous: a call queues
 * statements, drain() runs the shared loop until none is left, and only then are records and
 * captured results inspected. Handlers capture test locals by reference, so a test has to drain
 * before those locals go out of scope. Two tests repeat their steps in synchronous mode, where
 * outcomes are known on return.
 */
#include "trelix/sqlite/SQLiteModel.h"

#include "trelix/sqlite/SQLite.h"
#include "trelix/sqlite/SQLiteError.h"
#include "trelix/sqlite/SQLiteFixture.h"
#include "trelix/sqlite/SQLiteModelTypeInfos.h"
#include "trelix/sqlite/SQLiteTypeBuilder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace trelix;

namespace {

// A bed of a ward: refers to its ward through alaId.
struct Leito : SQLiteModel {
    // describe() is static, so it can be called here before the members of this object exist.
    Leito() : SQLiteModel(describe()) {}
    Leito(std::string l) : SQLiteModel(describe()), label(std::move(l)) {}
    std::int32_t id = 0;
    std::int32_t alaId = 0;
    std::string label;

    // The foreign key ties alaId to the id of Ala. Saving a ward relies on it to put the ward's
    // new key into its beds.
    static const SQLiteTypeDescription& describe() {
        static const SQLiteTypeDescription& d =
            SQLiteTypeBuilder<Leito>("modeltest::Leito")
                .annotate(
                    {"ForeignKey", {{"parentTable", "Ala"}, {"parentKeys", "id"}, {"childKeys", "alaId"}}})
                .field("id", &Leito::id, {{"primarykey"}})
                .field("alaId", &Leito::alaId)
                .field("label", &Leito::label)
                .build();
        return d;
    }
};

// A ward with its beds as a typed list and, through the same key, its first bed alone.
struct Ala : SQLiteModel {
    Ala() : SQLiteModel(describe()) {}
    std::int32_t id = 0;
    std::string name;
    std::vector<std::shared_ptr<Leito>> leitos;
    // Stays null unless a deep load fills it; the helper that builds wards adds beds to the list
    // only.
    std::shared_ptr<Leito> primeiro;

    // Both relations read the same child table through alaId, one as a list and one as a single
    // record. They use different annotation spellings, and "leito" in lower case must still find
    // the table Leito.
    static const SQLiteTypeDescription& describe() {
        static const SQLiteTypeDescription& d =
            SQLiteTypeBuilder<Ala>("modeltest::Ala")
                .field("id", &Ala::id, {{"primarykey"}})
                .field("name", &Ala::name)
                .related("leitos", &Ala::leitos, "modeltest::Leito",
                         {{"relatedtable", {{"fk", "alaId"}, {"table", "Leito"}}}})
                .related("primeiro", &Ala::primeiro, "modeltest::Leito",
                         {{"RelatedTable", {{"foreignKey", "alaId"}, {"model", "leito"}}}})
                .build();
        return d;
    }
};

// A holder whose child table declares no foreign key: its children cannot be given a parent key.
struct Avulso : SQLiteModel {
    Avulso() : SQLiteModel(describe()) {}
    std::int32_t id = 0;
    std::vector<std::shared_ptr<Leito>> soltos;

    // The relation names avulsoId, but Leito has no such field and its foreign key names Ala as
    // the parent. No parent key can therefore be worked out for these children.
    static const SQLiteTypeDescription& describe() {
        static const SQLiteTypeDescription& d =
            SQLiteTypeBuilder<Avulso>("modeltest::Avulso")
                .field("id", &Avulso::id, {{"primarykey"}})
                .related("soltos", &Avulso::soltos, "modeltest::Leito",
                         {{"relatedtable", {{"fk", "avulsoId"}, {"table", "Leito"}}}})
                .build();
        return d;
    }
};

// Its description is valid but is never passed to initTable, which makes the base constructor
// throw.
struct NeverRegistered : SQLiteModel {
    NeverRegistered() : SQLiteModel(describe()) {}
    std::int32_t id = 0;
    static const SQLiteTypeDescription& describe() {
        static const SQLiteTypeDescription& d =
            SQLiteTypeBuilder<NeverRegistered>("modeltest::NeverRegistered")
                .field("id", &NeverRegistered::id)
                .build();
        return d;
    }
};

// Each call gives a path in a new directory, so each openWards() gets a separate layer and empty
// tables.
std::string tempDatabasePath() {
    return test::tempDatabasePath("pelmora-model", "model.sqlite");
}

class SQLiteModelTest : public test::SQLiteFixture {
protected:
    // A fresh file with the ward and bed tables, all setup statements done.
    SQLite& openWards(bool sync = false) {
        // The layer is not listed in `opened`, so the fixture's TearDown does not wait for it; the
        // tests drain it themselves.
        SQLite& db = SQLite::getInstance(tempDatabasePath());
        waitForSetup(db);
        if (sync) {
            // The mode is switched only after the asynchronous setup has finished, and the loop
            // then runs until the layer is open, because the tables are created right after this.
            db.setSync(true);
            EXPECT_TRUE(loop.runPostedUntil([&] { return db.isOpen(); }));
        }
        EXPECT_TRUE(db.initTable(Ala::describe()));
        EXPECT_TRUE(db.initTable(Leito::describe()));
        EXPECT_TRUE(db.initTable(Avulso::describe()));
        // In asynchronous mode the statements issued by initTable may still be pending here.
        drain(db);
        return db;
    }

    // Gives the rows in both modes. A synchronous layer returns them directly; otherwise they
    // arrive through successHandler, so `rows` is filled only once drain() has finished.
    Value query(SQLite& db, const std::string& sql) {
        if (db.sync())
            return db.runQuery(sql);
        Value rows;
        db.successHandler = [&rows](const Value& r) { rows = r; };
        db.runQuery(sql);
        drain(db);
        return rows;
    }

    // Only the ward is given the layer. The beds have neither a layer nor a parent key (alaId is
    // 0) until the ward's save reaches them.
    std::shared_ptr<Ala> wardWithBeds(SQLite& db, const std::string& name, std::vector<std::string> labels) {
        auto ala = std::make_shared<Ala>();
        ala->setSQLite(&db);
        ala->name = name;
        for (auto& l : labels)
            ala->leitos.push_back(std::make_shared<Leito>(l));
        return ala;
    }
};

} // namespace

TEST_F(SQLiteModelTest, SavingWritesTheAssignedKeyBackAndSavesRelatedRecords) {
    for (bool sync : {false, true}) {
        SCOPED_TRACE(sync ? "synchronous" : "asynchronous");
        SQLite& db = openWards(sync);
        auto first = wardWithBeds(db, "Ala Norte", {"N1", "N2"});
        auto second = wardWithBeds(db, "Ala Sul", {"S1"});
        int issued = 0;
        first->save([&](const SQLiteModel::Result& r) {
            EXPECT_EQ(r.kind, SQLiteModel::Result::Kind::Record);
            EXPECT_EQ(r.record, first.get());
            ++issued;
        });
        // Started without draining the first save, so in asynchronous mode two saves are under way
        // together. The checks below show that each ward, and each ward's beds, received the right
        // key.
        second->save();
        drain(db);
        // The handler reports the ward once; saving its two beds does not call it again.
        EXPECT_EQ(issued, 1);
        EXPECT_FALSE(db.inTransaction());

        ASSERT_GT(first->id, 0);
        ASSERT_GT(second->id, 0);
        EXPECT_NE(first->id, second->id);
        for (const auto& bed : first->leitos) {
            EXPECT_EQ(bed->alaId, first->id);
            EXPECT_GT(bed->id, 0);
        }
        EXPECT_NE(first->leitos[0]->id, first->leitos[1]->id);
        EXPECT_EQ(second->leitos[0]->alaId, second->id);

        const Value rows = query(db, "SELECT label FROM Leito WHERE alaId = " + std::to_string(first->id) +
                                         " ORDER BY label");
        ASSERT_EQ(rows.list().size(), 2u);
        EXPECT_EQ(rows.at(0)["label"], Value("N1"));
        EXPECT_EQ(rows.at(1)["label"], Value("N2"));

        // Saving again with the key set replaces the row instead of adding one.
        first->name = "Ala Norte B";
        // Without beds in the list, the second save concerns the ward's own row alone.
        first->leitos.clear();
        first->save();
        drain(db);
        // Still 2, for "Ala Norte B" and "Ala Sul"; an insert instead of a replacement would give
        // 3.
        EXPECT_EQ(query(db, "SELECT count(*) AS c FROM Ala").at(0)["c"], Value(2));
        EXPECT_EQ(query(db, "SELECT name FROM Ala WHERE id = " + std::to_string(first->id)).at(0)["name"],
                  Value("Ala Norte B"));
    }
}

TEST_F(SQLiteModelTest, FindingThroughTheLayer) {
    SQLite& db = openWards();
    auto probe = std::make_shared<Ala>();
    probe->setSQLite(&db);
    // First and last mean the lowest and highest primary key, picked by a subquery on the record's
    // own table.
    EXPECT_EQ(probe->findFirstClause(), "id=(SELECT min(id) FROM Ala)");
    EXPECT_EQ(probe->findLastClause(), "id=(SELECT max(id) FROM Ala)");

    // An empty table hands none and clears the handler.
    int calls = 0;
    SQLiteModel::Result got;
    // Preset to another kind, so that None below can only have come from the handler.
    got.kind = SQLiteModel::Result::Kind::Record;
    probe->findFirst([&](const SQLiteModel::Result& r) {
        got = r;
        ++calls;
    });
    drain(db);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got.kind, SQLiteModel::Result::Kind::None);

    auto north = wardWithBeds(db, "Norte", {"N1", "N2"});
    auto south = wardWithBeds(db, "Sul", {"S1"});
    north->save();
    // Draining between the saves fixes the order of the keys: north gets the lower id, which makes
    // "Sul" the last record for findLast().
    drain(db);
    south->save();
    drain(db);

    // Several rows: a typed list of new records, or the plain rows.
    auto all = std::make_shared<Ala>();
    all->setSQLite(&db);
    all->findAll([&](const SQLiteModel::Result& r) { got = r; });
    drain(db);
    ASSERT_EQ(got.kind, SQLiteModel::Result::Kind::Records);
    ASSERT_EQ(got.records.size(), 2u);
    // The typed list holds base class pointers, so the cast also proves that the new records
    // really are Ala objects.
    EXPECT_EQ(std::dynamic_pointer_cast<Ala>(got.records[1])->name, "Sul");
    all->collectionClass = SQLiteModel::Collection::PlainList;
    all->findAll([&](const SQLiteModel::Result& r) { got = r; });
    drain(db);
    EXPECT_TRUE(got.records.empty());
    EXPECT_EQ(got.rows.at(0)["name"], Value("Norte"));

    // One row with deep loading: the record itself, its holders filled from the bed table.
    auto last = std::make_shared<Ala>();
    last->setSQLite(&db);
    last->autoDeepLoad = true;
    last->findLast([&](const SQLiteModel::Result& r) { got = r; });
    drain(db);
    ASSERT_EQ(got.kind, SQLiteModel::Result::Kind::Record);
    // A single-row find fills the record it was called on and hands back that same object, unlike
    // findAll(), which creates new ones.
    EXPECT_EQ(got.record, last.get());
    EXPECT_EQ(last->id, south->id);
    EXPECT_EQ(last->name, "Sul");
    ASSERT_EQ(last->leitos.size(), 1u);
    EXPECT_EQ(last->leitos[0]->label, "S1");

    auto byName = std::make_shared<Ala>();
    byName->setSQLite(&db);
    byName->autoDeepLoad = true;
    byName->find("name = 'Norte'", [&](const SQLiteModel::Result& r) { got = r; });
    drain(db);
    EXPECT_EQ(byName->id, north->id);
    ASSERT_EQ(byName->leitos.size(), 2u);
    ASSERT_NE(byName->primeiro, nullptr);
    // Two beds match, but the single holder takes just the first, the same row that starts the
    // list.
    EXPECT_EQ(byName->primeiro->label, byName->leitos[0]->label);

    // Several rows with deep loading: every record has its beds before the rows are handed out.
    auto deep = std::make_shared<Ala>();
    deep->setSQLite(&db);
    deep->autoDeepLoad = true;
    calls = 0;
    deep->findAll([&](const SQLiteModel::Result& r) {
        got = r;
        ++calls;
    });
    drain(db);
    // Deep loading needs further statements for the beds, yet the caller must hear only once,
    // after the lists of 2 and 1 beds are complete.
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(got.records.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<Ala>(got.records[0])->leitos.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<Ala>(got.records[1])->leitos.size(), 1u);
}

// Takes two failures through both modes: a find on a column that does not exist, and a save after
// the table has been dropped.
TEST_F(SQLiteModelTest, FailuresReachTheErrorHandler) {
    for (bool sync : {false, true}) {
        SCOPED_TRACE(sync ? "synchronous" : "asynchronous");
        SQLite& db = openWards(sync);
        auto ala = wardWithBeds(db, "Oeste", {});
        int succeeded = 0;
        std::vector<SQLiteLog> failures;
        auto onSuccess = [&](const SQLiteModel::Result&) { ++succeeded; };
        auto onError = [&](const SQLiteLog& log) { failures.push_back(log); };

        ala->find("no_such_column = 1", onSuccess, onError);
        drain(db);
        EXPECT_EQ(succeeded, 0);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_TRUE(failures[0].sqlError.has_value());
        // value_or keeps a log without a query an ordinary test failure instead of an exception
        // from an empty optional.
        EXPECT_NE(failures[0].query.value_or("").find("no_such_column"), std::string::npos);

        // A save into a missing table: reported as issued only while its outcome is still unknown.
        query(db, "DROP TABLE Ala");
        failures.clear();
        ala->save(onSuccess, onError);
        drain(db);
        // onError refers to `failures`, which ends with this pass of the loop, so the layer's
        // handler is cleared before that.
        db.errorHandler = nullptr;
        // An asynchronous save calls onSuccess when it is issued and onError later, giving 1. A
        // synchronous save already knows that it failed, so the count stays 0.
        EXPECT_EQ(succeeded, sync ? 0 : 1);
        EXPECT_GE(failures.size(), 1u);
        // A failed save must not write a key back; 0 still marks the record as unsaved.
        EXPECT_EQ(ala->id, 0);
    }
}

TEST_F(SQLiteModelTest, ChildrenWithoutAParentKeyAreNotSaved) {
    SQLite& db = openWards();
    auto holder = std::make_shared<Avulso>();
    holder->setSQLite(&db);
    holder->soltos = {std::make_shared<Leito>("X"), std::make_shared<Leito>("Y")};
    // Drops the messages collected during setup, so that only those of this save are counted.
    traced.clear();
    holder->save();
    drain(db);
    // The parent itself is still saved and gets its key, even though its children are skipped.
    EXPECT_GT(holder->id, 0);
    EXPECT_EQ(query(db, "SELECT count(*) AS c FROM Leito").at(0)["c"], Value(0));
    int warnings = 0;
    for (const auto& line : traced) {
        if (line == "WARNING! ParentKey null not found for column:soltos in table Avulso")
            ++warnings;
        if (line == "Check if the model extends SQLiteModel or if metadata is right spelled.")
            ++warnings;
    }
    // Two lines for each of the two children make 4.
    EXPECT_EQ(warnings, 4);
}

TEST_F(SQLiteModelTest, ErrorTexts) {
    try {
        // The constructor is what throws, so FAIL() is reached only if an unregistered type was
        // accepted.
        NeverRegistered record;
        FAIL() << "constructed";
    } catch (const SQLiteError& e) {
        EXPECT_STREQ(e.what(),
                     "Table for model modeltest::NeverRegistered not found!Make sure that the table "
                     "was initialized with mySQLiteInstance.initTable(MyModelClass).");
    }

    // With two layers open there is no unique one to fall back on.
    openWards();
    openWards();
    ASSERT_EQ(SQLite::getUniqueSQLite(), nullptr);
    // Built without setSQLite, and the two open layers leave no unique one, so each operation
    // below has to refuse. The type itself is registered, so construction succeeds.
    auto ala = std::make_shared<Ala>();
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { ala->find("id = 1"); }, "Please define a SQLite instance before you load the model."},
        {[&] { ala->findAll(); }, "Please define a SQLite instance before you load the model."},
        {[&] { ala->save(); }, "Please define a SQLite instance before you save the model."},
        {[&] { SQLiteModel::saveBulk({ala}); },
         "Please define a SQLite instance before saving a collection."},
    };
    // Refusals are thrown straight from the call, not sent to an error handler, so no draining is
    // needed.
    for (const auto& [operation, text] : cases) {
        try {
            operation();
            ADD_FAILURE() << "no error for: " << text;
        } catch (const SQLiteError& e) {
            EXPECT_STREQ(e.what(), text);
        }
    }
}

TEST_F(SQLiteModelTest, SaveBulkRunsInOneTransactionAndReportsOnTheLast) {
    SQLite& db = openWards();
    std::vector<std::shared_ptr<SQLiteModel>> wards;
    for (const char* name : {"A", "B", "C"}) {
        auto ala = std::make_shared<Ala>();
        ala->name = name;
        wards.push_back(ala);
    }
    // Only the first record gets a layer; the bulk save must use it for the other two as well.
    wards[0]->setSQLite(&db);
    std::vector<SQLiteModel*> reported;
    SQLiteModel::saveBulk(wards, [&](const SQLiteModel::Result& r) { reported.push_back(r.record); });
    drain(db);
    // Three wards are saved but one report arrives, and it names the last record in the list,
    // wards[2].
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], wards[2].get());
    EXPECT_EQ(query(db, "SELECT count(*) AS c FROM Ala").at(0)["c"], Value(3));
    // The shared transaction must be closed once the statements have run.
    EXPECT_FALSE(db.inTransaction());
}

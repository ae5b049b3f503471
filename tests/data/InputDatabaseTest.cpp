/*
 * Tests InputDatabase, the SQLite wrapper through which the program reads and writes its input. It
 * covers field lookup in a RecordSet, rows handed over one at a time by a RowSource, decoding of
 * stored text, bound parameters, nested TransactionGuard savepoints, WriteInTransaction,
 * MappedReadScope, the fixed map of delete queries, refused opens and the failure reasons kept for
 * messages. The fixture opens a fresh TempDatabase for each test and works mostly on its Groups
 * table.
 */
#include "data/InputDatabase.h"
#include "data/RowSource.h"
#include "data/SqliteLibraryCheck.h"
#include "support/RefusedWrites.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {

class InputDatabaseTest : public ::testing::Test
{
protected:
    TempDatabase temp;
    InputDatabase db;
    // An open that fails stops the test here, before any helper uses the connection.
    void SetUp() override { ASSERT_TRUE(db.open(temp.path())); }
    // Counts the rows of Groups by reading all of them into a RecordSet.
    int groups() { return db.selectOrThrow(QStringLiteral("SELECT * FROM Groups")).rowCount(); }
    void addGroup(const QString& id)
    {
        ASSERT_TRUE(db.insert(QStringLiteral("Groups"), {QStringLiteral("Group_ID")}, {id}));
    }
};

TEST_F(InputDatabaseTest, ReadsRowsByFieldNameInAnyCaseAndByPosition)
{
    addGroup(QStringLiteral("LATHES"));
    RecordSet rs = db.selectOrThrow(QStringLiteral("SELECT * FROM groups"));
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0, QStringLiteral("group_id")).toString(), QStringLiteral("LATHES"));
    // In this table's layout position 1 holds Group_ID.
    EXPECT_EQ(rs.value(0, 1).toString(), QStringLiteral("LATHES"));
    // Group_Description was never written for this row, so it reads as Null.
    EXPECT_TRUE(rs.isNull(0, QStringLiteral("Group_Description")));
    EXPECT_TRUE(rs.hasField(QStringLiteral("group_id")));
    // Only whole field names match; a prefix of one is no field.
    EXPECT_FALSE(rs.hasField(QStringLiteral("group")));
    // An unknown name or an out-of-range position throws DataReadError instead of giving an empty
    // value.
    EXPECT_THROW(rs.value(0, QStringLiteral("Missing")), DataReadError);
    EXPECT_THROW(rs.value(0, 7), DataReadError);
}

// The rows a query hands over one at a time are the rows select() reads into memory.
TEST_F(InputDatabaseTest, RowsReadOneAtATimeMatchTheRowsReadAtOnce)
{
    addGroup(QStringLiteral("LATHES"));
    addGroup(QStringLiteral("MILLS"));
    // An integer ID and an empty description check that type and empty text survive both ways of
    // reading.
    ASSERT_TRUE(db.insert(QStringLiteral("Groups"),
                          {QStringLiteral("Group_ID"), QStringLiteral("Group_Description")},
                          {7, QStringLiteral("")}));
    // ORDER BY rowid makes both reads walk the rows in the same order.
    const QString sql = QStringLiteral("SELECT * FROM Groups ORDER BY rowid");
    const RecordSet all = db.selectOrThrow(sql);
    std::unique_ptr<RowSource> rows = db.selectRows(sql);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->fieldNames(), all.fieldNames());
    EXPECT_EQ(rows->fieldIndex(QStringLiteral("group_id")), all.fieldIndex(QStringLiteral("Group_ID")));
    EXPECT_EQ(rows->fieldIndex(QStringLiteral("group")), -1);
    // value() before the first next() throws, because no row is current yet.
    EXPECT_THROW(rows->value(0), DataReadError); // before the first row

    // RecordSetRows walks an in-memory RecordSet through the same next()/value() calls as a live
    // query.
    RecordSetRows copies(all);
    for (int r = 0; r < all.rowCount(); ++r) {
        ASSERT_TRUE(rows->next()) << r;
        ASSERT_TRUE(copies.next()) << r;
        for (int f = 0; f < all.fieldCount(); ++f) {
            const QVariant v = rows->value(f);
            EXPECT_EQ(v, all.value(r, f)) << r << "/" << f;
            // Type and null-ness are checked apart from equality, so a number turned text or a
            // Null turned empty fails on its own line.
            EXPECT_EQ(v.typeId(), all.value(r, f).typeId()) << r << "/" << f;
            EXPECT_EQ(v.isNull(), all.value(r, f).isNull()) << r << "/" << f;
            EXPECT_EQ(copies.value(f), all.value(r, f)) << r << "/" << f;
        }
        // Positions just past the last field and below zero throw on every row.
        EXPECT_THROW(rows->value(all.fieldCount()), DataReadError);
        EXPECT_THROW(rows->value(-1), DataReadError);
    }
    EXPECT_TRUE(all.value(0, QStringLiteral("Group_Description")).isNull());
    EXPECT_FALSE(rows->next());
    EXPECT_FALSE(copies.next());
    // A second next() after the end stays false.
    EXPECT_FALSE(copies.next());
    EXPECT_THROW(copies.value(0), DataReadError);

    // A query that fails gives nullptr, not a throw.
    EXPECT_EQ(db.selectRows(QStringLiteral("SELECT * FROM NoSuchTable")), nullptr);
    // The RowSource is let go before the close, and a closed database also answers nullptr.
    rows.reset();
    db.close();
    EXPECT_EQ(db.selectRows(sql), nullptr);
}

// A text reads from its stored bytes: as UTF-8 where they are UTF-8, else as Windows-1252,
// the code page of the tools such texts come from. Bytes stored as bytes stay bytes.
TEST_F(InputDatabaseTest, ATextReadsAsUtf8OrElseAsWindows1252)
{
    const struct
    {
        const char* hex;
        QString text;
    } cases[] = {
        {"", QStringLiteral("")},
        {"4C415448455320", QStringLiteral("LATHES ")},
        {"4DC3BC6C6C6572", QStringLiteral("M\u00FCller")},                // UTF-8
        {"4DFC6C6C6572", QStringLiteral("M\u00FCller")},                  // a legacy letter
        {"574F9631303034", QStringLiteral("WO\u20131004")},               // a lone en dash
        {"80", QStringLiteral("\u20AC")},                                 // the euro sign
        {"B0", QStringLiteral("\u00B0")},                                 // a lone degree sign
        {"818D8F909D", QStringLiteral("\u0081\u008D\u008F\u0090\u009D")}, // undefined
        {"E996", QStringLiteral("\u00E9\u2013")},         // a letter before a byte that may follow
        {"C3A9E9", QStringLiteral("\u00C3\u00A9\u00E9")}, // UTF-8 beside a legacy letter
        {"C0AF", QStringLiteral("\u00C0\u00AF")},         // an overlong form is no UTF-8
        {"EDA080", QStringLiteral("\u00ED\u00A0\u20AC")}, // nor a surrogate
        {"EFBBBF41", QStringLiteral("\uFEFFA")},          // a byte order mark stays
        {"F09F9880", QString::fromUtf8("\xF0\x9F\x98\x80")},
    };
    // Each case stores the same bytes twice: as text in Group_ID through CAST, and as a blob in
    // Group_Description.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        db.exec(QStringLiteral("DELETE FROM Groups"));
        ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO Groups (Group_ID, Group_Description) "
                                           "VALUES (CAST(x'%1' AS TEXT), x'%1')")
                                .arg(QLatin1String(c.hex))));
        const RecordSet rs =
            db.selectOrThrow(QStringLiteral("SELECT Group_ID, Group_Description FROM Groups"));
        ASSERT_EQ(rs.rowCount(), 1);
        // The text column always reads as a QString, whatever its bytes.
        ASSERT_EQ(rs.value(0, 0).typeId(), QMetaType::QString);
        EXPECT_EQ(rs.value(0, 0).toString().toStdU16String(), c.text.toStdU16String());
        // Even the empty case gives an empty QString, never a null one.
        EXPECT_FALSE(rs.value(0, 0).toString().isNull());
        ASSERT_EQ(rs.value(0, 1).typeId(), QMetaType::QByteArray);
        // A blob reads back as exactly the bytes stored.
        EXPECT_EQ(rs.value(0, 1).toByteArray(), QByteArray::fromHex(c.hex));
    }
    const RecordSet kinds = db.selectOrThrow(QStringLiteral("SELECT 7, 7.5, NULL"));
    // Integers read as LongLong, reals as Double, and NULL as an invalid QVariant.
    EXPECT_EQ(kinds.value(0, 0).typeId(), QMetaType::LongLong);
    EXPECT_EQ(kinds.value(0, 1).typeId(), QMetaType::Double);
    EXPECT_FALSE(kinds.value(0, 2).isValid());
}

// A database another program made with its texts in UTF-16 reads each text as its stored
// code units, a lone surrogate included, and a text read and written back is stored as
// the same bytes: the database's own encoding, never another's.
TEST(InputDatabaseInUtf16, ATextReadsAsStoredAndIsWrittenBackAsTheSameBytes)
{
    const QString texts[] = {QStringLiteral(""),
                             QStringLiteral("LATHES"),
                             QStringLiteral("M\u00FCller"),
                             QStringLiteral("WO\u20131004"),
                             QString::fromUtf8("\xF0\x9F\x98\x80"),
                             QString(QChar(0xD800)) + u'x'};
    for (const char* encoding : {"UTF-16le", "UTF-16be"}) {
        SCOPED_TRACE(encoding);
        // The third argument names the text encoding the temporary database is created with.
        TempDatabase temp(QStringLiteral("input.db"), true, QString::fromLatin1(encoding));
        for (const QString& text : texts)
            temp.insert(QStringLiteral("Groups"), {QStringLiteral("Group_ID")}, {text});
        InputDatabase db;
        ASSERT_TRUE(db.open(temp.path()));
        // The encoding InputDatabase reports is the one the file was made with.
        EXPECT_EQ(db.textEncoding(), textEncodingNamed(QString::fromLatin1(encoding)));
        const RecordSet rs = db.selectOrThrow(QStringLiteral("SELECT Group_ID, hex(Group_ID) FROM Groups"));
        ASSERT_EQ(rs.rowCount(), int(std::size(texts)));
        for (int r = 0; r < rs.rowCount(); ++r) {
            const QString read = rs.value(r, 0).toString();
            EXPECT_EQ(read.toStdU16String(), texts[r].toStdU16String());
            EXPECT_FALSE(read.isNull());
            // hex() in SQLite gives upper-case digits, so the bytes computed for the read text are
            // upper-cased before they are compared with the stored bytes.
            EXPECT_EQ(storedBytesOf(read, db.textEncoding()).toHex().toUpper(), rs.value(r, 1).toByteArray());
            // Each read text is written back as a copy, with its row number in Bottleneck marking
            // it as a copy; originals keep Bottleneck Null.
            ASSERT_TRUE(db.insert(QStringLiteral("Groups"),
                                  {QStringLiteral("Group_ID"), QStringLiteral("Bottleneck")}, {read, r}));
        }
        // The join pairs each original with any copy whose stored bytes are the same; with six
        // distinct texts the count is six only if every copy was stored as its original's bytes.
        const RecordSet copies = db.selectOrThrow(
            QStringLiteral("SELECT count(*) FROM Groups g JOIN Groups c ON c.Bottleneck IS NOT NULL AND "
                           "hex(c.Group_ID) = hex(g.Group_ID) AND g.Bottleneck IS NULL"));
        EXPECT_EQ(copies.value(0, 0).toInt(), int(std::size(texts))) << "each copy is the stored bytes";
    }
}

// The driver and the program read through one SQLite library; two that differ are named.
TEST(SqliteLibrary, TheDriversAndTheLinkedAreOneOrBothAreNamed)
{
    const SqliteLibrary linked = linkedSqliteLibrary();
    // A library compared with itself gives no mismatch text.
    EXPECT_TRUE(sqliteLibraryMismatch(linked, linked).isEmpty());
    const SqliteLibrary other{
        QStringLiteral("3.45.1"),
        QStringLiteral(
            "2024-01-30 16:01:20 e876e51a0ed5c5b3126f52e532044363a014bc594cfefa87ffb5b82257ccalt1")};
    // The first driver differs in version and source id, the second only in source id, so a build
    // of the same version is still named when it differs.
    for (const SqliteLibrary& driver : {other, SqliteLibrary{linked.version, other.sourceId}}) {
        const QString mismatch = sqliteLibraryMismatch(driver, linked);
        EXPECT_EQ(
            mismatch.toStdString(),
            (QStringLiteral(
                 "Qt's SQLite driver runs SQLite %1 (%2), but Corvane reads the database through SQLite "
                 "%3 (%4); Corvane must be built against the SQLite library that Qt's SQLite driver uses")
                 .arg(driver.version, driver.sourceId, linked.version, linked.sourceId))
                .toStdString());
    }
    // Here the driver runs the library the program links: a database opens.
    TempDatabase temp;
    InputDatabase db;
    // The failure reason is streamed so that a refused open shows why.
    EXPECT_TRUE(db.open(temp.path())) << db.failureReason().toStdString();
}

// Rows still being read end when the database closes, which then closes for good.
TEST_F(InputDatabaseTest, ClosingTheDatabaseEndsTheRowsBeingRead)
{
    addGroup(QStringLiteral("LATHES"));
    addGroup(QStringLiteral("MILLS"));
    std::unique_ptr<RowSource> rows = db.selectRows(QStringLiteral("SELECT Group_ID FROM Groups"));
    // One row is read before the close, so the query is still in progress when the connection
    // goes.
    ASSERT_TRUE(rows && rows->next());
    db.close();
    // After the close the rows end and value() throws, instead of reading from a closed
    // connection.
    EXPECT_FALSE(rows->next());
    EXPECT_THROW(rows->value(0), DataReadError);
    rows.reset();
    // Reopening finds both rows, so the close lost nothing that was written.
    ASSERT_TRUE(db.open(temp.path()));
    EXPECT_EQ(groups(), 2);
}

TEST_F(InputDatabaseTest, BoundValuesAreNeverSqlText)
{
    const QString hostile = QStringLiteral("x'); DROP TABLE Groups; --");
    // The text would end the statement and drop the table if it were pasted into the SQL; bound,
    // it is stored and found as a plain value.
    addGroup(hostile);
    RecordSet rs = db.selectOrThrow(QStringLiteral("SELECT * FROM Groups WHERE Group_ID = ?"), {hostile});
    EXPECT_EQ(rs.rowCount(), 1);
    EXPECT_TRUE(db.tables().contains(QStringLiteral("Groups")));
}

TEST_F(InputDatabaseTest, GuardRollsBackUnlessCommittedAndNestsAsSavepoints)
{
    {
        // The outer guard begins the transaction, and the guards inside it nest as savepoints.
        TransactionGuard outer(db);
        ASSERT_TRUE(outer.started());
        addGroup(QStringLiteral("A"));
        {
            TransactionGuard inner(db);
            ASSERT_TRUE(inner.started());
            addGroup(QStringLiteral("B"));
        } // inner rolled back
        {
            TransactionGuard inner(db);
            addGroup(QStringLiteral("C"));
            EXPECT_TRUE(inner.commit());
        }
        // A and C are left: the committed savepoint keeps C inside the outer transaction.
        EXPECT_EQ(groups(), 2);
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_EQ(groups(), 2);
    {
        TransactionGuard t(db);
        addGroup(QStringLiteral("D"));
    }
    EXPECT_EQ(groups(), 2);
    // Every guard has ended, so no transaction is left open.
    EXPECT_EQ(db.transactionDepth(), 0);
}

TEST_F(InputDatabaseTest, WriteInTransactionKeepsOnlyAWriteThatWentThrough)
{
    // Builds a write that adds a group and reports whether it was handed this very database.
    const auto add = [this](const QString& id) {
        return [this, id](InputDatabase& d) {
            addGroup(id);
            return &d == &db;
        };
    };
    EXPECT_TRUE(WriteInTransaction(&db, add(QStringLiteral("A"))));
    // A write that returns false is rolled back, so B is not kept.
    EXPECT_FALSE(
        WriteInTransaction(&db, [&](InputDatabase& d) { return add(QStringLiteral("B"))(d) && false; }));
    // A throw rolls back C and then reaches the caller.
    EXPECT_THROW(WriteInTransaction(&db,
                                    [&](InputDatabase& d) -> bool {
                                        add(QStringLiteral("C"))(d);
                                        throw DataReadError("no such field");
                                    }),
                 DataReadError);
    EXPECT_EQ(groups(), 1);
    EXPECT_EQ(db.transactionDepth(), 0);

    bool ran = false;
    const auto write = [&](InputDatabase&) { return ran = true; };
    // No database, or a closed one, gives false without running the write at all.
    EXPECT_FALSE(WriteInTransaction(nullptr, write));
    db.close();
    EXPECT_FALSE(WriteInTransaction(&db, write));
    EXPECT_FALSE(ran);
}

// Mapped reads last only for their scope, and reads and writes inside it see the same
// rows as without.
TEST_F(InputDatabaseTest, MappedReadsEndWithTheirScope)
{
    const auto mapped = [this] {
        return db.selectOrThrow(QStringLiteral("PRAGMA mmap_size")).value(0, 0).toLongLong();
    };
    addGroup(QStringLiteral("A"));
    EXPECT_EQ(mapped(), 0);
    {
        // The scope turns mapped reads on, and its end turns them off again.
        const MappedReadScope scope(&db);
        EXPECT_GT(mapped(), 0);
        addGroup(QStringLiteral("B"));
        EXPECT_EQ(groups(), 2);
        // A transaction inside the scope commits as it would without it.
        EXPECT_TRUE(WriteInTransaction(&db, [](InputDatabase& d) {
            return d.insert(QStringLiteral("Groups"), {QStringLiteral("Group_ID")}, {QStringLiteral("C")});
        }));
        EXPECT_EQ(groups(), 3);
    }
    EXPECT_EQ(mapped(), 0);
    EXPECT_EQ(groups(), 3);
    // A scope over nullptr or a closed database does nothing and does not throw.
    const MappedReadScope none(nullptr); // no database: nothing to do
    db.close();
    const MappedReadScope closed(&db);
    EXPECT_FALSE(db.setMappedReads(true));
}

TEST_F(InputDatabaseTest, DeleteQueriesAreAFixedMapAndStoredSqlIsNeverRun)
{
    addGroup(QStringLiteral("A"));
    // The query name is looked up in a fixed map and its table emptied.
    EXPECT_TRUE(db.runDeleteQuery(QStringLiteral("qDELETE_GROUPS")));
    EXPECT_EQ(groups(), 0);
    EXPECT_EQ(InputDatabase::deleteQueryTable(QStringLiteral("qDELETE_SCHEDULED_ORDERS")),
              QStringLiteral("Scheduled_Orders"));
    EXPECT_EQ(InputDatabase::deleteQueryTable(QStringLiteral("qDELETE_SEQ_DEPENDENT_TIMES")),
              QStringLiteral("SeqDepTimes"));
    // A name outside the map is refused.
    EXPECT_FALSE(db.runDeleteQuery(QStringLiteral("qDELETE_EVERYTHING")));
}

TEST(InputDatabaseOpen, RefusesMissingFilesAndFilesThatAreNoDatabase)
{
    TempDatabase temp;
    InputDatabase db;
    // A missing path is refused without an empty database file being created in its place.
    EXPECT_FALSE(db.open(temp.folder() + QStringLiteral("/absent.db")));
    EXPECT_FALSE(QFile::exists(temp.folder() + QStringLiteral("/absent.db")));
    QFile junk(temp.folder() + QStringLiteral("/junk.db"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // 2048 bytes of 'x' make a file that is no SQLite database.
    junk.write(QByteArray(2048, 'x'));
    junk.close();
    EXPECT_FALSE(db.open(junk.fileName()));
    // After a refused open the object stays closed.
    EXPECT_FALSE(db.isOpen());
}

// A write the database refuses keeps the database's own reason until the next
// transaction begins, for the save's message to name it.
TEST_F(InputDatabaseTest, ARefusedWriteKeepsTheDatabasesReasonForTheMessage)
{
    auto write = [this](const QString& id) {
        // Each write empties Groups and inserts one row, so a write that goes through leaves
        // exactly one group.
        return WriteInTransaction(&db, [&id](InputDatabase& d) {
            return d.exec(QStringLiteral("DELETE FROM Groups")) &&
                   d.insert(QStringLiteral("Groups"), {QStringLiteral("Group_ID")}, {id});
        });
    };
    for (Refusal refusal : {Refusal::Locked, Refusal::ReadOnly}) {
        ASSERT_TRUE(write(QStringLiteral("KEPT")));
        // refuseWrites makes the database refuse writes in the given way and returns the reason it
        // will give.
        const QString reason = refuseWrites(temp, db, refusal);
        EXPECT_FALSE(write(QStringLiteral("LOST")));
        EXPECT_EQ(db.transactionDepth(), 0);
        // The refused write rolled back, yet its reason is still there after the transaction
        // ended.
        EXPECT_EQ(db.failureReason(), reason);
        // withDatabaseReason puts the database's reason after the message on a line of its own.
        EXPECT_EQ(withDatabaseReason(QStringLiteral("Data not saved"), &db),
                  QStringLiteral("Data not saved\r\n") + reason);
        allowWrites(temp, db, refusal);
        // Only KEPT is stored; the refused write changed nothing.
        EXPECT_EQ(temp.count(QStringLiteral("Groups")), 1);

        // A write that stops on its own account gives no reason of the database's.
        EXPECT_FALSE(WriteInTransaction(&db, [](InputDatabase&) { return false; }));
        EXPECT_EQ(withDatabaseReason(QStringLiteral("Data not saved"), &db),
                  QStringLiteral("Data not saved"));
    }
    // Without a database the message stands alone.
    EXPECT_EQ(withDatabaseReason(QStringLiteral("Data not saved"), nullptr),
              QStringLiteral("Data not saved"));

    // Outside a transaction the reason is the last statement's: a failed read is not
    // blamed for a later message once another statement has gone through.
    EXPECT_FALSE(db.exec(QStringLiteral("SELECT * FROM NoSuchTable")));
    EXPECT_FALSE(db.failureReason().isEmpty());
    EXPECT_TRUE(db.exec(QStringLiteral("SELECT 1")));
    EXPECT_EQ(withDatabaseReason(QStringLiteral("Data not saved"), &db), QStringLiteral("Data not saved"));
}

} // namespace

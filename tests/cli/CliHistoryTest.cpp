// tavmeli-cli history and record run as a user runs them, over SQLite files in a scratch folder.
#include <string>
#include <vector>

#include "HistoryCliFixture.h"
#include "support/PostgresCluster.h"

namespace tavmeli::testing {
namespace {

using HistoryCli = HistoryCliTest;

enum class StoreKind { SQLite, PostgreSQL };

// The same commands on an SQLite file and on a database of a PostgreSQL server started for the
// tests.
class HistoryCliOnStore : public HistoryCliTest, public ::testing::WithParamInterface<StoreKind> {
  protected:
    static void SetUpTestSuite() {
        if (PostgresCluster::isInstalled()) {
            s_cluster = new PostgresCluster;
        }
    }
    static void TearDownTestSuite() {
        delete s_cluster;
        s_cluster = nullptr;
    }
    void SetUp() override {
        HistoryCliTest::SetUp();
        if (GetParam() == StoreKind::PostgreSQL) {
            if (s_cluster == nullptr) {
                GTEST_SKIP() << "postgresql-15 is not installed";
            }
            ASSERT_TRUE(s_cluster->isRunning()) << s_cluster->problem().toStdString();
        }
    }

    // A new, empty store.
    std::string newStore(const std::string& name) const {
        if (GetParam() == StoreKind::SQLite) {
            return path(name + ".sqlite");
        }
        static int made = 0;
        const QString url =
            s_cluster->createDatabase(QStringLiteral("cli_%1_%2").arg(++made).arg(name.c_str()));
        EXPECT_FALSE(url.isEmpty());
        return url.toStdString();
    }

    static PostgresCluster* s_cluster;
};

PostgresCluster* HistoryCliOnStore::s_cluster = nullptr;

INSTANTIATE_TEST_SUITE_P(Stores, HistoryCliOnStore,
                         ::testing::Values(StoreKind::SQLite, StoreKind::PostgreSQL),
                         [](const ::testing::TestParamInfo<StoreKind>& info) {
                             return info.param == StoreKind::SQLite ? "SQLite" : "PostgreSQL";
                         });

const std::string kLogHeader =
    "received,gauge_time,reading,unit,reduced_level,stored_volume,percent_full,status,raw\n";

// A gauge log as the capture window writes it: five readings, one rejected line.
const std::string kGaugeLog =
    kLogHeader +
    "2027-03-27T06:59:58+01:00,2027-03-27T07:00:00+01:00,3.000,m,18.000,80.000,26.7,OK,"
    "\"ID:01 TIME:27/03/2027 07:00:00 P(dBar)= 3.1 D(m)= 3.000\"\n"
    "2027-03-28T06:30:00+02:00,,3.5,m,18.500,85.000,28.3,OK,\"3.5\"\n"
    "2027-03-28T07:30:00+02:00,,4.5,m,19.500,95.000,31.7,OK,\"4.5\"\n"
    "2027-03-28T07:31:00+02:00,,,,,,,rejected: not a gauge line,\"x, y\"\n"
    "2027-03-29T09:00:00+02:00,,5,m,20.000,100.000,33.3,0001,\"5\"\n";

const std::string kExportHeader =
    "time,reservoir,level,volume,percent_full,source,status,quality\n";

TEST_P(HistoryCliOnStore, RecordsStandardInputUntilItsEnd) {
    const std::string store = newStore("h");
    const std::string lines =
        "ID:01 TIME:28/06/2027 07:30:00 P(dBar)= 3.487 D(m)= 3.152\r\n"
        "garbage\n"
        "\n"
        "P(dBar)= 4.001\n"
        "ID:01 TIME:28/03/2027 02:30:00 P(dBar)= 3.0 D(m)= 3.0\n"
        "ID:01 TIME:31/10/2027 02:30:00 P(dBar)= 3.0 D(m)= 20.0\n"
        "$PVTM0,01,28062027,073100,4.000,0.01,1,12.5,01A0*4C\n"
        "ID:01 TIME:28/06/2027 07:32:00 P(dBar)= 3.487 D(m)= 5";
    const HistoryCliRun record = run(
        {"record", "--curve", path("Lake Ohrid.acv"), "--source", "-", "--history", store}, lines);
    EXPECT_EQ(record.exitCode, 0) << record.err;
    for (const std::string_view told :
         {"rejected line \"garbage\": not a gauge line",
          "rejected line \"P(dBar)= 4.001\": no depth (pressure only)",
          "rejected line \"ID:01 TIME:28/03/2027 02:30:00 P(dBar)= 3.0 D(m)= 3.0\": the gauge's "
          "time falls in the hour the clocks skip",
          "finished: recorded 4 readings, 3 rejected lines; all written to"}) {
        EXPECT_NE(record.err.find(told), std::string::npos) << told << "\n" << record.err;
    }
    // Times are the gauge's own, read in local time; the repeated hour at its first passage; a
    // level above the curve keeps empty volume and percent.
    EXPECT_EQ(exported(store),
              kExportHeader +
                  "2027-06-28T05:30:00Z,Lake Ohrid,18.152,81.520,27.2,recorder,,good\n"
                  "2027-06-28T05:31:00Z,Lake Ohrid,19.000,90.000,30.0,recorder,01A0,good\n"
                  "2027-06-28T05:32:00Z,Lake Ohrid,20.000,100.000,33.3,recorder,,good\n"
                  "2027-10-31T00:30:00Z,Lake Ohrid,35.000,,,recorder,,good\n");

    // A named reservoir, and a reading without a time of its own: the arrival time.
    const HistoryCliRun named = run({"record", "--curve", path("Lake Ohrid.acv"), "--source", "-",
                                     "--history", store, "--reservoir", "Prespa"},
                                    "4\n");
    EXPECT_EQ(named.exitCode, 0) << named.err;
    const std::string prespa = exported(store, {"--reservoir", "Prespa"});
    EXPECT_TRUE(prespa.starts_with(kExportHeader)) << prespa;
    EXPECT_TRUE(prespa.ends_with("Z,Prespa,19.000,90.000,30.0,recorder,,good\n")) << prespa;
}

TEST_P(HistoryCliOnStore, GaugeLogImportedOnceExportedAndDaily) {
    const std::string store = newStore("h");
    const std::string log = write("gauge-log.csv", kGaugeLog);
    const std::vector<std::string> import{"history", "import",      log,         "--history",
                                          store,     "--reservoir", "Lake Ohrid"};
    const HistoryCliRun first = run(import);
    EXPECT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.err.find("4 readings added, 0 already in the store, 1 rows without a level"),
              std::string::npos)
        << first.err;
    const HistoryCliRun again = run(import);
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_NE(again.err.find("0 readings added, 4 already in the store"), std::string::npos)
        << again.err;

    const HistoryCliRun local = run({"history", "export", "--history", store});
    EXPECT_EQ(local.exitCode, 0) << local.err;
    EXPECT_EQ(local.out,
              kExportHeader +
                  "2027-03-27T07:00:00+01:00,Lake Ohrid,18.000,80.000,26.7,imported,OK,good\n"
                  "2027-03-28T06:30:00+02:00,Lake Ohrid,18.500,85.000,28.3,imported,OK,good\n"
                  "2027-03-28T07:30:00+02:00,Lake Ohrid,19.500,95.000,31.7,imported,OK,good\n"
                  "2027-03-29T09:00:00+02:00,Lake Ohrid,20.000,100.000,33.3,imported,0001,good\n");

    const std::string daily = "date,level,volume,min_level,max_level,change_24h\n";
    struct Case {
        std::vector<std::string> options;
        std::string rows;
    };
    // 28 March has 23 hours; its 07:00 is 05:00 UTC, between the readings of 04:30 and 05:30.
    const std::vector<Case> cases{
        {{},
         "2027-03-27,18.000,80.000,18.000,18.000,\n"
         "2027-03-28,19.000,90.000,18.500,19.500,10.000\n"
         "2027-03-29,,,20.000,20.000,\n"},
        {{"--gap", "20"},
         "2027-03-27,18.000,80.000,18.000,18.000,\n"
         "2027-03-28,,,18.500,19.500,\n"
         "2027-03-29,,,20.000,20.000,\n"},
        {{"--at", "06:30", "--from", "2027-03-28", "--to", "2027-03-28T12:00"},
         "2027-03-28,18.500,85.000,18.500,19.500,\n"},
        {{"--from", "2027-03-28", "--to", "2027-03-30"},
         "2027-03-28,19.000,90.000,18.500,19.500,10.000\n"
         "2027-03-29,,,20.000,20.000,\n"
         "2027-03-30,,,,,\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"history", "daily", "--history", store};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const HistoryCliRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, daily + c.rows) << c.options.size();
    }

    // Periods: a date includes its day; a time without offset is local.
    EXPECT_EQ(exported(store, {"--from", "2027-03-28", "--to", "2027-03-28"}),
              kExportHeader +
                  "2027-03-28T04:30:00Z,Lake Ohrid,18.500,85.000,28.3,imported,OK,good\n"
                  "2027-03-28T05:30:00Z,Lake Ohrid,19.500,95.000,31.7,imported,OK,good\n");
    EXPECT_EQ(
        exported(store, {"--from", "2027-03-28T07:30", "--to", "2027-03-29T07:00:00Z"}),
        kExportHeader + "2027-03-28T05:30:00Z,Lake Ohrid,19.500,95.000,31.7,imported,OK,good\n");
}

TEST_P(HistoryCliOnStore, ExportReadBackKeepsSourceStatusAndQuality) {
    const std::string rows =
        kExportHeader +
        "2027-01-10T06:00:00Z,Lake Ohrid,12.000,,,typed,,suspect\n"
        "2027-01-10T06:00:00Z,Lake Ohrid,12.500,2000.000,45.0,gauge,01A0,good\n"
        "2027-01-10T07:00:00Z,\"Prespa, west\",1.000,2.000,3.0,recorder,OK,missing\n"
        "2027-01-11T06:00:00Z,Lake Ohrid,11.000,1000.000,22.5,imported,\"a,b\",good\n";
    const std::string first = newStore("first");
    const HistoryCliRun imported =
        run({"history", "import", write("export.csv", rows), "--history", first});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(exported(first), rows);
    // The export of one store read into another gives the same export.
    const std::string second = newStore("second");
    const HistoryCliRun copied =
        run({"history", "import", write("copy.csv", exported(first)), "--history", second});
    EXPECT_EQ(copied.exitCode, 0) << copied.err;
    EXPECT_EQ(exported(second), rows);
    // A row that does not read is left out and told; the rest is kept.
    const HistoryCliRun bad =
        run({"history", "import",
             write("bad.csv", kExportHeader + "2027-01-12T06:00:00Z,Lake Ohrid,x,,,typed,,good\n" +
                                  "2027-01-12T07:00:00Z,Lake Ohrid,9.000,,,sensor,,good\n" +
                                  "2027-01-12T08:00:00Z,Lake Ohrid,9.500,,,typed,,good\n"),
             "--history", second});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_NE(bad.err.find("line 2: level: \"x\" is no number"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("line 3: source: \"sensor\""), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("1 readings added"), std::string::npos) << bad.err;
}

TEST_F(HistoryCli, WrongRequestsAreToldAndChangeNothing) {
    const std::string store = path("h.sqlite");
    write("two.csv", kExportHeader + "2027-01-10T06:00:00Z,Lake Ohrid,12.000,,,typed,,good\n" +
                         "2027-01-10T06:00:00Z,Prespa,1.000,,,typed,,good\n");
    ASSERT_EQ(run({"history", "import", path("two.csv"), "--history", store}).exitCode, 0);
    const std::string before = exported(store);
    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string told;
    };
    const std::vector<Case> cases{
        {{"history"}, 2, "name what to do"},
        {{"history", "erase"}, 2, "\"erase\" is none of export, daily, import"},
        {{"history", "daily"},
         2,
         "several reservoirs; choose one with --reservoir: \"Lake Ohrid\", "
         "\"Prespa\""},
        {{"history", "export", "--from", "2027-03-28T02:30"}, 2, "clocks skip"},
        {{"history", "export", "--to", "tomorrow"}, 2, "\"tomorrow\" is no date or time"},
        {{"history", "daily", "--at", "25:00"}, 2, "--at \"25:00\" is no time of day"},
        {{"history", "daily", "--gap", "0"}, 2, "--gap \"0\" is no number of minutes"},
        {{"history", "daily", "--from", "2027-02-01", "--to", "2027-01-01"}, 2, "before --from"},
        {{"history", "import", path("Lake Ohrid.acv")}, 2, "neither the gauge log's header"},
        {{"history", "import", path("gone.csv")}, 2, "gone.csv"},
        {{"history", "import", write("log.csv", kGaugeLog)}, 2, "several reservoirs"},
        {{"record", "--source", "-"}, 2, "name the curve file with --curve"},
        {{"record", "--curve", path("Lake Ohrid.acv"), "--source", "ttyUSB0"},
         2,
         "neither \"-\", a device path"},
        {{"record", "--curve", path("Lake Ohrid.acv"), "--source", "-", "--line-settings", "fast"},
         2,
         "\"fast\" is no serial setting"},
        {{"record", "--curve", path("none.acv"), "--source", "-"}, 2, "none.acv"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        if (arguments.front() == "history" || arguments.size() > 2) {
            arguments.insert(arguments.end(), {"--history", store});
        }
        const HistoryCliRun result = run(arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << arguments[1] << " " << result.err;
        EXPECT_NE(result.err.find(c.told), std::string::npos) << c.told << "\n" << result.err;
    }
    const HistoryCliRun password =
        run({"history", "export", "--history", "postgresql://u:secret@127.0.0.1:1/db"});
    EXPECT_EQ(password.exitCode, 2);
    EXPECT_EQ(password.err.find("secret"), std::string::npos) << password.err;
    EXPECT_EQ(exported(store), before);
}

}  // namespace
}  // namespace tavmeli::testing

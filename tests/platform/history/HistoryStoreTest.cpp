/*
 * Checks on both backends that what append and appendNew write comes back unchanged and in the
 * right order from the store's ways of reading. The fixture opens m_store on a fresh location for
 * each test, and a further store opened on the same location plays a second program or a later
 * start. The helper reading() fills a whole reading from a time and a level, so a test changes
 * just the fields it is about. Levels mostly serve as labels by which the order of an answer is
 * checked.
 */
#include "platform/history/HistoryStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HistoryBackends.h"

namespace tavmeli {
namespace {

using testing::Backend;

constexpr UtcMilliseconds kHour = 3'600'000;
constexpr UtcMilliseconds kStart = 1'806'300'000'000;  // 2027-03-28, 03:20 UTC

HistoryReading reading(UtcMilliseconds takenAt, double level, std::string reservoir = "Ohrid") {
    HistoryReading r;
    r.reservoir = std::move(reservoir);
    r.takenAt = takenAt;
    r.arrivedAt = takenAt + 1500;
    r.level = level;
    r.volume = level * 1000.0 + 0.125;
    r.percentFull = level / 3.0;  // no exact thousandth: kept as the double it is
    r.curveName = "Ohrid.acv";
    r.curveHash = std::string(64, 'a');
    r.source = ReadingSource::Gauge;
    r.deviceStatus = "OK";
    return r;
}

class HistoryStoreTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        std::string skip;
        m_location = m_backends.freshLocation(GetParam(), skip);
        if (!skip.empty()) {
            GTEST_SKIP() << skip;
        }
        m_store = open();
        // A fatal failure in SetUp keeps the body from running, so the tests may use m_store
        // without checking it.
        ASSERT_NE(m_store, nullptr);
    }

    // Expects rather than asserts, since a function with a return value cannot use ASSERT: after a
    // failed opening the caller gets what the opening held, possibly null.
    std::unique_ptr<HistoryStore> open() const {
        HistoryStoreOpening opening = openHistoryStore(m_location);
        EXPECT_EQ(opening.problem.toStdString(), "");
        return std::move(opening.store);
    }

    // ASSERT leaves only this helper. The test is marked as failed but goes on after the call.
    void append(const std::vector<HistoryReading>& readings) const {
        const HistoryStoreResult result = m_store->append(readings);
        ASSERT_TRUE(result.ok) << result.problem.toStdString();
    }

    testing::HistoryBackends m_backends;
    HistoryLocation m_location;
    // Declared last and so destroyed first: the store is closed before m_backends goes.
    std::unique_ptr<HistoryStore> m_store;
};

TEST_P(HistoryStoreTest, keepsEveryFieldOfAReadingAsItWasGiven) {
    HistoryReading offCurve = reading(kStart + kHour, 512.25);
    // Volume and percentage are optional, and an empty one must come back empty, not as 0.
    offCurve.volume.reset();
    offCurve.percentFull.reset();
    offCurve.source = ReadingSource::Typed;
    offCurve.deviceStatus.clear();
    offCurve.quality = ReadingQuality::Suspect;
    HistoryReading odd = reading(kStart + 2 * kHour, 0.1 + 0.2, "Prespa Lake");  // not 0.3
    // Rounding to a fixed number of decimals would turn this value and the next into 0.
    odd.volume = -0.0004;
    odd.percentFull = 1e-300;
    odd.curveName = "ünïcode curve.acv";
    odd.source = ReadingSource::Recorder;
    odd.quality = ReadingQuality::Missing;
    odd.arrivedAt = odd.takenAt - 86'400'000;  // sent a day late, the clock ahead
    HistoryReading imported = reading(kStart, 9.0e15);
    imported.source = ReadingSource::Imported;
    const std::vector<HistoryReading> given{offCurve, odd, imported};
    append(given);

    // Read through a newly opened store, so that the answer comes from the database and not from
    // anything m_store might remember. The readings went in as offCurve, odd, imported and come
    // back by time.
    const std::vector<HistoryReading> stored = open()->readings({});
    EXPECT_EQ(stored, (std::vector<HistoryReading>{imported, offCurve, odd}));
    // The series holds parallel vectors: entry i of each belongs to the same reading.
    const HistorySeries series = m_store->readingSeries({});
    EXPECT_EQ(series.takenAt,
              (std::vector<UtcMilliseconds>{kStart, kStart + kHour, kStart + 2 * kHour}));
    EXPECT_EQ(series.level, (std::vector<double>{imported.level, offCurve.level, odd.level}));
    ASSERT_EQ(series.volume.size(), 3U);
    EXPECT_EQ(series.volume[0], imported.volume);
    // A vector of doubles has no empty entry, so a missing volume is NaN. NaN is unequal to
    // itself, which is why the volumes are checked one by one.
    EXPECT_TRUE(std::isnan(series.volume[1]));
    EXPECT_EQ(series.quality,
              (std::vector<ReadingQuality>{ReadingQuality::Good, ReadingQuality::Suspect,
                                           ReadingQuality::Missing}));
    EXPECT_EQ(m_store->reservoirs(), (std::vector<std::string>{"Ohrid", "Prespa Lake"}));
    EXPECT_EQ(m_store->schemaVersion(), 2);
}

TEST_P(HistoryStoreTest, answersByReservoirAndPeriodOldestFirstEqualTimesInArrivalOrder) {
    // Four of the six readings share the time kStart + kHour, spread over two batches and two
    // reservoirs. Their arrival times are equal as well, so only the order of adding can set them
    // apart.
    append({reading(kStart + 2 * kHour, 3.0), reading(kStart, 1.0), reading(kStart + kHour, 2.1),
            reading(kStart + kHour, 2.0, "Prespa")});
    append({reading(kStart + kHour, 2.2), reading(kStart + kHour, 2.3)});

    // nullptr for every reservoir, kOpen for no bound.
    constexpr UtcMilliseconds kOpen = -1;
    struct Case {
        const char* reservoir;
        UtcMilliseconds from;
        UtcMilliseconds to;
        std::vector<double> levels;
    };
    // The start belongs to the period and the end does not. In the last row the period is one
    // millisecond long and still finds the four readings taken at its start.
    const std::vector<Case> cases{
        {nullptr, kOpen, kOpen, {1.0, 2.1, 2.0, 2.2, 2.3, 3.0}},
        {"Ohrid", kOpen, kOpen, {1.0, 2.1, 2.2, 2.3, 3.0}},
        {"Prespa", kOpen, kOpen, {2.0}},
        {"Nowhere", kOpen, kOpen, {}},
        {"Ohrid", kStart + kHour, kOpen, {2.1, 2.2, 2.3, 3.0}},
        {"Ohrid", kOpen, kStart + kHour, {1.0}},  // the end is left out
        {"Ohrid", kStart + 1, kStart + 2 * kHour + 1, {2.1, 2.2, 2.3, 3.0}},
        {nullptr, kStart + kHour, kStart + kHour + 1, {2.1, 2.0, 2.2, 2.3}},
    };
    for (const Case& c : cases) {
        // A field left unset puts no condition on the answer.
        HistoryQuery query;
        if (c.reservoir != nullptr) {
            query.reservoir = c.reservoir;
        }
        if (c.from != kOpen) {
            query.from = c.from;
        }
        if (c.to != kOpen) {
            query.to = c.to;
        }
        std::vector<double> levels;
        for (const HistoryReading& r : m_store->readings(query)) {
            levels.push_back(r.level);
        }
        EXPECT_EQ(levels, c.levels) << (c.reservoir ? c.reservoir : "(all)") << " " << c.from;
        std::vector<double> visited;
        // The visitor, the list and the series must agree for each query.
        const HistoryStoreResult result =
            m_store->visitReadings(query, [&](const HistoryReading& r) {
                visited.push_back(r.level);
                return true;
            });
        EXPECT_TRUE(result.ok);
        EXPECT_EQ(visited, c.levels);
        EXPECT_EQ(m_store->readingSeries(query).level, c.levels);
    }
    int visits = 0;
    // Returning false stops the visit. The first call gives 1 < 2 and goes on, the second 2 < 2
    // and stops, so four of the six readings are not visited.
    m_store->visitReadings({}, [&](const HistoryReading&) { return ++visits < 2; });
    EXPECT_EQ(visits, 2);
}

TEST_P(HistoryStoreTest, appendNewSkipsWhatIsStoredOrRepeatedSoAFileReadTwiceAddsNothing) {
    append({reading(kStart, 1.0)});
    HistoryReading otherSource = reading(kStart, 1.0);
    otherSource.source = ReadingSource::Imported;
    HistoryReading otherVolume = reading(kStart, 1.0);  // same time, level and source: a repeat
    otherVolume.volume = 7.0;
    // A repeat has the same reservoir, time, level and source. The first entry is stored already
    // and the fourth repeats the second, so 1.5, the imported one, Prespa's and the one a
    // millisecond later are added: 4.
    const std::vector<HistoryReading> file{
        otherVolume,          reading(kStart, 1.5),           otherSource,
        reading(kStart, 1.5), reading(kStart, 1.0, "Prespa"), reading(kStart + 1, 1.0)};
    // Starts at a value that no call here should give, so a count left unset would show.
    std::size_t added = 99;
    ASSERT_TRUE(m_store->appendNew(file, added).ok);
    EXPECT_EQ(added, 4U);
    ASSERT_TRUE(m_store->appendNew(file, added).ok);
    EXPECT_EQ(added, 0U);
    EXPECT_EQ(m_store->readings({}).size(), 5U);

    // Readings years apart, out of order, each checked against the store's readings of its time.
    constexpr UtcMilliseconds kYear = 365LL * 24 * 3600 * 1000;
    // The second reading has been in the store since the start of the test, so three of these four
    // are new and 5 + 3 = 8 are held at the end.
    const std::vector<HistoryReading> apart{reading(kStart + 3 * kYear, 2.0), reading(kStart, 1.0),
                                            reading(kStart - kYear, 3.0),
                                            reading(kStart + 3 * kYear + 1, 2.0)};
    ASSERT_TRUE(m_store->appendNew(apart, added).ok);
    EXPECT_EQ(added, 3U);
    ASSERT_TRUE(m_store->appendNew(apart, added).ok);
    EXPECT_EQ(added, 0U);
    EXPECT_EQ(m_store->readings({}).size(), 8U);
}

TEST_P(HistoryStoreTest, pollingNumbersShowWhatAnotherConnectionAdded) {
    // An empty store answers 0, which is below any number given later.
    EXPECT_EQ(m_store->lastAddedNumber(), 0);
    append({reading(kStart, 1.0)});
    const std::int64_t seen = m_store->lastAddedNumber();
    EXPECT_GT(seen, 0);

    const std::unique_ptr<HistoryStore> recorder = open();
    // Level 3.0 is added before 2.0 although it was taken later.
    ASSERT_TRUE(recorder
                    ->append({{reading(kStart + 2, 3.0), reading(kStart + 1, 2.0),
                               reading(kStart + 1, 9.0, "Prespa")}})
                    .ok);
    EXPECT_GT(m_store->lastAddedNumber(), seen);
    std::vector<double> levels;
    // Numbers decide which readings are new, but the answer is ordered by time, hence 2.0 before
    // 3.0. The first reading, level 1.0, is not given again.
    for (const HistoryReading& r : m_store->readingsAddedAfter(seen, {"Ohrid", {}, {}})) {
        levels.push_back(r.level);
    }
    EXPECT_EQ(levels, (std::vector<double>{2.0, 3.0}));
    EXPECT_EQ(m_store->readingsAddedAfter(seen, {}).size(), 3U);
    // A poller that passes the last number it saw gets nothing until something is added.
    EXPECT_TRUE(m_store->readingsAddedAfter(m_store->lastAddedNumber(), {}).empty());
    EXPECT_EQ(m_store->reservoirs(), (std::vector<std::string>{"Ohrid", "Prespa"}));
}

TEST_P(HistoryStoreTest, textsNoDatabaseCanHoldAreKeptWithReplacementCharacters) {
    struct Case {
        std::string given;
        std::string kept;
    };
    // The zero byte needs the explicit length 4, or the text would end after the E. It and the
    // byte FF, which is never valid UTF-8, each become U+FFFD, written EF BF BD. Valid text beyond
    // ASCII stays as it is.
    const std::vector<Case> cases{
        {std::string("E\0rr", 4), "E\xEF\xBF\xBDrr"},
        {"bad \xFF byte", "bad \xEF\xBF\xBD byte"},
        {"Überlauf", "Überlauf"},
    };
    for (const Case& c : cases) {
        HistoryReading odd = reading(kStart, 1.0, c.given);
        odd.deviceStatus = c.given;
        odd.curveName = c.given;
        append({odd});
        // Unlike appendNew, append keeps repeats, so two readings are expected. The second has to
        // reach the reservoir that the first one made under the replaced name.
        append({odd});  // found again under the name it was kept by
        const std::vector<HistoryReading> stored = m_store->readings({c.kept, {}, {}});
        ASSERT_EQ(stored.size(), 2U) << c.kept;
        EXPECT_EQ(stored[0].reservoir, c.kept);
        EXPECT_EQ(stored[0].deviceStatus, c.kept);
        EXPECT_EQ(stored[1].curveName, c.kept);
    }
}

TEST_P(HistoryStoreTest, aBatchWithALevelThatIsNoNumberAddsNothingAndTheStoreGoesOn) {
    append({reading(kStart, 1.0)});
    HistoryReading bad = reading(kStart + 2, std::nan(""));
    // The bad reading stands in the middle, so a good one with a new reservoir comes before it.
    // Either the whole batch is stored or none of it.
    const HistoryStoreResult result =
        m_store->append({{reading(kStart + 1, 2.0, "New"), bad, reading(kStart + 3, 3.0)}});
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.problem.indexOf(QStringLiteral("no number")), -1)
        << result.problem.toStdString();
    EXPECT_EQ(m_store->readings({}).size(), 1U);
    // If the store still remembered the reservoir from the undone batch, this reading would refer
    // to something the database no longer has.
    append({reading(kStart + 4, 4.0, "New")});  // the reservoir added by the failed batch is gone
    EXPECT_EQ(m_store->readings({}).size(), 2U);
    // The names come in alphabetical order: Ohrid was added first.
    EXPECT_EQ(m_store->reservoirs(), (std::vector<std::string>{"New", "Ohrid"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, HistoryStoreTest,
                         ::testing::Values(Backend::SQLite, Backend::PostgreSQL),
                         testing::backendName);

}  // namespace
}  // namespace tavmeli

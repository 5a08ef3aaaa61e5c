#include <QCoreApplication>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "app/BackgroundJob.h"

namespace tavmeli {
namespace {

constexpr int kWithinMs = 60'000;

// Holds a work until the test lets it go on.
struct Gate {
    std::atomic<bool> open{false};
    std::atomic<bool> ended{false};
    void waitOpen() const {
        while (!open.load()) {
            std::this_thread::yield();
        }
    }
};

}  // namespace

class BackgroundJobTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void theResultArrivesOnTheEventLoopsThread_data() {
        QTest::addColumn<int>("thread");
        QTest::newRow("pool") << int(JobThread::Pool);
        QTest::newRow("own thread") << int(JobThread::Own);
    }

    void theResultArrivesOnTheEventLoopsThread() {
        QFETCH(int, thread);
        QObject owner;
        BackgroundJob job(&owner, static_cast<JobThread>(thread));
        auto input = std::make_shared<const std::vector<int>>(std::vector<int>{1, 2, 3, 4});
        QThread* workedOn = nullptr;
        QThread* doneOn = nullptr;
        int sum = 0;
        job.start(
            [input, &workedOn](JobControl&) {
                workedOn = QThread::currentThread();
                int total = 0;
                for (const int value : *input) {
                    total += value;
                }
                return total;
            },
            [&](int total) {
                doneOn = QThread::currentThread();
                sum = total;
            });
        QVERIFY(job.isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(sum, 10, kWithinMs);
        QVERIFY(!job.isRunning());
        QVERIFY(!job.stopAsked());
        QCOMPARE(doneOn, QThread::currentThread());
        QVERIFY(workedOn != nullptr && workedOn != QThread::currentThread());
    }

    void aStoppedWorkEndsAndItsResultStillComes() {
        QObject owner;
        BackgroundJob job(&owner);
        Gate gate;
        int steps = -1;
        bool stoppedSeen = false;
        job.start(
            [&gate](JobControl& control) {
                int done = 0;
                gate.open = true;
                while (!control.stopFlag().load()) {
                    ++done;
                    std::this_thread::yield();
                }
                return done;
            },
            [&](int done) {
                steps = done;
                stoppedSeen = job.stopAsked();
            });
        gate.waitOpen();
        job.stop();
        QTRY_VERIFY_WITH_TIMEOUT(steps >= 0, kWithinMs);
        QVERIFY(stoppedSeen);
        QVERIFY(!job.isRunning());
    }

    void progressReachesTheEventLoopInOrder() {
        QObject owner;
        BackgroundJob job(&owner);
        std::vector<int> seen;
        connect(&job, &BackgroundJob::progressed, &owner, [&seen](int percent) {
            QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
            seen.push_back(percent);
        });
        bool ended = false;
        job.start(
            [](JobControl& control) {
                for (int percent = 0; percent <= 100; percent += 10) {
                    control.reportProgress(percent);
                    QThread::msleep(50);
                }
            },
            [&ended] { ended = true; });
        QTRY_VERIFY_WITH_TIMEOUT(ended, kWithinMs);
        QVERIFY(seen.size() >= 2);
        QCOMPARE(seen.back(), 100);
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    }

    void anOwnerGoneFirstIsCalledForNothing() {
        auto gate = std::make_shared<Gate>();
        bool called = false;
        {
            QObject owner;
            auto* job = new BackgroundJob(&owner);
            job->start(
                [gate](JobControl& control) {
                    gate->waitOpen();
                    gate->ended = control.stopAsked();
                    return 1;
                },
                [&called](int) { called = true; });
        }
        // The job went with its owner and asked its work to stop.
        gate->open = true;
        QTRY_VERIFY_WITH_TIMEOUT(gate->ended.load(), kWithinMs);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!called);
    }

    void aNewStartDropsTheRunBefore() {
        QObject owner;
        BackgroundJob job(&owner);
        auto gate = std::make_shared<Gate>();
        std::vector<int> results;
        job.start(
            [gate](JobControl&) {
                gate->waitOpen();
                return 1;
            },
            [&results](int value) { results.push_back(value); });
        job.start([](JobControl&) { return 2; },
                  [&results](int value) { results.push_back(value); });
        gate->open = true;
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), std::size_t(1), kWithinMs);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(results, std::vector<int>{2});
    }
};

}  // namespace tavmeli

QTEST_GUILESS_MAIN(tavmeli::BackgroundJobTest)
#include "BackgroundJobTest.moc"

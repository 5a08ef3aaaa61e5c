#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "curve/CurvePoints.h"
#include "ui/StorageCurveModel.h"

namespace tavmeli {
namespace {

// A curve of rows "i" | "first + i", for i from 0.
StorageCurve curveFrom(int first, int rows) {
    StorageCurve curve;
    for (int i = 0; i < rows; ++i) {
        curve.append(std::to_string(i), std::to_string(first + i));
    }
    return curve;
}

// Whether the curve holds curveFrom(first, rows)'s rows and no more.
bool holdsRowsFrom(const StorageCurve& curve, int first, int rows) {
    if (curve.size() != static_cast<std::size_t>(rows)) {
        return false;
    }
    for (int i = 0; i < rows; ++i) {
        const CurveRowView row = curve[static_cast<std::size_t>(i)];
        if (row.elevation != std::to_string(i) || row.volume != std::to_string(first + i)) {
            return false;
        }
    }
    return true;
}

}  // namespace

class StorageCurveModelTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Work on another thread reads the snapshot it was given, rows and kept numbers, while the
    // model goes on to other curves and keeps their numbers, and the views see each new curve.
    void snapshotReadOnAnotherThreadStaysAsTaken() {
        constexpr int kRows = 20'000;
        const NumberSeparators format = NumberSeparators::point();
        StorageCurveModel model;
        model.replaceCurve(curveFrom(1000, kRows));
        model.keepNumbers(format);
        const std::shared_ptr<const StorageCurve> snapshot = model.snapshot();
        std::atomic<bool> modelDone = false;
        bool snapshotIntact = true;
        std::thread worker([&] {
            // At least one pass after the model's last change.
            for (bool last = false; !last;) {
                last = modelDone;
                const std::vector<CurveRowNumbers>* numbers = snapshot->numbers(format);
                snapshotIntact = snapshotIntact && holdsRowsFrom(*snapshot, 1000, kRows) &&
                                 numbers != nullptr &&
                                 (*numbers)[kRows - 1].volume == 1000 + kRows - 1;
            }
        });
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        for (int change = 1; change <= 20; ++change) {
            model.replaceCurve(curveFrom(change, 100 * change));
            model.keepNumbers(format);
            QCOMPARE(model.rowCount(), 100 * change);
            QCOMPARE(model.index(1, 1).data().toString(), QString::number(change + 1));
        }
        modelDone = true;
        worker.join();
        QVERIFY(snapshotIntact);
        QCOMPARE(resets.count(), 20);
        QVERIFY(holdsRowsFrom(*model.snapshot(), 20, 2000));
        QVERIFY(model.snapshot()->numbers(format) != nullptr);
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::StorageCurveModelTest)
#include "StorageCurveModelTest.moc"

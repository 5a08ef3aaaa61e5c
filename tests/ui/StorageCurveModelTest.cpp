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
        std::atomic<int> passes = 0;
        bool snapshotIntact = true;
        std::thread worker([&] {
            // At least one pass after the model's last change.
            for (bool last = false; !last; ++passes) {
                last = modelDone;
                const std::vector<CurveRowNumbers>* numbers = snapshot->numbers(format);
                snapshotIntact = snapshotIntact && holdsRowsFrom(*snapshot, 1000, kRows) &&
                                 numbers != nullptr &&
                                 (*numbers)[kRows - 1].volume == 1000 + kRows - 1;
            }
        });
        // New curves while the worker reads, twenty at least and until it has read a few times.
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        int changes = 0;
        bool viewsFollow = true;
        for (; changes < 20 || passes < 3; ++changes) {
            const int rows = 100 * (1 + changes % 20);
            model.replaceCurve(curveFrom(changes, rows));
            model.keepNumbers(format);
            viewsFollow = viewsFollow && model.rowCount() == rows &&
                          model.index(1, 1).data().toString() == QString::number(changes + 1);
        }
        modelDone = true;
        worker.join();
        QVERIFY(snapshotIntact);
        QVERIFY(viewsFollow);
        QCOMPARE(resets.count(), changes);
        const int last = changes - 1;
        QVERIFY(holdsRowsFrom(*model.snapshot(), last, 100 * (1 + last % 20)));
        QVERIFY(model.snapshot()->numbers(format) != nullptr);
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::StorageCurveModelTest)
#include "StorageCurveModelTest.moc"

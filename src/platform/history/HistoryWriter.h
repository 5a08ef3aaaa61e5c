#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

#include "history/HistoryReading.h"
#include "platform/history/HistoryLocation.h"

namespace tavmeli {

// Writes readings to the history store off the caller's thread, in batches: what is recorded is
// written within a quarter of a second, in one transaction per batch, so a kill loses at most the
// last second. While the store cannot be opened or written, readings wait in memory and are
// written once it is back; storeFailed is emitted once per outage, storeBack when it ends.
class HistoryWriter final : public QObject {
    Q_OBJECT
  public:
    explicit HistoryWriter(HistoryLocation location, QObject* parent = nullptr);
    ~HistoryWriter() override;  // writes what waits, as finish() does

    // Safe from any thread; never blocks on the store. A reading whose level is no number (NaN,
    // infinite) cannot be stored and is not taken.
    void record(HistoryReading reading);
    // Writes everything recorded so far and stops the writer's thread; waits for the store at
    // most `patience` (readings still waiting then are reported in the returned count). What is
    // recorded after it is only counted as waiting; calling it again does nothing more.
    std::size_t finish(std::chrono::milliseconds patience = std::chrono::seconds(10));

    // Readings recorded and not yet written.
    std::size_t waitingCount() const;
    HistoryLocation location() const;

  Q_SIGNALS:
    void storeFailed(const QString& problem);
    void storeBack();
    void written(qulonglong total);

  private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
    HistoryLocation m_location;
};

}  // namespace tavmeli

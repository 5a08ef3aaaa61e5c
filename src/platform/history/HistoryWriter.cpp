#include "platform/history/HistoryWriter.h"

#include <QMetaObject>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/history/HistoryStore.h"

namespace tavmeli {
namespace {

using Clock = std::chrono::steady_clock;

// How long readings wait to be written together, how many make a batch be written at once, how
// many go in one transaction at most, and how long an unreachable store is left before the next
// try.
constexpr auto kFlushInterval = std::chrono::milliseconds(250);
constexpr std::size_t kFlushAtOnce = 1000;
constexpr std::size_t kLargestBatch = 20000;
constexpr auto kRetryInterval = std::chrono::seconds(2);

}  // namespace

// The thread that writes: it owns the store's connection, opened, used and closed on itself.
class HistoryWriter::Worker {
  public:
    Worker(HistoryLocation location, HistoryWriter* owner)
        : m_location(std::move(location)), m_owner(owner), m_thread([this] { run(); }) {}

    ~Worker() { stop(std::chrono::milliseconds(0)); }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void record(HistoryReading reading) {
        // A level that is no number can never be stored: kept, it would hold up every reading
        // after it.
        if (!std::isfinite(reading.level)) {
            return;
        }
        std::size_t count = 0;
        {
            const std::lock_guard lock(m_mutex);
            m_waiting.push_back(std::move(reading));
            count = m_waiting.size();
        }
        if (count == 1 || count >= kFlushAtOnce) {
            m_wake.notify_one();
        }
    }

    std::size_t waitingCount() const {
        const std::lock_guard lock(m_mutex);
        return m_waiting.size() + m_inFlight;
    }

    std::size_t stop(std::chrono::milliseconds patience) {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_stopping) {
                m_stopping = true;
                m_giveUpAt = Clock::now() + patience;
            }
        }
        m_wake.notify_one();
        if (m_thread.joinable()) {
            m_thread.join();
        }
        return waitingCount();
    }

  private:
    // Queued to the owner's thread, and dropped when the owner is gone by then.
    template <typename Signal>
    void tellOwner(Signal signal) {
        QMetaObject::invokeMethod(
            m_owner, [owner = m_owner, signal] { signal(*owner); }, Qt::QueuedConnection);
    }

    // Takes the readings waiting into `batch` once they are due (and not before `notBefore`, the
    // next try while the store is away); false when the thread is to end.
    bool nextBatch(std::vector<HistoryReading>& batch, Clock::time_point notBefore) {
        std::unique_lock lock(m_mutex);
        for (;;) {
            const Clock::time_point now = Clock::now();
            if (m_stopping && (m_waiting.empty() || now >= m_giveUpAt)) {
                return false;
            }
            Clock::time_point due =
                m_stopping || m_waiting.size() >= kFlushAtOnce ? now : m_flushAt;
            due = std::max(due, notBefore);
            if (!m_waiting.empty() && now >= due) {
                break;
            }
            if (m_waiting.empty()) {
                m_wake.wait(lock);
            } else {
                m_wake.wait_until(lock, m_stopping ? std::min(due, m_giveUpAt) : due);
            }
        }
        const std::size_t count = std::min(m_waiting.size(), kLargestBatch);
        batch.assign(std::make_move_iterator(m_waiting.begin()),
                     std::make_move_iterator(m_waiting.begin() + static_cast<long>(count)));
        m_waiting.erase(m_waiting.begin(), m_waiting.begin() + static_cast<long>(count));
        m_inFlight = count;
        return true;
    }

    // Puts a batch that could not be written back before the readings that came since.
    void giveBack(std::vector<HistoryReading>& batch) {
        const std::lock_guard lock(m_mutex);
        m_waiting.insert(m_waiting.begin(), std::make_move_iterator(batch.begin()),
                         std::make_move_iterator(batch.end()));
        m_inFlight = 0;
        batch.clear();
    }

    void run() {
        std::unique_ptr<HistoryStore> store;
        bool outage = false;
        Clock::time_point retryAt = Clock::now();
        qulonglong total = 0;
        std::vector<HistoryReading> batch;
        while (nextBatch(batch, outage ? retryAt : Clock::time_point::min())) {
            QString problem;
            if (!store) {
                HistoryStoreOpening opening = openHistoryStore(m_location);
                store = std::move(opening.store);
                problem = opening.problem;
            }
            if (store) {
                const HistoryStoreResult result = store->append(batch);
                if (!result.ok) {
                    problem = result.problem;
                    store.reset();  // reopened on the next try: the server may be back
                }
            }
            if (!problem.isEmpty()) {
                giveBack(batch);
                retryAt = Clock::now() + kRetryInterval;
                if (!outage) {
                    outage = true;
                    tellOwner([problem](HistoryWriter& owner) { emit owner.storeFailed(problem); });
                }
                continue;
            }
            total += batch.size();
            {
                const std::lock_guard lock(m_mutex);
                m_inFlight = 0;
                m_flushAt = Clock::now() + kFlushInterval;
            }
            batch.clear();
            if (outage) {
                outage = false;
                tellOwner([](HistoryWriter& owner) { emit owner.storeBack(); });
            }
            tellOwner([total](HistoryWriter& owner) { emit owner.written(total); });
        }
    }

    const HistoryLocation m_location;
    HistoryWriter* m_owner;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<HistoryReading> m_waiting;
    std::size_t m_inFlight = 0;
    bool m_stopping = false;
    Clock::time_point m_giveUpAt;
    Clock::time_point m_flushAt = Clock::now() + kFlushInterval;
    std::thread m_thread;  // last: started once the rest is in place
};

HistoryWriter::HistoryWriter(HistoryLocation location, QObject* parent)
    : QObject(parent), m_location(std::move(location)) {
    m_worker = std::make_unique<Worker>(m_location, this);
}

HistoryWriter::~HistoryWriter() {
    finish();
}

void HistoryWriter::record(HistoryReading reading) {
    m_worker->record(std::move(reading));
}

std::size_t HistoryWriter::finish(std::chrono::milliseconds patience) {
    return m_worker->stop(patience);
}

std::size_t HistoryWriter::waitingCount() const {
    return m_worker->waitingCount();
}

HistoryLocation HistoryWriter::location() const {
    return m_location;
}

}  // namespace tavmeli

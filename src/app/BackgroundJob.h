#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace tavmeli {

// What a job's work sees of its job: whether it is asked to stop, and where its progress goes.
class JobControl {
  public:
    JobControl(QPromise<void>& promise, const std::atomic<bool>& stop)
        : m_promise(promise), m_stop(stop) {}

    bool stopAsked() const { return m_stop.load(); }
    // For work that takes the flag itself.
    const std::atomic<bool>& stopFlag() const { return m_stop; }
    // How far the work is, 0 to 100; shown on the event loop's thread by BackgroundJob::progressed.
    void reportProgress(int percent) { m_promise.setProgressValue(percent); }

  private:
    QPromise<void>& m_promise;
    const std::atomic<bool>& m_stop;
};

// Where a job's work runs.
enum class JobThread {
    // A thread of Qt's shared pool.
    Pool,
    // A thread started for this run: it works with the rights the program has when the work is
    // asked for (a thread keeps those of the moment it was started), as a file write must.
    Own,
};

// Long work off the event loop's thread. start() hands the work its inputs (values, or
// std::shared_ptr<const T> snapshots) and runs it; its progress and its result come back on the
// event loop's thread, to the callback given to start(). The job belongs to a QObject: once the
// job is gone nothing is called, and its work, asked to stop, ends on its own. A new start()
// drops the run before it in the same way. Nothing here waits or turns the event loop, except
// waitForEnd() for the program's end.
class BackgroundJob final : public QObject {
    Q_OBJECT
  public:
    explicit BackgroundJob(QObject* owner, JobThread thread = JobThread::Pool);
    // Asks a running work to stop and forgets it; with JobThread::Own, waits for its thread.
    ~BackgroundJob() override;
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    // Runs `work(JobControl&)` and, unless the job is gone or started again meanwhile, then
    // calls `done(result)` (or `done()` for work without a result) on the event loop's thread.
    // Work that threw has its exception thrown there instead.
    template <class Work, class Done>
    void start(Work work, Done done);

    // Asks the running work to stop; its `done` still comes, with what the work returned.
    void stop();
    bool isRunning() const { return m_run != nullptr; }
    // Whether the last run was asked to stop; valid in its `done` and after it.
    bool stopAsked() const;
    // Waits, holding the event loop, until the running work has ended; its `done` is not called.
    // Only for a bounded wait at the program's end.
    void waitForEnd();

  Q_SIGNALS:
    // The running work's progress, 0 to 100.
    void progressed(int percent);

  private:
    struct Run;
    void begin(std::function<void(JobControl&)> work, std::function<void()> done);
    void finish(Run* run);

    JobThread m_thread;
    std::unique_ptr<Run> m_run;
    std::shared_ptr<std::atomic<bool>> m_lastStop;
};

template <class Work, class Done>
void BackgroundJob::start(Work work, Done done) {
    using Result = std::invoke_result_t<Work&, JobControl&>;
    if constexpr (std::is_void_v<Result>) {
        begin(std::move(work), std::move(done));
    } else {
        auto result = std::make_shared<std::optional<Result>>();
        begin([work = std::move(work),
               result](JobControl& control) mutable { result->emplace(work(control)); },
              [done = std::move(done), result]() mutable { done(std::move(**result)); });
    }
}

}  // namespace tavmeli

#include "app/BackgroundJob.h"

#include <QtConcurrent/QtConcurrentRun>

namespace tavmeli {

// One run: what its worker shares with the event loop's thread, and the watcher that brings
// its end back.
struct BackgroundJob::Run {
    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::exception_ptr> failure = std::make_shared<std::exception_ptr>();
    std::function<void()> done;
    std::unique_ptr<QThreadPool> ownPool;
    // A child of the job, deleted later: a run may end inside the watcher's own signal.
    QFutureWatcher<void>* watcher = nullptr;

    void forget() {
        watcher->disconnect();
        watcher->deleteLater();
    }
};

BackgroundJob::BackgroundJob(QObject* owner, JobThread thread) : QObject(owner), m_thread(thread) {}

BackgroundJob::~BackgroundJob() {
    stop();
    // The watcher goes first, so nothing of the run reaches this object; an own thread's pool
    // then waits for the work, asked to stop, to end.
    if (m_run) {
        m_run->forget();
    }
}

void BackgroundJob::begin(std::function<void(JobControl&)> work, std::function<void()> done) {
    if (m_run) {
        // The run before is dropped: asked to stop, its end reaches nothing.
        m_run->stop->store(true);
        m_run->forget();
    }
    auto run = std::make_unique<Run>();
    run->watcher = new QFutureWatcher<void>(this);
    run->done = std::move(done);
    Run* const current = run.get();
    connect(run->watcher, &QFutureWatcher<void>::progressValueChanged, this,
            &BackgroundJob::progressed);
    connect(run->watcher, &QFutureWatcher<void>::finished, this,
            [this, current] { finish(current); });
    QThreadPool* pool = QThreadPool::globalInstance();
    if (m_thread == JobThread::Own) {
        run->ownPool = std::make_unique<QThreadPool>();
        run->ownPool->setMaxThreadCount(1);
        pool = run->ownPool.get();
    }
    run->watcher->setFuture(
        QtConcurrent::run(pool, [work = std::move(work), stop = run->stop,
                                 failure = run->failure](QPromise<void>& promise) {
            promise.setProgressRange(0, 100);
            JobControl control(promise, *stop);
            try {
                work(control);
            } catch (...) {
                *failure = std::current_exception();
            }
        }));
    m_lastStop = run->stop;
    // A dropped run's pool, if it has one, waits here for its thread (asked to stop).
    m_run = std::move(run);
}

void BackgroundJob::finish(Run* run) {
    if (m_run.get() != run) {
        return;
    }
    const std::unique_ptr<Run> ended = std::move(m_run);
    ended->forget();
    if (*ended->failure) {
        std::rethrow_exception(*ended->failure);
    }
    ended->done();
}

void BackgroundJob::stop() {
    if (m_run) {
        m_run->stop->store(true);
    }
}

bool BackgroundJob::stopAsked() const {
    return m_lastStop && m_lastStop->load();
}

void BackgroundJob::waitForEnd() {
    if (!m_run) {
        return;
    }
    const std::unique_ptr<Run> ended = std::move(m_run);
    ended->watcher->waitForFinished();
    ended->forget();
}

}  // namespace tavmeli

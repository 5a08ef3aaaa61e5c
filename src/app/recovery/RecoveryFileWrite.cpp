#include "app/recovery/RecoveryFileWrite.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/BackgroundJob.h"
#include "curve/ProjectFile.h"
#include "platform/FileReplacement.h"

namespace tavmeli {
namespace {

// Rows made into one block: large enough for few writes, small enough to give up soon.
constexpr std::size_t kBlockRows = 65536;

}  // namespace

RecoveryFileWrite::RecoveryFileWrite(const QString& path, std::shared_ptr<const StorageCurve> curve,
                                     std::function<void()> ended)
    : m_job(std::make_unique<BackgroundJob>(nullptr, JobThread::Own)) {
    // The work has its own copy of the curve and of the path, and leaves its outcome aside.
    m_job->start(
        [path, curve = std::move(curve), outcome = m_outcome](JobControl& control) {
            const std::atomic<bool>& givenUp = control.stopFlag();
            FileReplacement file(path);
            const bool written = forEachBlock(*curve, [&](std::string_view block) {
                return !givenUp.load() && file.write(block);
            });
            outcome->inPlace = written && !givenUp.load() && file.commit();
            outcome->problem = file.problem();
        },
        std::move(ended));
}

RecoveryFileWrite::~RecoveryFileWrite() {
    giveUp();
}

bool RecoveryFileWrite::wait() {
    m_job->waitForEnd();
    return m_outcome->inPlace;
}

std::string RecoveryFileWrite::problem() const {
    return m_outcome->problem;
}

bool RecoveryFileWrite::giveUp() {
    m_job->stop();
    return wait();
}

bool RecoveryFileWrite::forEachBlock(const StorageCurve& curve,
                                     const std::function<bool(std::string_view)>& block) {
    // The first line holds the headings; the rows follow as a project file holds them.
    std::string text;
    appendProjectFileRow(text, curve.headings().elevation, curve.headings().volume);
    if (!block(text)) {
        return false;
    }
    for (std::size_t first = 0; first < curve.size(); first += kBlockRows) {
        // A row is written as it would be at the start of a file only when it is the curve's
        // first (a leading byte order mark is quoted there): a later block begins with a byte
        // that stands for the text before it and is not handed on.
        text.assign(first == 0 ? 0 : 1, '\n');
        const std::size_t end = std::min(curve.size(), first + kBlockRows);
        for (std::size_t row = first; row < end; ++row) {
            appendProjectFileRow(text, curve[row].elevation, curve[row].volume);
        }
        if (!block(std::string_view(text).substr(first == 0 ? 0 : 1))) {
            return false;
        }
    }
    return true;
}

}  // namespace tavmeli

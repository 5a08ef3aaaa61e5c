/*
 * Checks the curve in the background and lists the outcome in a small tool window. A check hands a
 * snapshot of the curve and the number format to the job, whose work step turns the problems found
 * into a count and ready-made lines. The job's second callback passes these to the window, which
 * fills its list and shows itself, or hides when there is nothing to list. Either way the finished
 * signal goes out last, after the window has its new state.
 */
#include "app/main/CurveCheckPanel.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <utility>

#include "app/Application.h"
#include "app/BackgroundJob.h"

namespace tavmeli {
namespace {

// More lines would tell the operator nothing new; the summary gives the count.
constexpr std::size_t kShownProblems = 1000;

}  // namespace

CurveCheckPanel::CurveCheckPanel(QWidget* parent, Application& app)
    : QWidget(parent, Qt::Tool), m_app(app) {
    setObjectName(QStringLiteral("curveCheckPanel"));
    setWindowTitle(QStringLiteral("Curve check"));
    auto* layout = new QVBoxLayout(this);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("curveCheckSummary"));
    m_summary->setWordWrap(true);
    m_problemList = new QListWidget(this);
    m_problemList->setObjectName(QStringLiteral("curveProblemList"));
    m_problemList->setAccessibleName(QStringLiteral("Curve problems"));
    m_summary->setBuddy(m_problemList);
    m_closeButton = new QPushButton(QStringLiteral("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("curveCheckCloseButton"));
    layout->addWidget(m_summary);
    layout->addWidget(m_problemList);
    layout->addWidget(m_closeButton, 0, Qt::AlignRight);
    resize(460, 260);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::hide);
    m_check = new BackgroundJob(this);
}

CurveCheckPanel::~CurveCheckPanel() = default;

void CurveCheckPanel::checkCurve() {
    // The worker reads a snapshot, so the window may change the curve meanwhile.
    std::shared_ptr<const StorageCurve> curve = m_app.curveModel().snapshot();
    const NumberSeparators format = m_app.services().locale.numberSeparators();
    // The lambda owns its share of the snapshot and its own copy of the format, so the work reads
    // nothing through this panel or the application. The tavmeli:: prefix is needed because the
    // member of the same name hides the free function.
    m_check->start([curve = std::move(curve), format](
                       JobControl&) { return findingsOf(tavmeli::checkCurve(*curve, format)); },
                   [this](const Findings& findings) { showFindings(findings); });
}

bool CurveCheckPanel::isChecking() const {
    return m_check->isRunning();
}

CurveCheckPanel::Findings CurveCheckPanel::findingsOf(const std::vector<CurveProblem>& problems) {
    Findings findings;
    // The full count is kept apart from the lines, so the summary stays right when the list is cut
    // short.
    findings.problems = problems.size();
    for (std::size_t i = 0; i < problems.size() && i < kShownProblems; ++i) {
        findings.lines.append(QString::fromStdString(describeCurveProblem(problems[i])));
    }
    // With 1500 problems the list holds 1000 lines and "... and 500 more"; with exactly 1000 the
    // extra line is left out.
    if (problems.size() > kShownProblems) {
        findings.lines.append(
            QStringLiteral("... and %1 more").arg(problems.size() - kShownProblems));
    }
    return findings;
}

void CurveCheckPanel::showFindings(const Findings& findings) {
    m_problemList->clear();
    if (findings.problems == 0) {
        // Hiding also removes a window left open by an earlier check that did find problems.
        hide();
        emit checkFinished(0);
        return;
    }
    m_summary->setText(findings.problems == 1
                           ? QStringLiteral("The curve has a problem:")
                           : QStringLiteral("The curve has %1 problems:").arg(findings.problems));
    m_problemList->addItems(findings.lines);
    // At the main window's top right corner the first time, without taking the focus from it.
    if (!m_placed && parentWidget() != nullptr) {
        // With the main window's right edge at 1279 and a panel 460 wide, the left edge is 1279 -
        // 460 - 24 = 795. Later checks skip this, so a panel the operator has moved stays there.
        const QRect main = parentWidget()->geometry();
        move(main.right() - width() - 24, main.top() + 48);
        m_placed = true;
    }
    // Must be set before show(), which reads it to decide whether the window is activated.
    setAttribute(Qt::WA_ShowWithoutActivating);
    show();
    emit checkFinished(static_cast<int>(findings.problems));
}

}  // namespace tavmeli

// The main window's volume query: whether it is on, the bars over the chart and the display boxes
// that show its answer.
#include "app/main/LevelIndicator.h"
#include "app/main/LevelQueryPanel.h"
#include "app/main/MainWindow.h"

namespace tavmeli {

void MainWindow::setQueryOn(bool on) {
    m_queryOn = on;
    m_queryPanel->setQueryEnabled(on);
    updateLevelQueryOn();
}

void MainWindow::updateLevelQueryOn() {
    const bool on = m_queryOn && m_workPanelInFront;
    if (m_app.session().isLevelQueryOn() != on) {
        m_app.session().setLevelQueryOn(on);
    }
}

bool MainWindow::drawLevelIndicator() {
    // At the level last answered, with its volume on the curve as it is now, whatever the level
    // box holds by now; the level box's level when no query has answered yet.
    if (const std::optional<VolumeAnswer>& answer = m_app.session().lastAnswer()) {
        const std::optional<LevelOnCurve> found = m_app.levelQuery().onCurve(answer->level);
        if (!found || !m_levelIndicator->mark(found->level, found->volume)) {
            return false;
        }
        m_queryPanel->showAnswer();
        return true;
    }
    const std::optional<LevelOnCurve> found = m_queryPanel->levelOnCurve();
    if (!found || !m_levelIndicator->mark(found->level, found->volume)) {
        return false;
    }
    m_queryPanel->showLevelOnCurve(*found);
    return true;
}

bool MainWindow::markLevel(double level, double volume) {
    if (!m_levelIndicator->mark(level, volume)) {
        return false;
    }
    m_queryPanel->showAnswer();
    return true;
}

void MainWindow::queryVolume() {
    m_queryPanel->queryVolume();
}

void MainWindow::forgetAnswer() {
    m_app.session().clearAnswer();
    m_levelIndicator->clear();
}

}  // namespace tavmeli

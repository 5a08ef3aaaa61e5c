#pragma once

#include <QStringList>
#include <QWidget>
#include <cstddef>

#include "curve/CurveCheck.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tavmeli {

class Application;
class BackgroundJob;

// The curve check after an Open or an import: it runs on a copy of the curve on a worker
// thread, so a curve of a million rows does not hold up the window, and shows what it found in
// this small window beside the main window, one line per problem with its row, never in a
// message box. It stays hidden while the curve is sound; the curve stays open either way.
class CurveCheckPanel final : public QWidget {
    Q_OBJECT
  public:
    // Shown over the parent window.
    CurveCheckPanel(QWidget* parent, Application& app);
    ~CurveCheckPanel() override;

    // Checks the application's curve as it is now; a check still running is dropped.
    void checkCurve();
    // Whether a check is running.
    bool isChecking() const;

  Q_SIGNALS:
    void checkFinished(int problems);

  private:
    // What the window shows of a check: the count and the lines of the first problems. It is
    // made on the worker, so that a curve with a million problems costs the window nothing.
    struct Findings {
        std::size_t problems = 0;
        QStringList lines;
    };
    static Findings findingsOf(const std::vector<CurveProblem>& problems);
    void showFindings(const Findings& findings);

    Application& m_app;
    QLabel* m_summary = nullptr;
    QListWidget* m_problemList = nullptr;
    QPushButton* m_closeButton = nullptr;
    BackgroundJob* m_check = nullptr;
    bool m_placed = false;
};

}  // namespace tavmeli

#pragma once

#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

namespace tavmeli {

// Makes a window take project files dropped on it: a drag that brings one is accepted, and its
// drop is handed on as fileDropped.
class ProjectFileDrop final : public QObject {
    Q_OBJECT
  public:
    // Watches the window's drag and drop events; it is owned by the window.
    explicit ProjectFileDrop(QWidget& window);

    // The project file (*.acv) that dropped data names: exactly one local file whose name ends
    // in ".acv" in any letter case; empty for anything else.
    static QString projectFileIn(const QMimeData* data);

  Q_SIGNALS:
    void fileDropped(const QString& path);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tavmeli

/*
 * Filters the window's events for drags and drops, and emits fileDropped when a drop names one
 * project file.
 */
#include "app/main/ProjectFileDrop.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace tavmeli {

ProjectFileDrop::ProjectFileDrop(QWidget& window) : QObject(&window) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

QString ProjectFileDrop::projectFileIn(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) {
        return {};
    }
    const QString path = urls.constFirst().toLocalFile();
    return path.endsWith(QStringLiteral(".acv"), Qt::CaseInsensitive) ? path : QString();
}

bool ProjectFileDrop::eventFilter(QObject* watched, QEvent* event) {
    // Other events go on to the window untouched.
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::Drop) {
        return QObject::eventFilter(watched, event);
    }
    // The cast holds for both kinds, as QDragEnterEvent derives from QDropEvent.
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = projectFileIn(drop->mimeData());
    if (path.isEmpty()) {
        drop->ignore();
        // True ends the event here, so the window's own handlers do not see it.
        return true;
    }
    drop->acceptProposedAction();
    // Entering only accepts the drag, without which no drop would follow; the signal waits for the
    // drop.
    if (event->type() == QEvent::Drop) {
        emit fileDropped(path);
    }
    return true;
}

}  // namespace tavmeli

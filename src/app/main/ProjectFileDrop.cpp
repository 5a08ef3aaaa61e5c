#include "app/main/ProjectFileDrop.h"

#include <QMimeData>
#include <QUrl>

namespace tavmeli {

QString droppedProjectFile(const QMimeData* data) {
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

}  // namespace tavmeli

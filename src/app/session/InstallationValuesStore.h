#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "gauge/InstallationValues.h"
#include "platform/FileStore.h"

namespace tavmeli {

class Application;

// The tide gauge installation's values, kept in reduced-depth.ini in the settings folder (beside
// settings.ini, whose layout stays as it is). Read on first use; written, through a temporary file
// and a rename, each time the values are stored.
class InstallationValuesStore final : public QObject {
    Q_OBJECT
  public:
    explicit InstallationValuesStore(Application& app);

    // Nothing until values have been stored (or when the file does not read).
    std::optional<InstallationValues> values() const;
    // Keeps the values for this run and writes them to the file; not written, with the reason,
    // when the write failed (the values are kept for the run all the same, the file keeps what it
    // held).
    FileWrite store(const InstallationValues& values);
    QString filePath() const;

  Q_SIGNALS:
    void changed();

  private:
    void readOnce() const;

    Application& m_app;
    mutable bool m_read = false;
    mutable std::optional<InstallationValues> m_values;
};

}  // namespace tavmeli

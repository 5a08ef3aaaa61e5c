#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "platform/history/HistoryLocation.h"
#include "support/PostgresCluster.h"

namespace tavmeli::testing {

// The two databases every store test runs against.
enum class Backend { SQLite, PostgreSQL };

inline std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::SQLite ? "SQLite" : "PostgreSQL";
}

// New empty stores of one kind: SQLite files in a temporary folder, or databases of one
// PostgreSQL server started for the test program and stopped at its end.
class HistoryBackends {
  public:
    static PostgresCluster& cluster() {
        static PostgresCluster server;
        return server;
    }

    // A location for a store no one has used; the reason it cannot be had in `skip`.
    HistoryLocation freshLocation(Backend backend, std::string& skip) {
        ++m_count;
        if (backend == Backend::SQLite) {
            HistoryLocation location;
            location.sqlitePath = m_folder.filePath(QStringLiteral("h%1.sqlite").arg(m_count));
            return location;
        }
        if (!PostgresCluster::isInstalled()) {
            skip = "postgresql-15 is not installed";
            return {};
        }
        static int databases = 0;
        const QString url = cluster().createDatabase(QStringLiteral("history%1").arg(++databases));
        if (url.isEmpty()) {
            ADD_FAILURE() << "no PostgreSQL database: " << cluster().problem().toStdString();
            return {};
        }
        return *historyLocationFromText(url).location;
    }

    QString folderPath() const { return m_folder.path(); }

  private:
    QTemporaryDir m_folder;
    int m_count = 0;
};

}  // namespace tavmeli::testing

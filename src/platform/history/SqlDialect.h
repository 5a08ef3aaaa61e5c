#pragma once

namespace tavmeli {

// The two databases the history is kept in; their SQL differs in a few words only.
enum class SqlDialect { SQLite, PostgreSQL };

}  // namespace tavmeli

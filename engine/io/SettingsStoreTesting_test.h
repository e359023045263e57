#pragma once

// For tests: checks a settings file the way a reopening app would trust it.
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace engine::testing {

// SQLite's own integrity check of a closed store file: "ok" when sound.
inline std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string result = "no result";
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

// Every stored row of a store file as key, type and the value's bytes, by key.
using StoredRow = std::tuple<std::string, int, std::string>;
inline std::vector<StoredRow> StoredRows(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::vector<StoredRow> rows;
    if (sqlite3_prepare_v2(db, "SELECT key, type, CAST(value AS BLOB) FROM settings ORDER BY key",
                           -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 2));
            rows.emplace_back(
                reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                sqlite3_column_int(statement, 1),
                std::string(bytes ? bytes : "", size_t(sqlite3_column_bytes(statement, 2))));
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

}  // namespace engine::testing

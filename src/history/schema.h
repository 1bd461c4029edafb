#pragma once

class QSqlDatabase;
class QSqlError;

// The layout of the history file, one numbered step per version. A file of any older
// version is brought up to date step by step inside one transaction, so it either
// reaches the current version whole or stays as it was.
namespace history::schema {

// The version this program writes (PRAGMA user_version).
int current();

// Applies the steps after the file's version up to current(); false with `error` set
// on failure, and then the file is as it was.
bool migrate(const QSqlDatabase &db, QSqlError *error);

} // namespace history::schema

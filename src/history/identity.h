#pragma once

#include <QString>
#include <QStringList>

class QSqlDatabase;
class QSqlError;

// A pupil's identity and its row, shared by adding a pupil here and by importing one.
namespace history::identity {

// A new identity: 32 hexadecimal digits, random, so two PCs never make the same one.
QString make();
// Whether `text` can be an identity (as make() writes them, or as version 9 of the schema
// gave the pupils already there).
bool valid(const QString &text);
// Characters as the pupil sees them: an emoji or a letter with its accent counts once.
int visibleLength(const QString &text);
// A name as compared: trimmed, composed the same way, case folded.
QString folded(const QString &name);
// The drawing for a new pupil: the one least used by `inUse`, so neighbours rarely look alike.
QString pictureFor(const QStringList &inUse);
// Adds a pupil with `identity`, in the caller's transaction; its id, or 0 with `error` set.
qint64 insertPupil(const QSqlDatabase &db, const QString &name, const QString &picture,
                   const QString &identity, QSqlError *error);

} // namespace history::identity

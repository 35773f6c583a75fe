#pragma once

#include <QString>
#include <QStringList>

// Our files hold profile names, organisation ids, account details and rewrite rules: our
// folders are owner-only (0700) and our files too (0600), whatever the umask.
namespace PrivateFiles {

// An empty file of mode 0600 where none is (its folder made private first), so that writers
// that keep an existing file's mode (QSettings, QSaveFile) keep it owner-only. An existing
// file is left as it is. False when it cannot be made.
bool ensureFile(const QString& path);

// The folder made 0700 and everything in it stripped of group and other bits. Links are not
// followed and entries of other owners are left alone.
void tighten(const QString& root);

// Our folders: <config>/Spendlark, <data>/Spendlark and <cache>/Spendlark.
QStringList ourFolders();
void tightenOurFolders();

} // namespace PrivateFiles

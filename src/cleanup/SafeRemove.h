#pragma once

#include <QString>

// Removal that never follows a link: the tree is walked by descriptor (openat with O_NOFOLLOW,
// unlinkat), so a link anywhere in it, the item itself included, is removed as a link and
// what it points at stays. Only the item's parent folders are resolved as paths.
namespace SafeRemove {

// Whether anything (a link included) is at the path.
bool exists(const QString& path);
// Removes the item and everything under it. A missing item is success. Returns the empty
// string on success, else what failed ("Could not remove <path>: <reason>").
QString removeItem(const QString& path);
// Reads a regular file that is not a link; false when it cannot (missing, a link, a FIFO or
// other special file, unreadable).
bool readNoFollow(const QString& path, QByteArray* bytes);

} // namespace SafeRemove

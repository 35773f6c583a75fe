#pragma once

#include <QString>

// Shows a file selected in the desktop's file manager. The call returns at once and never
// reports an error: a path that does not exist is still handed to the file manager.
class FileRevealer
{
public:
    virtual ~FileRevealer() = default;
    virtual void reveal(const QString& path) = 0;

    // org.freedesktop.FileManager1.ShowItems on the session bus; when no file manager answers
    // it, the containing folder is opened through the desktop (QDesktopServices).
    static FileRevealer& shared();
};

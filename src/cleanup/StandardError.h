#pragma once

#include <QString>

// Writes the text and a line feed to standard error as UTF-8 in one write, so the lines of two
// processes that share it never interleave.
void writeStandardErrorLine(const QString& text);

#pragma once

#include <QString>
#include <QStringList>

// Fills %1, %2… of a translated format. A table that lacks the key hands back the key itself,
// which has no markers: it is then returned as it is, without QString::arg's warning.
QString translatedFormat(const QString& format, const QStringList& arguments);

#include "TranslatedFormat.h"

QString translatedFormat(const QString& format, const QStringList& arguments)
{
    for (int i = 0; i < arguments.size(); ++i)
        if (!format.contains(QLatin1Char('%') + QString::number(i + 1)))
            return format;
    QString out = format;
    for (const QString& argument : arguments)
        out = out.arg(argument);
    return out;
}

#include "WebSignInCookie.h"

bool cookieDomainMatches(const QString& cookieDomain, const QString& host)
{
    if (host.isEmpty())
        return false;
    QString domain = cookieDomain.toLower();
    if (domain.startsWith(QLatin1Char('.')))
        domain.remove(0, 1);
    if (domain.isEmpty() || domain.startsWith(QLatin1Char('.')))
        return false;
    const QString wanted = host.toLower();
    return domain == wanted || domain.endsWith(QLatin1Char('.') + wanted);
}

#pragma once

#include <QUrl>

// Addresses that come from outside or from settings are used only over https; plain http
// only to this machine (tests and local servers).
bool isSafeWebAddress(const QUrl& url);

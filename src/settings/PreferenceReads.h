#pragma once

#include "PreferenceStore.h"

#include <optional>

// Strict reads of the settings layer: a value counts only when it has the expected type,
// as the stored formats expect ("not text" reads as absent even when it is a number).
namespace PreferenceReads {

// Text only (INI files keep everything as text, so this matters for forced values).
std::optional<QString> text(const PreferenceStore& store, const QString& key);
// Any present value reads as a flag; absent gives the fallback.
bool flag(const PreferenceStore& store, const QString& key, bool whenAbsent);
// The value under the key, counted only when management forces the key.
QVariant forced(const PreferenceStore& store, const QString& key);

} // namespace PreferenceReads

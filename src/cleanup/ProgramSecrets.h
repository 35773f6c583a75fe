#pragma once

#include <QString>

// Every Secret Service item the program writes carries its schema "com.spendlark.GenericPassword".
namespace ProgramSecrets {
// Deletes them all; the empty string, or the Secret Service's error.
QString deleteAll();
// How many there are (-1 when the Secret Service cannot be asked).
int count();
} // namespace ProgramSecrets

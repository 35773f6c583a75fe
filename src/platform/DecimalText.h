#pragma once

#include <QString>

// The shortest fixed-point text that reads back as the same double, with at least one fraction
// digit ("45.0", "12.5"), whatever the user's locale. Not-a-number and infinities keep their
// plain spelling.
QString shortestDecimalText(double value);

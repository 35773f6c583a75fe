#pragma once

#include <QString>

#include <optional>

// What the request capture does to a URL, a body or an error text before it is stored, so that
// no credential reaches the capture file.
//
// Masking never depends on a parser: JSON bodies (whole, or one document per line, or a
// server-sent event stream) are walked by field name first, and every text then goes through a
// raw pass that finds secret-named pairs in any form ("name": value, name=value, name: value,
// header lines, XML elements, escaped JSON inside strings), user info in URLs in any spelling,
// bearer tokens, and keys and tokens known by their shape (session keys, provider and
// repository tokens, JSON Web Tokens) wherever they stand. A body holding a credential in a shape the
// raw pass cannot bound (a name/value record or a [name, value] pair outside parsed JSON) is not
// stored at all.
namespace CaptureMasking {

// The text that stands in for a masked value, and for a body that is not stored.
QString redacted();
QString withheld();

// Whether a field, parameter, header or cookie of that name holds a credential. Errs on the
// safe side: counts such as "input_tokens" are masked too.
bool isSecretName(const QString& name);

// The URL as it was sent, with its user info and secret-named query and fragment values
// replaced by "%3Credacted%3E" (nothing else is re-encoded).
QString maskURL(const QString& url);
// A text with every secret the raw pass finds replaced by "<redacted>".
QString maskText(const QString& text);
// A body or an error text, masked; none when it cannot be masked with confidence.
std::optional<QString> maskBody(const QString& text);

} // namespace CaptureMasking

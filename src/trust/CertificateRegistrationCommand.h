#pragma once

#include <QByteArray>

#include <cstdint>
#include <functional>

class CertificateService;

// "--register-certificate [--force]": makes sure the local CA exists, its combined bundle is
// current and the user trusts it, writing "sl: " lines to standard error. 0 success, 1 failure.
namespace CertificateRegistrationCommand {

using Writer = std::function<void(const QByteArray& line)>; // one line, without its line feed

std::int32_t run(bool force);
std::int32_t run(bool force, CertificateService& service, const Writer& writeLine);

} // namespace CertificateRegistrationCommand

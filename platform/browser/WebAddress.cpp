/*
 * Checks an address for length, characters, scheme and the start of a host, in that order, and
 * returns the first failure. After the scheme only one character is examined; the rest of the
 * address is not parsed.
 */
#include "platform/browser/WebAddress.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {
namespace {

constexpr std::size_t kMaxLength = 2048;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // tolower is undefined for negative char values, hence the casts.
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsPrintableAscii(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte < 0x7F;
}

}  // namespace

engine::Status ValidateWebAddress(std::string_view url) {
    if (url.empty() || url.size() > kMaxLength)
        return engine::Error{"address is empty or too long"};
    if (!std::all_of(url.begin(), url.end(), IsPrintableAscii)) {
        return engine::Error{"address holds spaces, control or non-ASCII characters"};
    }
    std::string_view rest;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithNoCase(url, scheme))
            rest = url.substr(scheme.size());
    }
    if (rest.data() == nullptr)
        return engine::Error{"only http and https addresses are opened"};
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
        return engine::Error{"address has no host"};
    }
    return engine::Status::Success();
}

}  // namespace platform

#pragma once

namespace zorbatel::testing {

// Whether this build runs under AddressSanitizer (the asan preset).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool UnderAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool UnderAddressSanitizer = false;
#endif

}  // namespace zorbatel::testing

#pragma once
// KW_SANITIZED_BUILD is defined where the tests are built with AddressSanitizer (GCC or clang).
#if defined(__SANITIZE_ADDRESS__)
#define KW_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KW_SANITIZED_BUILD 1
#endif
#endif

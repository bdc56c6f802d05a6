/*
 * Splits an address into scheme and host through a temporary libcurl URL handle; a text without a
 * scheme or a host gives nothing.
 */
#include "engine/web/WebUrl.h"

#include <curl/curl.h>

namespace engine {
namespace {

std::optional<std::string> Part(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return std::nullopt;
  // libcurl allocated the text, so it is copied and then released with curl_free.
  std::string value = text;
  curl_free(text);
  return value;
}

}  // namespace

std::optional<WebUrl> WebUrl::Parse(const std::string& text) {
  CURLU* url = curl_url();
  if (!url) return std::nullopt;
  std::optional<WebUrl> parsed;
  if (curl_url_set(url, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
    auto scheme = Part(url, CURLUPART_SCHEME);
    auto host = Part(url, CURLUPART_HOST);
    if (scheme && host) parsed = WebUrl{*scheme, *host};
  }
  curl_url_cleanup(url);
  return parsed;
}

}  // namespace engine

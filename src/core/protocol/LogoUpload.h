#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/protocol/Request.h"

namespace vantorra {

class Global;

// The one request with a picture in its body: the company's details and its custom logo as a
// multipart form, sent by the company registration and by the account change.
inline constexpr std::string_view kLogoUploadBoundary = "Soq132xxQAW--1473Trwqa449";
inline constexpr std::string_view kLogoUploadContentType =
    "Content-Type: multipart/form-data; boundary=Soq132xxQAW--1473Trwqa449";

// What the upload says of the company besides its logo.
struct CompanyDetails {
  std::string name;
  std::string code;
  std::int32_t style = 0;
  std::array<std::int32_t, 3> colors{};  // packed, areas 1, 2 and 3
};

// A livery colour area as the server takes it: R + G x 256 + B x 65536.
std::int32_t packedColor(const std::array<std::int32_t, 3>& rgb);

// The body: the login, the details and the logo file's bytes as they are, under the file name of
// the logo cache. Field values go as they are (a multipart body needs no escaping); the file name
// is the cache's safe one, with any double quote written "%22" inside its quoted header value.
// The body ends with one zero byte, which its length counts.
std::string logoUploadBody(std::string_view userId, std::string_view password, std::int32_t channel,
                           const CompanyDetails& company, std::string_view png);

// The upload to `path`, with the login of Global and the multipart content type.
Request logoUploadRequest(const Global& global, std::string path, std::int32_t tag,
                          const CompanyDetails& company, std::string_view png);

}  // namespace vantorra

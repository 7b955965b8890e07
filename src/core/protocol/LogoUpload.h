#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/protocol/FormBody.h"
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

// The own company as Global holds it: companyNames[0], companyCodes[0], planeStyle and the
// three parts of planeColors packed.
CompanyDetails ownCompanyDetails(const Global& global);

// The form that registers the company, or changes it later, without a picture: the login, then
// name, code, style, color0..color2 and logo_idx (logoIds[0]).
FormBody companyForm(const Global& global, const CompanyDetails& company);

// The body: the login, the details and the logo file's bytes as they are, under the logo cache's
// file name for `logoCompany` (the account change sends an empty name and code, but the logo is
// still the company's). Field values go as they are (a multipart body needs no escaping); the
// file name is the cache's safe one, with any double quote written "%22" inside its quoted
// header value. The body ends with one zero byte, which its length counts.
std::string logoUploadBody(std::string_view userId, std::string_view password, std::int32_t channel,
                           const CompanyDetails& company, std::string_view logoCompany,
                           std::string_view png);

// The upload to `path`, with the login of Global, the logo named after the own company
// (companyNames[0]) and the multipart content type.
Request logoUploadRequest(const Global& global, std::string path, std::int32_t tag,
                          const CompanyDetails& company, std::string_view png);

}  // namespace vantorra

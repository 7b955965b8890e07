/*
 * Prepares the company's details for sending, either as a plain form or as a multipart body that
 * carries the logo picture. Both take a CompanyDetails, which can be filled from Global or by the
 * caller, and put the login in front. The plain form escapes its text through FormBody, while the
 * multipart body writes field values unchanged and marks the parts with a fixed boundary.
 */
#include "core/protocol/LogoUpload.h"

#include "core/protocol/LogoCache.h"
#include "core/state/Global.h"

namespace vantorra {

namespace {

// A part opens with "--" and the boundary, and an empty line ends its header. The name goes in
// unescaped, so it must not contain a double quote.
void addField(std::string& body, std::string_view name, std::string_view value) {
  body += "--";
  body += kLogoUploadBoundary;
  body += "\r\nContent-Disposition: form-data; name=\"";
  body += name;
  body += "\"\r\n\r\n";
  body += value;
  body += "\r\n";
}

std::string quotedFileName(std::string_view fileName) {
  std::string out;
  for (char c : fileName) {
    // A bare quote would end the quoted file name early: ch3_A"B.png is written as ch3_A%22B.png.
    if (c == '"') {
      out += "%22";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::int32_t packedColor(const std::array<std::int32_t, 3>& rgb) {
  // Red 255, green 128 and blue 0 give 255 + 32768 + 0 = 33023. Parts must lie in 0 to 255, or
  // they spill into the neighbouring colour.
  return rgb[0] + rgb[1] * 256 + rgb[2] * 65536;
}

CompanyDetails ownCompanyDetails(const Global& global) {
  CompanyDetails company{.name = global.companyNames[0],
                         .code = global.companyCodes[0],
                         .style = global.planeStyle,
                         .colors = {}};
  for (std::size_t i = 0; i < company.colors.size(); ++i)
    company.colors[i] = packedColor(global.planeColors[i]);
  return company;
}

FormBody companyForm(const Global& global, const CompanyDetails& company) {
  return FormBody::login(global)
      .add("name", company.name)
      .add("code", company.code)
      .add("style", company.style)
      .add("color0", company.colors[0])
      .add("color1", company.colors[1])
      .add("color2", company.colors[2])
      .add("logo_idx", global.logoIds[0]);
}

std::string logoUploadBody(std::string_view userId, std::string_view password, std::int32_t channel,
                           const CompanyDetails& company, std::string_view logoCompany,
                           std::string_view png) {
  std::string body;
  // The extra 1024 bytes are for the text around the picture; a longer text just makes the string
  // grow.
  body.reserve(png.size() + 1024);
  addField(body, "userid", userId);
  addField(body, "passwd", password);
  addField(body, "name", company.name);
  addField(body, "code", company.code);
  addField(body, "style", std::to_string(company.style));
  addField(body, "color0", std::to_string(company.colors[0]));
  addField(body, "color1", std::to_string(company.colors[1]));
  addField(body, "color2", std::to_string(company.colors[2]));
  body += "\r\n--";
  body += kLogoUploadBoundary;
  body += "\r\nContent-Disposition: form-data; name=\"logo\"; filename=\"";
  body += quotedFileName(LogoCache::fileName(channel, logoCompany));
  body += "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
  // Appended as a view with its own length, so zero bytes inside the picture do not cut it short.
  body += png;
  // The line break belongs to the boundary, not to the picture; the "--" after the boundary closes
  // the form.
  body += "\r\n--";
  body += kLogoUploadBoundary;
  body += "--\r\n";
  // Added as a single character, since a zero at the end of a string literal would not be
  // appended.
  body += '\0';
  return body;
}

Request logoUploadRequest(const Global& global, std::string path, std::int32_t tag,
                          const CompanyDetails& company, std::string_view png) {
  return {.path = std::move(path),
          .body = logoUploadBody(global.userId, global.userPassword, global.channel, company,
                                 global.companyNames[0], png),
          .tag = tag,
          .contentType = std::string(kLogoUploadContentType)};
}

}  // namespace vantorra

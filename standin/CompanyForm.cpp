/*
 * Reads request fields for company forms, refusing a text that fails the caller's rule with an
 * error naming its key.
 */
#include "standin/CompanyForm.h"

#include "standin/RequestError.h"
#include "standin/Router.h"

namespace vantorra::standin {

const std::string& checkedText(const Call& call, const std::string& key,
                               bool (*valid)(std::string_view)) {
  const std::string& text = call.form.text(key);
  if (!valid(text)) throw RequestError("bad_value:" + key);
  return text;
}

Livery readLivery(const Call& call) {
  constexpr std::int32_t kWhite = 0xffffff;
  // Braced values are evaluated left to right, so style is read first, then color0 to color2.
  return {call.form.int32("style", 0, 2),
          {call.form.int32("color0", 0, kWhite), call.form.int32("color1", 0, kWhite),
           call.form.int32("color2", 0, kWhite)}};
}

}  // namespace vantorra::standin

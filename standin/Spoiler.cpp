/*
 * Alters one game reply on its way out, once the control has asked for it. arm() keeps a single
 * order, a newer one replacing one still waiting, and apply() takes it out at the first matching
 * path, so that it spoils one reply. The mutex guards the order, not the answer.
 */
#include "standin/Spoiler.h"

#include "standin/Router.h"
#include "standin/TurnKeeper.h"

namespace vantorra::standin {

namespace {

constexpr char kSeparator[] = "` ";
constexpr int kServerFault = 500;

}  // namespace

void Spoiler::arm(Spoil how, std::string path) {
  std::lock_guard lock(mutex_);
  armed_ = Armed{how, std::move(path)};
}

bool Spoiler::apply(std::string_view path, Answer& answer) {
  std::optional<Armed> armed;
  {
    std::lock_guard lock(mutex_);
    if (!armed_) return false;
    // The paths the game asks for carry a leading "/"; the control names them without it.
    const std::size_t start = path.find_first_not_of('/');
    const std::string_view asked = start == std::string_view::npos ? "" : path.substr(start);
    if (!armed_->path.empty() && armed_->path != asked) return false;
    armed = std::move(armed_);
    armed_.reset();
  }
  switch (armed->how) {
    case Spoil::kCut: {
      // "a` b` ok" becomes "a` b"; a body without a separator is left empty.
      const std::size_t last = answer.body.rfind(kSeparator);
      answer.body.resize(last == std::string::npos ? 0 : last);
      break;
    }
    case Spoil::kSorry:
      answer.body = kTurnOverReply;
      break;
    case Spoil::kHttpError:
      answer.body.clear();
      answer.status = kServerFault;
      break;
  }
  answer.picture = false;
  return true;
}

}  // namespace vantorra::standin

/*
 * Joins the two bases by giving the requester this screen as its node.
 */
#include "core/ui/CVTLayer.h"

namespace vantorra {

CVTLayer::CVTLayer() : ServerRequester(static_cast<Node&>(*this)) {}
CVTLayer::~CVTLayer() = default;

}  // namespace vantorra

#pragma once

namespace vantorra {
class Global;
}

namespace vantorra::bench {

// A fleet of `count` aircraft over every model, many on 4000 routes, some on order, on the market
// or leased, with ties on every key.
void fillFleet(Global& g, int count);

}  // namespace vantorra::bench

#pragma once

#include <cstdint>
#include <optional>

namespace vantorra {

class Global;

// The three slot requests that may wait over all airports. An entry is free while its due time
// is 0; a due entry (countdown 0, due time set) stays until the hub grants it.

// The seconds until a normal request is granted, and until a release or an urgent one is.
inline constexpr int kSlotRequestSeconds = 901;
inline constexpr int kQuickSlotRequestSeconds = 1;

std::optional<int> firstFreeSlotRequest(const Global& g);
// Whether the place has an entry in the queue.
bool slotRequestWaitsAt(const Global& g, int city, int place);
// An accepted request of `count` slots at the selected place: the first free entry takes it,
// due 901 seconds from the server's now, or 1 second for a release or an urgent request. False
// when no entry is free.
bool queueSlotRequest(Global& g, std::int32_t count, bool urgent);
// The countdowns again from the due times; due entries are left to the hub's completion.
void searchSlotRequest(Global& g);

}  // namespace vantorra

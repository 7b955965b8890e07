#pragma once

#include "Kit.h"
#include "Params.h"

namespace vantorra::art {

// The living airport of the airport screen, drawn in one 2:1 isometric projection so that its
// pieces meet where the game places them: the runways and taxiways run along the aircraft's
// paths, the gates stand where they stop.

// A backdrop (`scene` 0 to 18, `night` 0 or 1): sky and far country along the top, the ground,
// the apron, the taxiways and gate stands, service roads and the control tower.
void airportBackdrop(Kit& kit, const Params& params);
// A runway (`form` 0 the first, 1 the other two; `night`): asphalt, markings, edge lights.
void airportRunway(Kit& kit, const Params& params);
// A terminal (`style` 0 or 1, `level` 1 to 8, `night`), growing with its level.
void airportTerminal(Kit& kit, const Params& params);
// A taxiing airliner (`heading` 0 right-down, 1 right-up, 2 left-up, 3 left-down; `livery` 0 to
// 2; `night`), or its shadow (`shadow=1`).
void airportPlane(Kit& kit, const Params& params);
// The smaller pieces (`kind`: tank, warehouse, shop, truck, windsock, radar), by `variant`
// (size, or truck 0 and 1), `frame` (animation), `night`, and `light=1` for the glow overlays.
void airportPiece(Kit& kit, const Params& params);
// A card of the airport screen: a panel (`tone`, a header band of `header` points, an `accent`
// colour along its top) with a lit symbol (`icon` at `icon-at`, `icon-size`), dimmed when
// `off=1`; `pips` (1 to 8) draws the level as lit marks of eight instead of a symbol.
void airportCard(Kit& kit, const Params& params);

}  // namespace vantorra::art

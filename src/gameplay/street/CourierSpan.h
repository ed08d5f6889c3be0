#pragma once

namespace vel {

// The courier's extent along the street and across it, worked out once a
// frame for every row; unknown without a courier.
struct CourierSpan {
  bool known = false;
  float minZ = 0, maxZ = 0;
  float minX = 0, maxX = 0;

  // A row is near within a row's depth of the courier's box: its own row and
  // the neighbours, the only ones whose objects can touch it. Every row is
  // near while the courier is unknown.
  bool Near(float rowMinZ, float rowMaxZ) const;
  // How far beyond the row's own stretch a courier's box counts as near.
  static float NearDistance();
};

const CourierSpan& CourierSpanNow();

}  // namespace vel

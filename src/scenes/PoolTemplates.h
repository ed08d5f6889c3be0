#pragma once

namespace vel {

class PoolManager;

// Configures the pools of the main scene: one entry per world-object kind the
// game asks for and per pooled UI object, each with its template and the
// number of objects built in advance.
void BuildPoolTemplates(PoolManager& pools);
// The inventory's category of balls and the carousel's cells.
void BuildInventoryPools(PoolManager& pools);

}  // namespace vel

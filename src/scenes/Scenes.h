#pragma once

namespace vel {

// Registers the builders of the "Loading" and "Main" scenes.
void RegisterScenes();
void BuildLoadingScene(class SceneBuild& build);
void BuildMainScene(class SceneBuild& build);

}  // namespace vel

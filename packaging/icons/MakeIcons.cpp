// Draws the game's icon at every size the desktop asks for: the courier with a
// parcel, through the game's own models and renderer, on a rounded tile of the
// game's sky. Run by the build; needs no display (SDL's offscreen driver).
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "art/models/CourierModels.h"
#include "art/models/DeliveryItemModels.h"
#include "art/models/ModelSizes.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/sdl/SdlDevice.h"

namespace {

// The picture is drawn this large and shrunk, so the small sizes are averaged, not sampled.
constexpr int DRAWN = 1024;
constexpr vel::Color TILE{0.53f, 0.81f, 0.92f, 1.0f};
// Corner radius of the tile, a share of its side.
constexpr float CORNER = 0.2f;

struct Rgba {
  int size = 0;
  std::vector<unsigned char> pixels;
};

// The middle square of a portrait picture, with the tile's corners cut away.
Rgba RoundedTile(const vel::ScreenPicture& picture) {
  Rgba tile;
  tile.size = picture.width;
  tile.pixels.resize(static_cast<std::size_t>(tile.size) * tile.size * 4);
  const int top = (picture.height - tile.size) / 2;
  const float radius = CORNER * tile.size;
  for (int y = 0; y < tile.size; ++y) {
    for (int x = 0; x < tile.size; ++x) {
      const unsigned char* from = &picture.rgb[(static_cast<std::size_t>(top + y) * picture.width + x) * 3];
      unsigned char* to = &tile.pixels[(static_cast<std::size_t>(y) * tile.size + x) * 4];
      to[0] = from[0];
      to[1] = from[1];
      to[2] = from[2];
      // Distance past the rounded corner's arc, softened over one pixel.
      const float cx = std::max({radius - x - 0.5f, x + 0.5f - (tile.size - radius), 0.0f});
      const float cy = std::max({radius - y - 0.5f, y + 0.5f - (tile.size - radius), 0.0f});
      const float outside = std::sqrt(cx * cx + cy * cy) - radius;
      to[3] = static_cast<unsigned char>(255.0f * std::clamp(0.5f - outside, 0.0f, 1.0f));
    }
  }
  return tile;
}

// The rims that keep the courier apart from a busy street would only fray
// its edges on a plain tile.
void HideOutlines(vel::Transform& part) {
  for (vel::Transform* child : part.Children()) {
    if (child->Object().name.ends_with("Outline")) child->Object().SetActive(false);
    HideOutlines(*child);
  }
}

void BuildStage() {
  using namespace vel;
  SceneObject& stage = SceneObject::Create("IconStage");
  const models::CourierModel courier = models::BuildCourier(&stage.transform);
  courier.root->transform.SetLocalEulerAngles({0, -28, 0});
  HideOutlines(stage.transform);
  // Arms forward, holding the parcel before the chest.
  for (SceneObject* arm : {courier.leftArm, courier.rightArm}) arm->transform.SetLocalEulerAngles({75, 0, 0});
  const models::DeliveryItemModel parcel =
      models::BuildDeliveryItem(INGAME_OBJECT::DELIVERY_ITEM_POSTPACKAGES, &courier.root->transform);
  for (std::size_t i = 1; i < parcel.variants.size(); ++i) parcel.variants[i]->SetActive(false);
  parcel.root->transform.localPosition = glm::vec3(0, 0.62f, -0.42f) * models::COURIER_SCALE;
  parcel.root->transform.localScale = glm::vec3(0.55f * models::COURIER_SCALE);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: vellorin-make-icons OUTPUT_PREFIX SIZE...\n"
                 "  writes OUTPUT_PREFIX-SIZE.png for each SIZE\n";
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Portrait, as the game's area always is; the square is cut from its middle.
  vel::Result<std::unique_ptr<vel::SdlDevice>> opened =
      vel::SdlDevice::Open({DRAWN, DRAWN * 16 / 9, false, "Vellorin icon", 1.0 / 60.0});
  if (!opened.Ok()) {
    std::cerr << "vellorin-make-icons: " << opened.Reason() << '\n';
    return 1;
  }
  const std::unique_ptr<vel::SdlDevice> device = std::move(opened).Value();
  vel::Screen::width = DRAWN;
  vel::Screen::height = DRAWN * 16 / 9;
  BuildStage();
  vel::SceneObject& eye = vel::SceneObject::Create("IconCamera");
  eye.transform.localPosition = glm::vec3(0, 1.25f, -5.2f) * vel::models::COURIER_SCALE;
  eye.transform.SetLocalEulerAngles({5, 0, 0});
  auto& camera = eye.AddComponent<vel::Camera>();
  camera.fieldOfView = 38;
  camera.clearColor = TILE;
  camera.rendersOffscreen = true;
  std::optional<vel::ScreenPicture> picture;
  camera.OnRendered.Add(&camera, [&picture](const vel::ScreenPicture& shot) { picture = shot; });
  device->Render();
  if (!picture) {
    std::cerr << "vellorin-make-icons: nothing was drawn\n";
    return 1;
  }
  const Rgba tile = RoundedTile(*picture);
  const std::string prefix = argv[1];
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 1 || size > DRAWN) {
      std::cerr << "vellorin-make-icons: a size from 1 to " << DRAWN << " is needed, not " << argv[i] << '\n';
      return 2;
    }
    std::vector<unsigned char> shrunk(static_cast<std::size_t>(size) * size * 4);
    stbir_resize_uint8_srgb(tile.pixels.data(), tile.size, tile.size, 0, shrunk.data(), size, size, 0, 4, 3,
                            0);
    const std::string path = prefix + "-" + std::to_string(size) + ".png";
    if (!stbi_write_png(path.c_str(), size, size, 4, shrunk.data(), size * 4)) {
      std::cerr << "vellorin-make-icons: cannot write " << path << '\n';
      return 1;
    }
  }
  return 0;
}

// The explosion lies in the game's own .exe as a resource of type "CUSTOM".
#include "resources/explosion_resource.h"
#include "resources/win32/resource_bytes.h"
#include "resources/win32/resource_ids.h"

namespace tobrek {

std::vector<std::uint8_t> LoadExplosionResource() {
  return ResourceBytes(nullptr, MAKEINTRESOURCEW(TOBREK_EXPLOSION_SOUND), L"CUSTOM");
}

}  // namespace tobrek

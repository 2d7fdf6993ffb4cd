// The explosion lies in the game's own .exe as a resource of type "CUSTOM".
#include <windows.h>

#include "resources/explosion_resource.h"
#include "resources/win32/resource_ids.h"

namespace tobrek {

std::vector<std::uint8_t> LoadExplosionResource() {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(TOBREK_EXPLOSION_SOUND), L"CUSTOM");
  if (found == nullptr) return {};
  HGLOBAL loaded = LoadResource(nullptr, found);
  const DWORD size = SizeofResource(nullptr, found);
  // The resource is mapped with the .exe: locking it only gives its address.
  const auto* bytes = loaded != nullptr ? static_cast<const std::uint8_t*>(LockResource(loaded)) : nullptr;
  if (bytes == nullptr) return {};
  return {bytes, bytes + size};
}

}  // namespace tobrek

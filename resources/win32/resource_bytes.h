#pragma once
// The bytes of one resource in a loaded module, copied out; empty when the
// module holds no such resource.
#include <windows.h>

#include <cstdint>
#include <vector>

namespace tobrek {

inline std::vector<std::uint8_t> ResourceBytes(HMODULE module, LPCWSTR name, LPCWSTR type) {
  HRSRC found = FindResourceW(module, name, type);
  if (found == nullptr) return {};
  HGLOBAL loaded = LoadResource(module, found);
  // The resource is mapped with the module: locking it only gives its address.
  const auto* bytes = loaded != nullptr ? static_cast<const std::uint8_t*>(LockResource(loaded)) : nullptr;
  if (bytes == nullptr) return {};
  return {bytes, bytes + SizeofResource(module, found)};
}

}  // namespace tobrek

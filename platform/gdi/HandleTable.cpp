/*
 * The live handles sit in one function-local set, created on first use, so registering works even
 * for objects built during static initialisation.
 */
#include "platform/gdi/HandleTable.h"

#include <unordered_set>

namespace velto {

namespace {

std::unordered_set<const void*>& LiveHandles() {
  static std::unordered_set<const void*> handles;
  return handles;
}

}  // namespace

void RegisterHandle(const void* handle) { LiveHandles().insert(handle); }

void UnregisterHandle(const void* handle) { LiveHandles().erase(handle); }

bool IsLiveHandle(const void* handle) {
  return handle != nullptr && LiveHandles().count(handle) != 0;
}

}  // namespace velto

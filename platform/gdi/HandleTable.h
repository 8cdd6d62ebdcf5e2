#pragma once

namespace velto {

// The set of live device contexts and drawing objects. A call given a handle
// that was deleted (or never made) fails instead of touching freed memory,
// as the platform's handle checks make it fail.
void RegisterHandle(const void* handle);
void UnregisterHandle(const void* handle);
bool IsLiveHandle(const void* handle);

}  // namespace velto

#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace velto {

// Memory that starts on a cache line. The widest GF(2^16) kernels load and
// store whole lines; where a buffer starts mid-line (as large blocks from
// malloc do, 16 bytes past a page) every access touches two lines and the
// kernels run at half speed or less.
template <class T>
class CacheLineAllocator {
 public:
  using value_type = T;
  static constexpr std::size_t kLine = 64;

  CacheLineAllocator() = default;
  template <class U>
  explicit CacheLineAllocator(const CacheLineAllocator<U>&) {}

  T* allocate(std::size_t count) {
    return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t{kLine}));
  }
  void deallocate(T* p, std::size_t) { ::operator delete(p, std::align_val_t{kLine}); }

  friend bool operator==(const CacheLineAllocator&, const CacheLineAllocator&) { return true; }
};

// A recovery slice, a stripe of one, or the bytes added into them.
using SliceBytes = std::vector<std::byte, CacheLineAllocator<std::byte>>;

}  // namespace velto

#include "engine/checksums/HashThread.h"

namespace velto {

void HashThread::Start(const void* data, std::size_t size) {
  // One buffer at a time: the caller fills the other meanwhile.
  Settle();
  worker_.Submit([this, data, size](const Worker::Stop&) -> std::optional<FileFailure> {
    hash_.Update(data, size);
    return std::nullopt;
  });
}

QString HashThread::Finish() {
  Settle();
  return hash_.Finish();
}

}  // namespace velto

#pragma once

#include <QString>
#include <cstdint>

struct JobProgress { enum class Kind { Split, Join }; Kind kind = Kind::Split; QString fileName; int disk = 0; int diskCount = 0; std::int64_t bytesDone = 0; std::int64_t bytesTotal = 0; };
class JobObserver { public: virtual ~JobObserver() = default; virtual void Progress(const JobProgress&) {} virtual bool CancelRequested() const { return false; } };

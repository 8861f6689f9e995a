#pragma once

#include "VisitRecord.h"

namespace zorbatel::record {

// Where the lines of visits go.
class VisitSink {
public:
    virtual ~VisitSink() = default;
    virtual void write(const VisitRecord &visit) = 0;
};

}  // namespace zorbatel::record

#pragma once

#include <cstdint>

namespace engine {
class Object;
}

// One hand-out of a pooled object. Once the object is taken back and handed
// out again its generation moves on, so an old handle can no longer return it.
class PoolHandle {
public:
    std::uint64_t objectId = 0;
    std::uint32_t generation = 0;

    // The object, or none once it is destroyed.
    engine::Object* Get() const;
    explicit operator bool() const { return objectId != 0; }
    bool operator==(const PoolHandle&) const = default;
};

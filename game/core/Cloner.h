#pragma once

#include <stdexcept>

// Deep copies of plain records; their copies own everything they hold.
class Cloner {
public:
    // A copy of the object; throws when there is none to copy.
    template <typename T>
    static T DeepCopy(const T* object)
    {
        if (!object)
            throw std::invalid_argument("Object cannot be null");
        return T(*object);
    }
};

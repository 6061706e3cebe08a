#pragma once

namespace engine {
class Object;
}

// A display part that the tutorial page of a stage may open, by its index on that page.
struct TutorialTarget {
    int Stage = 0;
    int Page = 0;
    int Index = 0;
    engine::Object* Obj = nullptr;
};

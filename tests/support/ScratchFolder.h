#pragma once

#include <filesystem>

namespace testing_support {

// An empty folder of its own for the running test, under the build's test output folder.
// Named after the test so parallel test processes never share one.
std::filesystem::path ScratchFolder();
// The same folder as it stands, made when missing; what the test put there stays.
std::filesystem::path TestOutputFolder();

} // namespace testing_support

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "CliRun.h"

namespace tavmeli::testing {

// A test with a scratch folder of its own for the files it hands to the program.
class CliScratchTest : public ::testing::Test {
  protected:
    std::string path(const std::string& name) const { return (m_scratch / name).string(); }
    // Writes the bytes to the named file in the folder and gives its path.
    std::string file(const std::string& name, const std::string& bytes) const {
        writeFile(path(name), bytes);
        return path(name);
    }

  private:
    ScratchFolder m_scratch;
};

}  // namespace tavmeli::testing

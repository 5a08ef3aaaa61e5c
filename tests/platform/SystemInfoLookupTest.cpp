/*
 * Tests the reading of registry values as text and, built on it, the search for the system
 * information program. Everything runs against FakeSystemInfo, which a test fills with values and
 * files and which records the keys opened and the programs started. startSystemInfoTool asks a
 * first key for a complete path and turns to a second key, which names a folder, only if the first
 * value is not found. The handle counts check that reading closes what it opens.
 */
#include <gtest/gtest.h>

#include "platform/SystemInfoLookup.h"
#include "support/FakeSystemInfo.h"

namespace tavmeli {
namespace {

using testing::FakeSystemInfo;

constexpr const char* kKey = "SOFTWARE\\Test";
constexpr const char* kName = "Value";

// Takes ints so that characters and numbers up to 0xFF can share one list; the cast keeps the low
// eight bits.
std::vector<std::uint8_t> bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> result;
    for (const int v : values) {
        result.push_back(static_cast<std::uint8_t>(v));
    }
    return result;
}

struct ValueCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::uint32_t type;
    std::vector<std::uint8_t> data;
    std::string expected;  // starting from "before"
};

class ReadRegistryValueFound : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ReadRegistryValueFound, readsTheValueAsText) {
    const ValueCase& c = GetParam();
    FakeSystemInfo system;
    system.setValue(kKey, kName, {c.type, c.data});
    // Not empty at the start, so that a text left alone can be told from one that was emptied. A
    // value of another type is still Found but leaves this text in place.
    std::string value = "before";
    EXPECT_EQ(readRegistryValue(system, RegistryRoot::LocalMachine, kKey, kName, value),
              RegistryReadResult::Found);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(system.openHandles(), 0u);
}

// Numbers are stored lowest byte first: 0x10, 0x27, 0, 0 is 0x2710, or 10000. The expected "a"
// with a zero behind it needs an explicit length, because a plain literal would end at that zero.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadRegistryValueFound,
    ::testing::Values(
        ValueCase{"textDropsItsTerminatingZero", RegistryType::Text,
                  bytes({'C', ':', '\\', 'a', 0}), "C:\\a"},
        ValueCase{"textWithoutTerminator", RegistryType::Text, bytes({'a', 'b'}), "ab"},
        ValueCase{"onlyTheLastZeroGoes", RegistryType::Text, bytes({'a', 0, 0}),
                  std::string("a\0", 2)},
        ValueCase{"textOfOneZeroByteIsEmpty", RegistryType::Text, bytes({0}), ""},
        ValueCase{"numberAsDecimalText", RegistryType::Number, bytes({0x10, 0x27, 0, 0}), "10000"},
        ValueCase{"largestNumber", RegistryType::Number, bytes({0xFF, 0xFF, 0xFF, 0xFF}),
                  "4294967295"},
        ValueCase{"otherTypeKeepsTheTextPassedIn", 3, bytes({1, 2, 3}), "before"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadRegistryValue, missingKeyOrValueEmptiesTheText) {
    FakeSystemInfo system;
    system.setText(kKey, kName, "x");
    std::string value = "before";
    EXPECT_EQ(
        readRegistryValue(system, RegistryRoot::LocalMachine, "SOFTWARE\\Other", kName, value),
        RegistryReadResult::NotFound);
    EXPECT_EQ(value, "");
    // Filled again, since the first call has emptied it and the second could otherwise pass
    // without clearing anything.
    value = "before";
    EXPECT_EQ(readRegistryValue(system, RegistryRoot::LocalMachine, kKey, "Other", value),
              RegistryReadResult::NotFound);
    EXPECT_EQ(value, "");
    EXPECT_EQ(system.openHandles(), 0u);
}

TEST(ReadRegistryValue, valueLongerThanTheBufferIsNotFound) {
    FakeSystemInfo system;
    // 1024 bytes just fit and all are kept, as there is no terminating zero to drop. One byte more
    // is not cut short but reported as not found.
    system.setValue(kKey, "fits", {RegistryType::Text, std::vector<std::uint8_t>(1024, 'a')});
    system.setValue(kKey, "long", {RegistryType::Text, std::vector<std::uint8_t>(1025, 'a')});
    std::string value;
    EXPECT_EQ(readRegistryValue(system, RegistryRoot::LocalMachine, kKey, "fits", value),
              RegistryReadResult::Found);
    EXPECT_EQ(value.size(), 1024u);
    EXPECT_EQ(readRegistryValue(system, RegistryRoot::LocalMachine, kKey, "long", value),
              RegistryReadResult::NotFound);
    // The 1024 characters of the reading before must be gone as well.
    EXPECT_EQ(value, "");
    EXPECT_EQ(system.openHandles(), 0u);
}

TEST(ReadRegistryValue, valueWithoutDataIsReportedAsSuch) {
    FakeSystemInfo system;
    // The value exists with zero bytes, so the result differs from NotFound; the look-up of the
    // program relies on that to stop here.
    system.setValue(kKey, kName, {RegistryType::Text, {}});
    std::string value = "before";
    EXPECT_EQ(readRegistryValue(system, RegistryRoot::LocalMachine, kKey, kName, value),
              RegistryReadResult::WithoutData);
    EXPECT_EQ(system.openHandles(), 0u);
}

class StartSystemInfoToolTest : public ::testing::Test {
  protected:
    void setToolPath(const std::string& path) {
        system.setText(kSystemInfoToolKey, kSystemInfoToolPathValue, path);
    }
    void setToolFolder(const std::string& folder) {
        system.setText(kSharedToolsLocationKey, kSharedToolsLocationValue, folder);
    }
    FakeSystemInfo system;
};

TEST_F(StartSystemInfoToolTest, neitherKeyFindsNothingAfterAskingBoth) {
    EXPECT_FALSE(startSystemInfoTool(system));
    // The comparison includes the order: the key with the complete path comes first.
    EXPECT_EQ(system.openedKeys,
              (std::vector<std::string>{kSystemInfoToolKey, kSharedToolsLocationKey}));
    EXPECT_TRUE(system.started.empty());
}

TEST_F(StartSystemInfoToolTest, firstValueIsStartedAndTheSecondKeyNeverOpened) {
    // This path is not among the fake's files and is started all the same; only the path built
    // from the second key depends on the file being there.
    setToolPath("C:\\Tools\\msinfo32.exe");
    setToolFolder("C:\\Shared");
    system.files.insert("C:\\Shared\\MSINFO32.EXE");
    // A failed start is returned as it is and does not lead on to the second key, although the
    // program there could be found. The records are cleared because both rounds share one fake.
    for (const bool startSucceeds : {true, false}) {
        system.startSucceeds = startSucceeds;
        system.openedKeys.clear();
        system.started.clear();
        EXPECT_EQ(startSystemInfoTool(system), startSucceeds);
        EXPECT_EQ(system.started, (std::vector<std::string>{"C:\\Tools\\msinfo32.exe"}));
        EXPECT_EQ(system.openedKeys, (std::vector<std::string>{kSystemInfoToolKey}));
    }
}

TEST_F(StartSystemInfoToolTest, firstValueWithoutDataEndsTheLookUp) {
    system.setValue(kSystemInfoToolKey, kSystemInfoToolPathValue, {RegistryType::Text, {}});
    // The second key would lead to a program, so the false result shows that the look-up stopped
    // at the first.
    setToolFolder("C:\\Shared");
    system.files.insert("C:\\Shared\\MSINFO32.EXE");
    EXPECT_FALSE(startSystemInfoTool(system));
    EXPECT_EQ(system.openedKeys, (std::vector<std::string>{kSystemInfoToolKey}));
    EXPECT_TRUE(system.started.empty());
}

TEST_F(StartSystemInfoToolTest, firstValueOfAnotherTypeNamesNoProgram) {
    // A value of another type counts as found but yields no text, so its bytes are not taken for a
    // path and the second key stays unopened.
    system.setValue(kSystemInfoToolKey, kSystemInfoToolPathValue, {7, bytes({'a', 0})});
    EXPECT_FALSE(startSystemInfoTool(system));
    EXPECT_TRUE(system.started.empty());
    EXPECT_EQ(system.openedKeys, (std::vector<std::string>{kSystemInfoToolKey}));
}

TEST_F(StartSystemInfoToolTest, secondKeyNeedsTheProgramFileInItsFolder) {
    setToolFolder("C:\\Shared");
    EXPECT_FALSE(startSystemInfoTool(system));
    EXPECT_TRUE(system.started.empty());

    // The path looked for is the folder, a backslash and MSINFO32.EXE.
    system.files.insert("C:\\Shared\\MSINFO32.EXE");
    EXPECT_TRUE(startSystemInfoTool(system));
    EXPECT_EQ(system.started, (std::vector<std::string>{"C:\\Shared\\MSINFO32.EXE"}));

    system.startSucceeds = false;
    EXPECT_FALSE(startSystemInfoTool(system));
    // Covers all three runs above: file missing, started, and start failed.
    EXPECT_EQ(system.openHandles(), 0u);
}

}  // namespace
}  // namespace tavmeli

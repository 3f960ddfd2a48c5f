/*
 * Runs the parser properties over every file in the corpus directory, read as raw bytes, so that
 * each saved input is tried again in an ordinary test run.
 */
#include <tests/fuzz/ParserProperties.h>
#include <tests/support/Fixture.h>

#include <fstream>
#include <iterator>

namespace Dovu::BusinessRules::Taxation {
namespace {

using CorpusTest = TaxationTest;

TEST_F(CorpusTest, ThePropertiesHoldForEverySavedInput) {
    // Without this, an empty directory would pass with nothing tried.
    ASSERT_FALSE(std::filesystem::is_empty(DOVU_FUZZ_CORPUS));
    for (const auto& entry : std::filesystem::directory_iterator(DOVU_FUZZ_CORPUS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        EXPECT_NO_THROW(CheckParserProperties({std::istreambuf_iterator<char>(file), {}})) << entry.path();
    }
}

}  // namespace
}  // namespace Dovu::BusinessRules::Taxation

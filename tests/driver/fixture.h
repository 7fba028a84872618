// The common fixture. It fails a test on an unexpected internal error, an
// unexpected message box, a dialog left open, or tracked memory not returned,
// and gives each test its own configuration and temporary directories.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vktest {

/// One internal error as the handler received it.
struct InternalError
{
    std::string expresion;
    std::string modulo;
    int linea = 0;
};

class Fixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// The internal errors reported so far; taking them marks them expected.
    std::vector<InternalError> take_internal_errors();
    /// Expects exactly one internal error whose expression contains `texto`.
    void expect_internal_error(const std::string& texto);

    std::filesystem::path temp_dir() const { return temp_dir_; }

    /// The tracked memory held now is the caller's data (which a test let
    /// the user make grow), not a leak: the end of the test compares with it.
    void keep_tracked_blocks();

private:
    uint64_t bloques_al_empezar_ = 0;
    std::filesystem::path temp_dir_;
    /// The variables the test sets, as they were before it (absent: unset).
    std::vector<std::pair<std::string, std::optional<std::string>>> entorno_previo_;
};

/// The errors recorded by the test handler (shared by the driver).
std::vector<InternalError>& recorded_internal_errors();

} // namespace vktest

/*
 * Surrounds each test with checks and gives it its own environment. SetUp empties the error
 * record, puts the recording handler and the dialog hook in place, redirects the configuration and
 * temporary directories, and counts the live memory blocks last. TearDown reports whatever the
 * test did not take from the record, compares the count and restores the environment.
 */
#include "tests/driver/fixture.h"

#include "tests/driver/user.h"

#include "platform/qzarmem.h"
#include "platform/qzassert.h"

#include <cstdlib>
#include <random>

namespace vktest {

std::vector<InternalError>& recorded_internal_errors()
{
    static std::vector<InternalError> errores;
    return errores;
}

namespace {

void record_error(const char* expresion, const char* modulo, int linea)
{
    // A null argument is stored as empty text, because building a std::string from a null pointer
    // is undefined.
    recorded_internal_errors().push_back(
        {expresion != nullptr ? expresion : "", modulo != nullptr ? modulo : "", linea});
}

// The first call must come before TMPDIR is changed, since it fixes the parent for the whole
// process; SetUp keeps that order.
std::filesystem::path make_temp_dir()
{
    // Each test points TMPDIR into its own directory; the parent is the one
    // the process started with.
    static const std::filesystem::path padre = std::filesystem::temp_directory_path();
    std::random_device azar;
    auto dir = padre / ("vormika-test-" + std::to_string(azar()));
    std::filesystem::create_directories(dir / "config");
    std::filesystem::create_directories(dir / "tmp");
    return dir;
}

} // namespace

void Fixture::SetUp()
{
    recorded_internal_errors().clear();
    error_interno_set_manejador(&record_error);
    install_dialog_hook();
    temp_dir_ = make_temp_dir();
    entorno_previo_.clear();
    for (const auto& [nombre, valor] :
         {std::pair{"XDG_CONFIG_HOME", temp_dir_ / "config"}, std::pair{"TMPDIR", temp_dir_ / "tmp"}}) {
        const char* antes = std::getenv(nombre);
        // An unset variable is kept apart from an empty one, so that TearDown can unset it again
        // instead of leaving it set to nothing.
        entorno_previo_.emplace_back(nombre, antes != nullptr ? std::optional<std::string>(antes) : std::nullopt);
        setenv(nombre, valor.c_str(), 1);
    }
    // Counted after the rest of the set-up, so that blocks taken there are not charged to the
    // test. Starting at 40 and ending at 42 fails, and so does ending at 39.
    bloques_al_empezar_ = qzarspy_bloques_vivos();
}

void Fixture::TearDown()
{
    check_no_pending_dialogs("end of test");
    for (const auto& e : recorded_internal_errors())
        ADD_FAILURE() << "unexpected internal error: " << e.expresion << " (" << e.modulo << ", line " << e.linea
                      << ")";
    recorded_internal_errors().clear();
    EXPECT_EQ(qzarspy_bloques_vivos(), bloques_al_empezar_) << "tracked memory not returned";
    // What ran after the test (the next test's set-up) sees the process's own
    // environment, not a directory that is gone.
    for (const auto& [nombre, valor] : entorno_previo_) {
        if (valor)
            setenv(nombre.c_str(), valor->c_str(), 1);
        else
            unsetenv(nombre.c_str());
    }
    // With an error code the removal does not throw, so a directory that cannot be deleted does
    // not fail the test.
    std::error_code ignorado;
    std::filesystem::remove_all(temp_dir_, ignorado);
}

void Fixture::keep_tracked_blocks()
{
    bloques_al_empezar_ = qzarspy_bloques_vivos();
}

std::vector<InternalError> Fixture::take_internal_errors()
{
    auto errores = std::move(recorded_internal_errors());
    recorded_internal_errors().clear();
    return errores;
}

void Fixture::expect_internal_error(const std::string& texto)
{
    // The errors are taken before they are counted, so a wrong count is reported here and not a
    // second time by TearDown.
    const auto errores = take_internal_errors();
    ASSERT_EQ(errores.size(), 1u) << "expected one internal error containing \"" << texto << "\"";
    EXPECT_NE(errores[0].expresion.find(texto), std::string::npos)
        << "internal error \"" << errores[0].expresion << "\" does not contain \"" << texto << "\"";
}

} // namespace vktest

// The dialog that opens a file where an error was found: only OK saves.
#include "tests/driver/user.h"
#include "tests/files/files_fixture.h"

#include "vormika/pnledfic.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

class ErrorFileDialog : public vktest::FilesFixture
{
protected:
    // Reads the whole file byte by byte, so the line end in "uno\n" is compared as it was written.
    // A file that cannot be opened gives an empty string.
    static std::string lee(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
};

TEST_F(ErrorFileDialog, CancelEscapeAndTheCloseControlLeaveTheFileAndOkSavesIt)
{
    const fs::path p = temp_dir() / "f.txt";
    std::ofstream(p, std::ios::binary) << "uno\n";
    struct Caso
    {
        void (vktest::User::*cierre)();
        int16_t respuesta;
    };
    // OK comes last because it overwrites the file: the three cases before it each expect to find
    // "uno\n" still there.
    for (const Caso c : {Caso{&vktest::User::press_cancel, 0}, Caso{&vktest::User::press_escape, 0},
                         Caso{&vktest::User::close_window, 0}, Caso{&vktest::User::press_ok, 1}}) {
        // Registered before the call below, which returns only once the dialog has been closed.
        vktest::expect_dialog([c](vktest::User& u) {
            u.type("edit/edit", "dos");
            (u.*c.cierre)();
        });
        const int16_t respuesta =
            pnledfic_editarFicheroConErrores(nullptr, u"Fichero", 0, 0, p.c_str(), nullptr, nullptr, FALSO);
        EXPECT_EQ(respuesta, c.respuesta);
        EXPECT_EQ(lee(p), c.respuesta == 1 ? "dos" : "uno\n");
    }
}

} // namespace

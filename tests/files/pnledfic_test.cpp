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
    static std::string lee(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
};

TEST_F(ErrorFileDialog, CancelAndEscapeLeaveTheFileAndOkSavesIt)
{
    const fs::path p = temp_dir() / "f.txt";
    std::ofstream(p, std::ios::binary) << "uno\n";
    enum class Cierre { cancelar, escape, aceptar };
    for (const Cierre cierre : {Cierre::cancelar, Cierre::escape, Cierre::aceptar}) {
        vktest::expect_dialog([cierre](vktest::User& u) {
            u.type("edit/edit", "dos");
            if (cierre == Cierre::cancelar)
                u.press_cancel();
            else if (cierre == Cierre::escape)
                u.press_escape();
            else
                u.press_ok();
        });
        const int16_t respuesta =
            pnledfic_editarFicheroConErrores(nullptr, u"Fichero", 0, 0, p.c_str(), nullptr, nullptr, FALSO);
        EXPECT_EQ(respuesta, cierre == Cierre::aceptar ? 1 : 0);
        EXPECT_EQ(lee(p), cierre == Cierre::aceptar ? "dos" : "uno\n");
    }
}

} // namespace

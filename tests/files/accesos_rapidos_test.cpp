// The quick-access list file.
#include "tests/files/files_fixture.h"

#include "files/pnlfich_interno.h"
#include "tests/driver/failed_writes.h"
#include "tests/driver/mutate.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

// Checks the text file that holds the quick-access list, one path to a line. Some tests write raw
// lines or bytes and read them through the export; others save through the export and look at the
// file. Reading is where the list gets tidied, while saving writes it as given. A save that fails
// must return FALSO and leave the earlier state, be it an old list or no file.
class QuickAccess : public vktest::FilesFixture
{
protected:
    fs::path fichero() const { return temp_dir() / "config" / "vormika" / "quick_access_dir.txt"; }
    // Writes past the export, so lines that the reader has to drop can be put into the file.
    void escribe(const std::vector<std::string>& lineas)
    {
        fs::create_directories(fichero().parent_path());
        std::ofstream f(fichero());
        for (const auto& l : lineas)
            f << l << "\n";
    }
};

TEST_F(QuickAccess, ReadingDropsTrailingSeparatorsInvalidPathsAndRepeats)
{
    const std::string a = (temp_dir() / "A").string();
    const std::string minuscula = (temp_dir() / "a").string();
    // One trailing separator is removed from each line, so a + "/" repeats a and goes, while a +
    // "//" becomes a + "/" and stays as an entry of its own. "/" is kept whole.
    escribe({a + "/", a, minuscula, "relativa/x", "", "  ", "con\tcontrol", "/", a + "//"});
    // "/A" and "/a" name one directory while they do not both exist.
    EXPECT_EQ(textos(vk::pnlfich::pnlfich_lee_accesos_rapidos()),
              (std::vector<std::u16string>{w(a), u"relativa/x", u"/", w(a + "/")}));
    // Once both spellings exist on disk they are two directories, so the lower-case line is no
    // longer a repeat.
    dir("A");
    dir("a");
    EXPECT_EQ(textos(vk::pnlfich::pnlfich_lee_accesos_rapidos()),
              (std::vector<std::u16string>{w(a), w(minuscula), u"relativa/x", u"/", w(a + "/")}));
}

TEST_F(QuickAccess, WritingKeepsTheListAsItIs)
{
    // With no file yet, reading gives an empty list.
    EXPECT_TRUE(textos(vk::pnlfich::pnlfich_lee_accesos_rapidos()).empty());
    ArrCADENA_u l = lista({u"/x", u"", u"/x", u"/y/"});
    EXPECT_EQ(vk::pnlfich::pnlfich_graba_accesos_rapidos(l), CIERTO);
    arr_DestruyeCADENA_u(&l);
    // Four entries go in and four lines come out, the empty one and the repeat included; the next
    // read reduces them to two.
    EXPECT_EQ(lineas_de(fichero()), (std::vector<std::string>{"/x", "", "/x", "/y/"}));
    EXPECT_EQ(textos(vk::pnlfich::pnlfich_lee_accesos_rapidos()), (std::vector<std::u16string>{u"/x", u"/y"}));

    WCHAR* ruta = vk::pnlfich::pnlfich_ruta_fichero_accesos_rapidos();
    // Ties the path built by this fixture to the one the program uses, on which the other tests
    // rely.
    EXPECT_EQ(std::u16string(ruta), w(fichero()));
    widestr_nousar_destruye(&ruta, "test", __LINE__);
}

TEST_F(QuickAccess, AFailedWriteIsToldAndKeepsTheOldList)
{
    escribe({"/viejo"});
    qzdir_prueba_protege_escritura(w(fichero()).c_str());
    ArrCADENA_u l = lista({u"/nuevo"});
    EXPECT_EQ(vk::pnlfich::pnlfich_graba_accesos_rapidos(l), FALSO);
    arr_DestruyeCADENA_u(&l);
    EXPECT_EQ(textos(vk::pnlfich::pnlfich_lee_accesos_rapidos()), (std::vector<std::u16string>{u"/viejo"}));
}

// A save the machine refuses halfway says so and leaves the file as it was:
// the old list, or no file at all where there was none.
TEST_F(QuickAccess, ASaveTheMachineRefusesLeavesTheFileAsItWas)
{
    struct Caso
    {
        vktest::FailedWrite fallo;
        bool con_lista_vieja;
    };
    for (const Caso& c : {Caso{vktest::disk_full, true}, Caso{vktest::rename_refused, true},
                          Caso{vktest::disk_full, false}, Caso{vktest::directory_refused, false}}) {
        SCOPED_TRACE(c.fallo.name);
        // Clears the whole directory each round, so no list from the previous case is left and the
        // refused-directory case has a directory to create.
        fs::remove_all(fichero().parent_path());
        if (c.con_lista_vieja)
            escribe({"/viejo"});
        ArrCADENA_u l = lista({u"/nuevo"});
        {
            // The block ends the forced failure before the file is examined.
            const vktest::Failing falla(c.fallo);
            EXPECT_EQ(vk::pnlfich::pnlfich_graba_accesos_rapidos(l), FALSO);
        }
        arr_DestruyeCADENA_u(&l);
        EXPECT_EQ(fs::exists(fichero()), c.con_lista_vieja);
        EXPECT_EQ(textos(vk::pnlfich::pnlfich_lee_accesos_rapidos()),
                  c.con_lista_vieja ? std::vector<std::u16string>{u"/viejo"} : std::vector<std::u16string>{});
    }
}

} // namespace

namespace {

// A list file damaged on disk (stray and invalid bytes, NULs, cut or endless
// lines) reads as a list of whatever paths survive, each one whole.
TEST_F(QuickAccess, MutatedFilesReadAsListsOfPaths)
{
    const std::string bueno = (temp_dir() / "A").string() + "\n/\n" + (temp_dir() / "B").string() + "/\n";
    const std::vector<uint8_t> bytes(bueno.begin(), bueno.end());
    dir("A");
    for (uint32_t i = 0; i < 300; ++i) {
        const std::vector<uint8_t> m = vktest::mutate(bytes, i);
        fs::create_directories(fichero().parent_path());
        // Binary mode keeps the damaged bytes as they are, and the temporary stream closes at the
        // end of the statement, so the data is on disk before it is read.
        std::ofstream(fichero(), std::ios::binary)
            .write(reinterpret_cast<const char*>(m.data()), static_cast<std::streamsize>(m.size()));
        for (const std::u16string& ruta : textos(vk::pnlfich::pnlfich_lee_accesos_rapidos()))
            EXPECT_FALSE(ruta.empty()) << "mutation " << i;
    }
}

} // namespace

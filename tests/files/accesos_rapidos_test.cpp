// The quick-access list file.
#include "tests/files/files_fixture.h"

#include "files/pnlfich_interno.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

class QuickAccess : public vktest::FilesFixture
{
protected:
    fs::path fichero() const { return temp_dir() / "config" / "vormika" / "quick_access_dir.txt"; }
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
    escribe({a + "/", a, minuscula, "relativa/x", "", "/", a + "//"});
    // "/A" and "/a" name one directory while they do not both exist.
    EXPECT_EQ(textos(pnlfich_lee_accesos_rapidos()), (std::vector<std::u16string>{w(a), u"/", w(a + "/")}));
    dir("A");
    dir("a");
    EXPECT_EQ(textos(pnlfich_lee_accesos_rapidos()),
              (std::vector<std::u16string>{w(a), w(minuscula), u"/", w(a + "/")}));
}

TEST_F(QuickAccess, WritingKeepsTheListAsItIs)
{
    EXPECT_TRUE(textos(pnlfich_lee_accesos_rapidos()).empty());
    ArrCADENA_u l = lista({u"/x", u"", u"/x", u"/y/"});
    EXPECT_EQ(pnlfich_graba_accesos_rapidos(l), CIERTO);
    arr_DestruyeCADENA_u(&l);
    EXPECT_EQ(lineas_de(fichero()), (std::vector<std::string>{"/x", "", "/x", "/y/"}));
    EXPECT_EQ(textos(pnlfich_lee_accesos_rapidos()), (std::vector<std::u16string>{u"/x", u"/y"}));

    WCHAR* ruta = pnlfich_ruta_fichero_accesos_rapidos();
    EXPECT_EQ(std::u16string(ruta), w(fichero()));
    widestr_nousar_destruye(&ruta, "test", __LINE__);
}

TEST_F(QuickAccess, AFailedWriteIsToldAndKeepsTheOldList)
{
    escribe({"/viejo"});
    qzdir_prueba_protege_escritura(w(fichero()).c_str());
    ArrCADENA_u l = lista({u"/nuevo"});
    EXPECT_EQ(pnlfich_graba_accesos_rapidos(l), FALSO);
    arr_DestruyeCADENA_u(&l);
    EXPECT_EQ(textos(pnlfich_lee_accesos_rapidos()), (std::vector<std::u16string>{u"/viejo"}));
}

} // namespace

// Saves that the machine refuses halfway: the disk fills while the bytes go
// out, the new file may not take the old one's place, a directory cannot be
// made. Every save either completes or leaves what was on disk as it was,
// and says which.
#include "tests/driver/failed_writes.h"
#include "tests/driver/fixture.h"

#include "platform/fundal.h"
#include "platform/qzarbin.h"
#include "platform/qzardir.h"
#include "platform/qzario.h"
#include "platform/qzarstr.h"
#include "platform/serixa.h"

#include "host/base/interno.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class FailedWrites : public vktest::Fixture
{
protected:
    static std::u16string w(const fs::path& p) { return vk_host::utf8_a_utf16(p.string()); }
    static std::string bytes(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static std::vector<std::string> nombres(const fs::path& dir)
    {
        std::vector<std::string> v;
        for (const auto& e : fs::directory_iterator(dir))
            v.push_back(e.path().filename().string());
        return v;
    }
};

/// Each way the host saves a whole file, saving `texto` at `ruta`; true when
/// it says the file was saved.
struct Escritor
{
    const char* nombre;
    bool (*graba)(const fs::path& ruta, const std::string& texto);
};

bool graba_lineas(const fs::path& ruta, const std::string& texto)
{
    ArrCADENA_u lineas = arr_CreaCADENA_u(0);
    arr_AppendCADENA_u(lineas, vk_host::utf8_a_utf16(texto).c_str());
    const qzbool hecho = lc_Graba_Array_u_FicheroTxt_u(lineas, vk_host::utf8_a_utf16(ruta.string()).c_str());
    arr_DestruyeCADENA_u(&lineas);
    return hecho == CIERTO;
}

bool graba_binario(const fs::path& ruta, const std::string& texto)
{
    FicheroLc_t* f = f_lc_fopen(ruta.c_str(), "wb");
    if (f == nullptr)
        return false;
    const bool escrito = f_lc_fwrite(texto.data(), 1, texto.size(), f) == texto.size();
    return lc_fclose(&f) == CIERTO && escrito;
}

bool graba_proyecto(const fs::path& ruta, const std::string& texto)
{
    return qzarbin_graba_fichero_u(vk_host::utf8_a_utf16(ruta.string()).c_str(), texto.c_str(), "", 0, nullptr) ==
           CIERTO;
}

constexpr Escritor escritores[] = {
    {"text file of lines", graba_lineas},
    {"binary file", graba_binario},
    {"project file", graba_proyecto},
};

TEST_F(FailedWrites, AFailedSaveLeavesTheOldFileAndNoTemporaryAndIsReported)
{
    for (const Escritor& e : escritores) {
        for (const vktest::FailedWrite& f : {vktest::disk_full, vktest::rename_refused}) {
            SCOPED_TRACE(std::string(e.nombre) + ", " + f.name);
            const fs::path dir = temp_dir() / "d";
            fs::remove_all(dir);
            fs::create_directories(dir);
            const fs::path ruta = dir / "f";
            ASSERT_TRUE(e.graba(ruta, "viejo"));
            const std::string antes = bytes(ruta);

            {
                const vktest::Failing falla(f);
                EXPECT_FALSE(e.graba(ruta, "nuevo y mas largo"));
                EXPECT_EQ(bytes(ruta), antes);
            }
            // A file that was not there is not there after a failed save,
            // not even empty.
            {
                const vktest::Failing falla(f);
                EXPECT_FALSE(e.graba(dir / "nuevo", "x"));
                EXPECT_EQ(nombres(dir), std::vector<std::string>{"f"});
            }

            // The second save from now fails; the first goes through whole.
            const vktest::Failing falla(f, 2);
            EXPECT_TRUE(e.graba(ruta, "segundo"));
            const std::string segundo = bytes(ruta);
            EXPECT_NE(segundo, antes);
            EXPECT_FALSE(e.graba(ruta, "tercero"));
            EXPECT_EQ(bytes(ruta), segundo);
            EXPECT_EQ(nombres(dir), std::vector<std::string>{"f"});
        }
    }
}

TEST_F(FailedWrites, ADirectoryThatCannotBeMadeStopsTheWayDownAndIsReported)
{
    const fs::path base = temp_dir() / "base";
    fs::create_directories(base);
    {
        const vktest::Failing falla(vktest::directory_refused, 2);
        EXPECT_EQ(qzdir_crea_directorios_UNICODE(w(base / "a" / "b" / "c").c_str(), CIERTO), FALSO);
        EXPECT_TRUE(fs::is_directory(base / "a"));
        EXPECT_FALSE(fs::exists(base / "a" / "b"));
    }
    {
        // Only directories really made count, and the refusal lasts.
        const vktest::Failing falla(vktest::directory_refused, 2);
        EXPECT_EQ(qzdir_crea_directorios_UNICODE(w(base / "a").c_str(), FALSO), CIERTO);
        EXPECT_EQ(qzdir_crea_directorios_UNICODE(w(base / "a" / "b").c_str(), FALSO), CIERTO);
        EXPECT_EQ(qzdir_crea_directorios_UNICODE(w(base / "a" / "c").c_str(), FALSO), FALSO);
        EXPECT_EQ(qzdir_crea_directorios_UNICODE(w(base / "a" / "c").c_str(), FALSO), FALSO);
    }
    EXPECT_EQ(qzdir_crea_directorios_UNICODE(w(base / "a" / "c").c_str(), FALSO), CIERTO);

    // A configuration directory that cannot be made: its file's path is
    // given all the same, and saving there fails without making anything.
    const vktest::Failing falla(vktest::directory_refused);
    WCHAR* conf = fichconf_dame_ruta_fichero_en_directorio_configuracion(u"f.txt");
    EXPECT_FALSE(fs::exists(temp_dir() / "config" / "vormika"));
    EXPECT_FALSE(graba_lineas(vk_host::utf16_a_utf8(conf), "x"));
    EXPECT_FALSE(fs::exists(temp_dir() / "config" / "vormika"));
    widestr_nousar_destruye(&conf, "test", __LINE__);
}

TEST_F(FailedWrites, ALinkToAFileNotMadeYetStaysALink)
{
    const fs::path dir = temp_dir() / "d";
    fs::create_directories(dir / "real");
    fs::create_symlink("real/f.txt", dir / "enlace.txt");
    for (const Escritor& e : escritores) {
        fs::remove(dir / "real" / "f.txt");
        EXPECT_TRUE(e.graba(dir / "enlace.txt", "nuevo")) << e.nombre;
        EXPECT_TRUE(fs::is_symlink(dir / "enlace.txt")) << e.nombre;
        EXPECT_EQ(bytes(dir / "real" / "f.txt"), bytes(dir / "enlace.txt")) << e.nombre;
        EXPECT_FALSE(bytes(dir / "enlace.txt").empty()) << e.nombre;
    }
}

TEST_F(FailedWrites, ALinkThatLeadsNowhereIsNotReplaced)
{
    // Two links naming each other, and a link into a directory that does
    // not exist: there is no file to save, and no link is replaced by one.
    const fs::path dir = temp_dir() / "d";
    fs::create_directories(dir);
    fs::create_symlink("b", dir / "a");
    fs::create_symlink("a", dir / "b");
    fs::create_symlink("falta/f.txt", dir / "c");
    for (const Escritor& e : escritores) {
        for (const char* enlace : {"a", "c"}) {
            EXPECT_FALSE(e.graba(dir / enlace, "nuevo")) << e.nombre << ", " << enlace;
            EXPECT_TRUE(fs::is_symlink(dir / enlace)) << e.nombre << ", " << enlace;
        }
        EXPECT_TRUE(fs::is_symlink(dir / "b")) << e.nombre;
        EXPECT_EQ(nombres(dir).size(), 3u) << e.nombre;
    }
}

TEST_F(FailedWrites, AFileTheUserMayNotWriteIsNotReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    const fs::path ruta = temp_dir() / "solo_lectura.txt";
    ASSERT_TRUE(graba_lineas(ruta, "viejo"));
    fs::permissions(ruta, fs::perms::owner_read);
    for (const Escritor& e : escritores) {
        EXPECT_FALSE(e.graba(ruta, "nuevo")) << e.nombre;
        EXPECT_EQ(bytes(ruta), "viejo\n") << e.nombre;
    }
    fs::permissions(ruta, fs::perms::owner_read | fs::perms::owner_write);
}

} // namespace

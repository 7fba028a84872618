// Recent directories per application and language, and the registration stack.
#include "tests/files/files_fixture.h"

#include "files/pnlfichaux_interno.h"
#include "tests/driver/failed_writes.h"
#include "tests/driver/mutate.h"

#include "platform/qzarmsgs.h"

#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Checks the list of recently used directories, which is kept newest first in one text file per
// application and language. Adding a directory goes to the registration on top of a stack, or to a
// default application when none was registered, and rewrites that one's file. Each registration
// holds its own list in memory, read from the file when it was made, so memory and disk can differ
// after a failed save or a nested registration. Registrations must be undone in reverse order.
class RecentDirectories : public vktest::FilesFixture
{
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        msidioma_set_idioma(vk_idioma::ingles);
    }
    fs::path fichero(const std::string& base) const
    {
        // The user id is part of the directory name, so the lists of different users of one
        // machine stay apart.
        return temp_dir() / "tmp" / ("vormika-" + std::to_string(::getuid())) / (base + ".txt");
    }
    /// Existing directories d0, d1, ... below the test's own.
    std::u16string d(int i) { return w(dir("d" + std::to_string(i))); }
    // Gives only the text of the path, whereas d() also creates the directory; use this one where
    // the directory must not come back to life.
    std::string a(int i) { return (temp_dir() / ("d" + std::to_string(i))).string(); }
};

TEST_F(RecentDirectories, WithNothingRegisteredTheDefaultFileIsUsed)
{
    vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(d(1).c_str());
    vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(d(2).c_str());
    EXPECT_EQ(lineas_de(fichero("recdir_appqzar_08")), (std::vector<std::string>{a(2), a(1)}));
    vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(d(1).c_str()); // further down: to the top
    EXPECT_EQ(lineas_de(fichero("recdir_appqzar_08")), (std::vector<std::string>{a(1), a(2)}));
    // With the file gone, adding the entry that is already first shows whether a save really
    // happens: the file can only reappear if it was written.
    fs::remove(fichero("recdir_appqzar_08"));
    vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(d(1).c_str()); // already first: written all the same
    EXPECT_EQ(lineas_de(fichero("recdir_appqzar_08")), (std::vector<std::string>{a(1)}));
    EXPECT_EQ(vk::pnlfichaux::pnlfichaux_hay_gestor_ultimos_directorios(), CIERTO);
}

TEST_F(RecentDirectories, TheListKeepsTwentyAndDropsWhatNoLongerExists)
{
    for (int i = 0; i < 25; ++i)
        vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(d(i).c_str());
    std::vector<std::string> esperadas;
    // Of the 25 added, 0 to 24, the newest twenty remain: 24 down to 5, newest first.
    for (int i = 24; i >= 5; --i)
        esperadas.push_back(a(i));
    EXPECT_EQ(lineas_de(fichero("recdir_appqzar_08")), esperadas);
    fs::remove(a(24));
    const auto dados = textos(vk::pnlfichaux::pnlfichaux_dame_ultimos_directorios());
    // Twenty entries are stored and the directory of the newest was removed, so nineteen are given
    // and 23 comes first.
    ASSERT_EQ(dados.size(), 19u);
    EXPECT_EQ(dados.front(), w(a(23)));
    EXPECT_EQ(lineas_de(fichero("recdir_appqzar_08")).size(), 20u); // the file changes at the next addition
}

TEST_F(RecentDirectories, AFileThatCannotBeWrittenIsLeftAlone)
{
    vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(d(1).c_str());
    // The file must exist before it is protected, hence the first addition; the second one then
    // cannot be saved.
    qzdir_prueba_protege_escritura(w(fichero("recdir_appqzar_08")).c_str());
    vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(d(2).c_str());
    EXPECT_EQ(lineas_de(fichero("recdir_appqzar_08")), (std::vector<std::string>{a(1)}));
}

// A save the machine refuses halfway is not told and leaves the file as it
// was; a registered list still has the addition.
TEST_F(RecentDirectories, ASaveTheMachineRefusesLeavesTheFileAsItWas)
{
    struct Caso
    {
        vktest::FailedWrite fallo;
        bool con_lista_vieja;
    };
    const fs::path f = fichero("recdir_abc_08");
    for (const Caso& c : {Caso{vktest::disk_full, true}, Caso{vktest::rename_refused, true},
                          Caso{vktest::disk_full, false}, Caso{vktest::directory_refused, false}}) {
        SCOPED_TRACE(c.fallo.name);
        // Each case starts without the file and its directory, so nothing saved by the previous
        // case can be read at registration.
        fs::remove_all(f.parent_path());
        // Without an old list, the failure may come as the registration
        // finds the file's directory missing.
        std::optional<vktest::Failing> falla;
        if (!c.con_lista_vieja)
            falla.emplace(c.fallo);
        pnlfichaux_registra_gestor_ultimos_directorios(u"abc");
        if (c.con_lista_vieja) {
            vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(d(1).c_str());
            // The old list must be saved before the failure is switched on; only the addition of
            // d2 is to be refused.
            falla.emplace(c.fallo);
        }
        vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(d(2).c_str());
        falla.reset();
        // A refused save leaves the old list whole, or no file at all if there was none before; no
        // half-written file remains.
        EXPECT_EQ(fs::exists(f), c.con_lista_vieja);
        EXPECT_EQ(lineas_de(f), c.con_lista_vieja ? std::vector<std::string>{a(1)} : std::vector<std::string>{});
        EXPECT_EQ(textos(vk::pnlfichaux::pnlfichaux_dame_ultimos_directorios()).front(), d(2));
        pnlfichaux_desregistra_gestor_ultimos_directorios(u"abc");
    }
}

TEST_F(RecentDirectories, RegistrationsNestAndEachKeepsTheListReadWhenItCame)
{
    msidioma_set_idioma(vk_idioma::aleman);
    pnlfichaux_registra_gestor_ultimos_directorios(u"abc");
    vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(d(1).c_str());
    EXPECT_EQ(lineas_de(fichero("recdir_abc_13")), (std::vector<std::string>{a(1)}));
    // A second registration of the same name is a new entry on the stack, with its own list read
    // from the file, so it starts with d1.
    pnlfichaux_registra_gestor_ultimos_directorios(u"abc");
    vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(d(2).c_str());
    EXPECT_EQ(textos(vk::pnlfichaux::pnlfichaux_dame_ultimos_directorios()), (std::vector<std::u16string>{d(2), d(1)}));
    pnlfichaux_desregistra_gestor_ultimos_directorios(u"abc");
    vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(d(3).c_str());
    // The first entry's list never saw d2.
    EXPECT_EQ(lineas_de(fichero("recdir_abc_13")), (std::vector<std::string>{a(3), a(1)}));
    pnlfichaux_desregistra_gestor_ultimos_directorios(u"abc");
    // As long as something is registered, additions do not touch the default file; the number in
    // the name follows the language, 08 for English and 13 for German.
    EXPECT_FALSE(fs::exists(fichero("recdir_appqzar_13")));
}

TEST_F(RecentDirectories, UnregisteringOutOfOrderIsAnInternalError)
{
    pnlfichaux_desregistra_gestor_ultimos_directorios(u"a");
    expect_internal_error("(s_registro) != NULL");
    pnlfichaux_registra_gestor_ultimos_directorios(u"a");
    pnlfichaux_registra_gestor_ultimos_directorios(u"b");
    // "b" is on top, so naming "a" is refused and the stack stays as it was; that is why the two
    // calls below can still undo both in the right order.
    pnlfichaux_desregistra_gestor_ultimos_directorios(u"a");
    expect_internal_error("widestr_cadenas_iguales(id_aplicacion, regAplic->id_aplicacion) == CIERTO");
    pnlfichaux_desregistra_gestor_ultimos_directorios(u"b");
    pnlfichaux_desregistra_gestor_ultimos_directorios(u"a");
    vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(nullptr);
    expect_internal_error("(ultimo_directorio) != NULL");
}

} // namespace

namespace {

// The same for the recent directories: a damaged file reads, and the next
// directory registered writes a good one again.
TEST_F(RecentDirectories, MutatedFilesReadAndAreWrittenWholeAgain)
{
    const std::string bueno = a(1) + "\n" + a(2) + "\n";
    const std::vector<uint8_t> bytes(bueno.begin(), bueno.end());
    const std::u16string tercero = d(3);
    // The listed directories must exist, as missing ones are dropped on reading; d3 was created
    // just above.
    d(1);
    d(2);
    for (uint32_t i = 0; i < 200; ++i) {
        const std::vector<uint8_t> m = vktest::mutate(bytes, i);
        fs::create_directories(fichero("recdir_appqzar_08").parent_path());
        std::ofstream(fichero("recdir_appqzar_08"), std::ios::binary)
            .write(reinterpret_cast<const char*>(m.data()), static_cast<std::streamsize>(m.size()));
        // The entries read are not compared, since a mutation may change any of them; reading only
        // has to get through.
        textos(vk::pnlfichaux::pnlfichaux_dame_ultimos_directorios());
        vk::pnlfichaux::pnlfichaux_anade_ultimo_directorio(tercero.c_str());
        // Whatever the damaged file held, the directory just added must come first.
        EXPECT_EQ(lineas_de(fichero("recdir_appqzar_08")).front(), a(3)) << "mutation " << i;
    }
}

} // namespace

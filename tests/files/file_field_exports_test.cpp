// Every file-name field export, wide and narrow, over one name: what the
// person types reaches the caller's variable on OK, and the fields with a
// recent-files key remember it under that key.
#include "tests/driver/user.h"
#include "tests/files/files_fixture.h"

#include "host/driver_hooks.h"

#include "vormika/pnlfich.h"
#include "vormika/pnselfic.h"

#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Builds one panel per file-name export from a table of cases, runs each in a dialog driven by a
// scripted user, and compares the caller's variable and the recent-files register with the path
// typed. A case carries a factory that binds one of the two members of Nombre, so the loop treats
// narrow and wide fields alike. The answer given to the file chooser counts its calls in
// aperturas, which the fixture clears before each test and the test expects to find still at zero.
int aperturas = 0;
QString nadie(const QString&, const QString&, const QString&, const QStringList&)
{
    // The count is the only trace of a call: the arguments are ignored and the null QString
    // returned carries no name.
    ++aperturas;
    return {};
}

class FileFieldExports : public vktest::FilesFixture
{
protected:
    void SetUp() override
    {
        // The base comes first, since it makes the directories the paths below are built from.
        FilesFixture::SetUp();
        msidioma_set_idioma(vk_idioma::ingles);
        vk_host_set_respuesta_dialogo_fichero(&nadie);
        aperturas = 0;
    }
    void TearDown() override
    {
        // The hook is taken out before the base tears down, so nadie does not stay installed after
        // the test.
        vk_host_set_respuesta_dialogo_fichero(nullptr);
        FilesFixture::TearDown();
    }
};

// The caller's name, in both encodings; the field uses one of them.
struct Nombre
{
    // Both members own their text. A panel is given the address of one of them, so the object has
    // to outlive the dialog.
    WCHAR* ancho = nullptr;
    char* estrecho = nullptr;
    // A null member reads as "(null)", because building a std::string from a null pointer is
    // undefined. A variable left null then fails the comparison with a readable text.
    std::string leido(bool ansi) const
    {
        if (ansi)
            return estrecho != nullptr ? estrecho : "(null)";
        return ancho != nullptr ? vktest::utf8(ancho) : "(null)";
    }
};

// Decides which path the loop types: an existing file, a file not yet made, or a directory.
enum class Tipo { entrada, salida, directorio };

// ansi has to agree with the member the factory binds, true for estrecho and false for ancho,
// because leido picks the member to compare by it.
struct Caso
{
    const char* nombre;
    std::function<Panel_t*(Nombre&)> crea;
    bool ansi;
    Tipo tipo;
    const char* clave; // remembered under this key, or null
};

// Reads the register afresh on each call, so it sees what the dialog just closed has saved. The
// result is copied into r before the text and the register are freed.
std::string recordado(const char* clave)
{
    ArrPuntero registro = ultfichsel_lee_todos_los_ultimos_ficheros_seleccionados();
    WCHAR* ultimo = nullptr;
    const qzbool hay = ultfichsel_ultimo_fichero_seleccionado_si_existe(registro, clave, nullptr, &ultimo);
    std::string r = hay == CIERTO ? vktest::utf8(ultimo) : "(none)";
    widestr_nousar_destruye(&ultimo, "test", __LINE__);
    arr_DestruyeEstructurasConTipo(&registro, ultfichsel_destruye);
    return r;
}

TEST_F(FileFieldExports, EachWritesWhatWasTypedAndRemembersItUnderItsKey)
{
    using T = Tipo;
    // The factories capture nothing and take the Nombre by reference, because each pass of the
    // loop makes a new one.
    const std::vector<Caso> casos = {
        {"entrada",
         [](Nombre& n) { return pnselfic_panel_nombre_fichero_entrada("*.*", nullptr, &n.estrecho, nullptr); }, true,
         T::entrada, nullptr},
        {"entrada_con_num_min_caracteres_u",
         [](Nombre& n) {
             return pnselfic_panel_nombre_fichero_entrada_con_num_min_caracteres_u(u"*.*", 30, nullptr, &n.ancho,
                                                                                   nullptr);
         },
         false, T::entrada, nullptr},
        {"entrada_ex_con_num_min_caracteres_u",
         [](Nombre& n) {
             return pnselfic_panel_nombre_fichero_entrada_ex_con_num_min_caracteres_u(u"*.*", FALSO, FALSO, 30, nullptr,
                                                                                      &n.ancho, nullptr);
         },
         false, T::entrada, nullptr},
        {"entrada_con_ultimos_ficheros",
         [](Nombre& n) {
             return pnselfic_panel_nombre_fichero_entrada_con_ultimos_ficheros("clave_a", "*.*", nullptr, &n.estrecho,
                                                                               nullptr);
         },
         true, T::entrada, "clave_a"},
        {"entrada_con_ultimos_ficheros_ex",
         [](Nombre& n) {
             return pnselfic_panel_nombre_fichero_entrada_con_ultimos_ficheros_ex("clave_b", u"*.*", FALSO, FALSO,
                                                                                  nullptr, &n.ancho, nullptr);
         },
         false, T::entrada, "clave_b"},
        {"salida", [](Nombre& n) { return pnselfic_panel_nombre_fichero_salida("*.*", nullptr, &n.estrecho, nullptr); },
         true, T::salida, nullptr},
        // A new output file does not exist yet, so nothing is remembered.
        {"fic_salida_con_ultimos_ficheros_u_ex",
         [](Nombre& n) {
             return pnselfic_panel_nombre_fic_salida_con_ultimos_ficheros_u_ex("clave_c", nullptr, u"*.*", FALSO, FALSO,
                                                                               nullptr, &n.ancho, nullptr);
         },
         false, T::salida, nullptr},
        {"directorio_con_ultimos_ficheros",
         [](Nombre& n) {
             return pnselfic_panel_nombre_directorio_con_ultimos_ficheros("clave_d", nullptr, nullptr, &n.estrecho);
         },
         true, T::directorio, "clave_d"},
        {"directorio_con_ultimos_ficheros_u",
         [](Nombre& n) {
             return pnselfic_panel_nombre_directorio_con_ultimos_ficheros_u("clave_e", nullptr, nullptr, &n.ancho);
         },
         false, T::directorio, "clave_e"},
    };
    // Of the two file paths only existente is created; nuevo stays a bare path, so the output
    // cases type a name with no file behind it.
    const fs::path existente = temp_dir() / "obras" / "nave.dxf";
    fs::create_directories(existente.parent_path());
    toca(existente);
    const fs::path nuevo = temp_dir() / "obras" / "informe.txt";
    const fs::path carpeta = temp_dir() / "obras";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The three choices are named objects of the same const type, so the reference binds to
        // one of them directly and no path is copied.
        const fs::path& p = c.tipo == Tipo::entrada ? existente : c.tipo == Tipo::salida ? nuevo : carpeta;
        Nombre n;
        // A name to start from keeps the chooser closed.
        const fs::path& antes = c.tipo == Tipo::directorio ? carpeta : existente;
        // Both encodings are filled whichever the case uses, which spares the loop a branch.
        n.ancho = widestr_nousar_copia(w(antes).c_str(), "test", __LINE__);
        n.estrecho = cad_copia_cadena(antes.c_str());
        const auto r = vktest::run_dialog(c.crea(n), [&](vktest::User& u) {
            u.type("Nombre_Fichero", p.string());
            u.press_ok();
        });
        EXPECT_TRUE(r.accepted);
        EXPECT_EQ(n.leido(c.ansi), p.string());
        if (c.clave != nullptr) {
            EXPECT_EQ(recordado(c.clave), p.string());
        }
        // Nombre has no destructor, so each pass frees its own pair before n goes out of scope.
        widestr_nousar_destruye(&n.ancho, "test", __LINE__);
        qzarstr_destruye(&n.estrecho);
    }
    // One count serves the whole table: an opening in one case fails here without naming that
    // case, as its trace has ended by now.
    EXPECT_EQ(aperturas, 0);
}

} // namespace

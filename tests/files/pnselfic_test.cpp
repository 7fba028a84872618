// File-name fields run as a person runs them: the file dialog answered by
// the test, the checks on OK, the names written back and remembered.
#include "tests/driver/failed_writes.h"
#include "tests/driver/user.h"
#include "tests/files/files_fixture.h"

#include "host/driver_hooks.h"

#include "vormika/pnlfich.h"
#include "vormika/pnselfic.h"

#include "platform/fundal.h"
#include "platform/qzarmsgs.h"
#include "platform/velkit.h"

#include <QString>
#include <QStringList>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

/// One opening of the file dialog, as the test's seam saw it; the folder
/// without its trailing separator.
struct Apertura
{
    std::string carpeta, nombre, titulo;
    QStringList patrones;
};

std::vector<Apertura> aperturas;
QString respuesta;

QString responde(const QString& carpeta, const QString& nombre, const QString& titulo, const QStringList& patrones)
{
    std::string sin_barra = carpeta.toStdString();
    while (sin_barra.size() > 1 && sin_barra.back() == '/')
        sin_barra.pop_back();
    aperturas.push_back({sin_barra, nombre.toStdString(), titulo.toStdString(), patrones});
    return respuesta;
}

class FileFields : public vktest::FilesFixture
{
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        msidioma_set_idioma(vk_idioma::ingles);
        vk_host_set_respuesta_dialogo_fichero(&responde);
        aperturas.clear();
        respuesta.clear();
        exportacion_ = dir("documentos");
        setenv("XDG_DOCUMENTS_DIR", exportacion_.c_str(), 1);
    }
    void TearDown() override
    {
        vk_host_set_respuesta_dialogo_fichero(nullptr);
        widestr_nousar_destruye(&nombre_, "test", __LINE__);
        widestr_nousar_destruye(&inicio_, "test", __LINE__);
        FilesFixture::TearDown();
    }

    WCHAR** nombre(const char16_t* texto)
    {
        widestr_nousar_destruye(&nombre_, "test", __LINE__);
        nombre_ = widestr_nousar_copia(texto, "test", __LINE__);
        return &nombre_;
    }
    WCHAR** nombre(const fs::path& p) { return nombre(w(p).c_str()); }
    std::string nombre() const { return nombre_ != nullptr ? vktest::utf8(nombre_) : "(null)"; }
    WCHAR** inicio(const fs::path& p)
    {
        widestr_nousar_destruye(&inicio_, "test", __LINE__);
        inicio_ = widestr_nousar_copia(w(p).c_str(), "test", __LINE__);
        return &inicio_;
    }
    fs::path fichero(const fs::path& relativa)
    {
        fs::path p = temp_dir() / relativa;
        fs::create_directories(p.parent_path());
        toca(p);
        return p;
    }
    static std::string carpeta(const fs::path& p) { return p.string(); }
    /// The last name the store holds under the keys, or "(none)".
    static std::string recordado(const char* clave, const WCHAR* clave2)
    {
        ArrPuntero registro = ultfichsel_lee_todos_los_ultimos_ficheros_seleccionados();
        WCHAR* ultimo = nullptr;
        const qzbool hay = ultfichsel_ultimo_fichero_seleccionado_si_existe(registro, clave, clave2, &ultimo);
        std::string r = hay == CIERTO ? vktest::utf8(ultimo) : "(none)";
        widestr_nousar_destruye(&ultimo, "test", __LINE__);
        arr_DestruyeEstructurasConTipo(&registro, ultfichsel_destruye);
        return r;
    }
    /// Accepts the field at once and answers what the caller got.
    std::string acepta(Panel_t* panel)
    {
        EXPECT_TRUE(vktest::run_dialog(panel, [](vktest::User& u) { u.press_ok(); }).accepted);
        return nombre();
    }

    fs::path exportacion_;
    WCHAR* nombre_ = nullptr;
    WCHAR* inicio_ = nullptr;
};

TEST_F(FileFields, AnInputFieldOpensTheChooserWhenShownEmptyAndEnabledOnly)
{
    const fs::path elegido = fichero("obras/nave.dxf");
    respuesta = QString::fromStdString(elegido.string());
    const auto r = vktest::run_dialog(
        pnselfic_panel_nombre_fichero_entrada_u(u"*.dxf", inicio(dir("obras")), nombre(u""), nullptr),
        [&](vktest::User& u) {
            ASSERT_EQ(aperturas.size(), 1u);
            EXPECT_EQ(aperturas[0].carpeta, carpeta(temp_dir() / "obras"));
            EXPECT_EQ(aperturas[0].titulo, "Open");
            EXPECT_EQ(aperturas[0].patrones, QStringList{"*.dxf"});
            EXPECT_EQ(u.text("Nombre_Fichero"), elegido.string());
            EXPECT_EQ(nombre(), "") << "the chooser changes only the edit";
            // Shown again, as a tab is: the chosen name is not asked for again.
            comp_set_visible_and_resize(u.find("Fichero_Salida"), FALSO);
            comp_set_visible_and_resize(u.find("Fichero_Salida"), CIERTO);
            EXPECT_EQ(aperturas.size(), 1u);
            u.press_ok();
        });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(nombre(), elegido.string());
    EXPECT_EQ(inicio_, nullptr) << "the start directory is the field's";

    // With a name, or disabled, the field waits for the button.
    aperturas.clear();
    EXPECT_EQ(acepta(pnselfic_panel_nombre_fichero_entrada_u(u"*.dxf", nullptr, nombre(elegido), nullptr)),
              elegido.string());
    Panel_t* apagado = pnselfic_panel_nombre_fichero_entrada_u(u"*.dxf", nullptr, nombre(u""), nullptr);
    comp_setActivo(panel_getComp(apagado), FALSO);
    vktest::run_dialog(apagado, [](vktest::User& u) { u.press_cancel(); });
    EXPECT_TRUE(aperturas.empty());
}

TEST_F(FileFields, AnInputFieldRefusesWhatIsNoExistingFile)
{
    const fs::path existe = fichero("obras/nave.dxf");
    const auto r = vktest::run_dialog(
        pnselfic_panel_nombre_fichero_entrada_u(nullptr, nullptr, nombre(existe), nullptr), [&](vktest::User& u) {
            const std::string falta = (temp_dir() / "obras" / "falta.dxf").string();
            // A relative name is a valid path; whether it exists is asked.
            for (const std::string& malo :
                 {falta, (temp_dir() / "obras").string(), std::string("obras/sub/nave.dxf")}) {
                u.type("Nombre_Fichero", malo);
                u.expect_message("The file does not exist\n" + malo);
                u.press_ok();
            }
            u.type("Nombre_Fichero", "");
            u.expect_message("The text entered is not a valid filename\n\n\nNo path was given.");
            u.press_ok();
            EXPECT_EQ(nombre(), existe.string()) << "a refused OK writes nothing";
            u.press_cancel();
        });
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(nombre(), existe.string());
}

TEST_F(FileFields, ABareOutputNameIsCheckedAndReturnedInTheExportDirectory)
{
    toca(exportacion_ / "informe.txt");
    const auto r = vktest::run_dialog(
        pnselfic_panel_nombre_fichero_salida_u(u"*.txt", nullptr, nombre(u"informe.txt"), nullptr),
        [&](vktest::User& u) {
            EXPECT_EQ(u.text("Nombre_Fichero"), "informe.txt");
            // The file that would be overwritten is the one asked about.
            u.expect_message((exportacion_ / "informe.txt").string() + " This file already exists", false);
            u.press_ok();
            u.expect_message("This file already exists", true);
            u.press_ok();
        });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(nombre(), (exportacion_ / "informe.txt").string());

    // Colons do not reach the disk; a new file is not asked about.
    EXPECT_EQ(acepta(pnselfic_panel_nombre_fichero_salida_u(nullptr, nullptr, nombre(u"C:plano.txt"), nullptr)),
              (exportacion_ / "Cplano.txt").string());
}

TEST_F(FileFields, ABareNameOpensTheChooserOnItInTheStartDirectory)
{
    const fs::path obras = dir("obras");
    const fs::path elegido = obras / "elegido.txt";
    respuesta = QString::fromStdString(elegido.string());
    // A field without a start directory starts where the name will be written.
    vktest::run_dialog(pnselfic_panel_nombre_fichero_salida_u(u"*.txt", nullptr, nombre(u"out.txt"), nullptr),
                       [&](vktest::User& u) {
                           EXPECT_TRUE(aperturas.empty()) << "a field with a name waits for the button";
                           u.click("Seleccion_Fichero");
                           ASSERT_EQ(aperturas.size(), 1u);
                           EXPECT_EQ(aperturas[0].carpeta, carpeta(exportacion_));
                           EXPECT_EQ(aperturas[0].nombre, "out.txt");
                           EXPECT_EQ(u.text("Nombre_Fichero"), elegido.string());
                           u.press_cancel();
                       });

    // A typed bare name is offered in the caller's start directory.
    aperturas.clear();
    respuesta.clear();
    vktest::run_dialog(pnselfic_panel_nombre_fichero_salida_u(u"*.txt", inicio(obras), nombre(u""), nullptr),
                       [&](vktest::User& u) {
                           ASSERT_EQ(aperturas.size(), 1u) << "shown empty, the chooser opened";
                           u.type("Nombre_Fichero", "out.txt");
                           u.click("Seleccion_Fichero");
                           ASSERT_EQ(aperturas.size(), 2u);
                           EXPECT_EQ(aperturas[1].carpeta, carpeta(obras));
                           EXPECT_EQ(aperturas[1].nombre, "out.txt");
                           EXPECT_EQ(u.text("Nombre_Fichero"), "out.txt") << "nothing chosen";
                           u.press_cancel();
                       });

    // So does a launcher.
    respuesta = QString::fromStdString(elegido.string());
    EXPECT_EQ(pnselfic_lanza_seleccion_fichero_salida_u(u"*.txt", inicio(obras), nombre(u"out.txt"), nullptr), CIERTO);
    ASSERT_EQ(aperturas.size(), 3u);
    EXPECT_EQ(aperturas[2].carpeta, carpeta(obras));
    EXPECT_EQ(aperturas[2].nombre, "out.txt");
    EXPECT_EQ(nombre(), elegido.string());
}

TEST_F(FileFields, AnOutputFileThatCannotBeWrittenIsRefusedWithoutAsking)
{
    const fs::path protegido = fichero("salidas/informe.txt");
    qzdir_prueba_protege_escritura(w(protegido).c_str());
    vktest::run_dialog(pnselfic_panel_nombre_fichero_salida_u(nullptr, nullptr, nombre(protegido), nullptr),
                       [&](vktest::User& u) {
                           u.expect_message("It is not possible to save this file.");
                           u.press_ok();
                           u.press_cancel();
                       });
    // Without the overwrite question an existing file is simply taken.
    EXPECT_EQ(acepta(pnselfic_panel_nombre_fichero_salida_u_ex(nullptr, FALSO, CIERTO, FALSO, nullptr,
                                                               nombre(protegido), nullptr)),
              protegido.string());
}

TEST_F(FileFields, AMissingDirectoryIsCreatedAcceptedOrRefusedAsTheFlagsSay)
{
    struct Caso
    {
        qzbool falta_directorio, pregunta_crear;
        const char* mensaje; // null: accepted with no message
        bool si;
        bool creado;
    };
    const fs::path nuevo = temp_dir() / "obras" / "nuevo";
    for (const Caso& c :
         {Caso{FALSO, CIERTO, "Directory '", true, true}, Caso{FALSO, CIERTO, "Directory '", false, false},
          Caso{FALSO, FALSO, "Directory does not exist.", true, false}, Caso{CIERTO, FALSO, nullptr, true, false}}) {
        fs::remove_all(nuevo);
        const auto r =
            vktest::run_dialog(pnselfic_panel_nombre_directorio_ex_u(nullptr, nombre(nuevo), FALSO, c.falta_directorio,
                                                                     FALSO, c.pregunta_crear, 60, nullptr),
                               [&](vktest::User& u) {
                                   if (c.mensaje != nullptr)
                                       u.expect_message(c.mensaje, c.si);
                                   u.press_ok();
                                   if (c.mensaje != nullptr && !c.creado)
                                       u.press_cancel();
                               });
        EXPECT_EQ(r.accepted, c.mensaje == nullptr || c.creado) << (c.mensaje != nullptr ? c.mensaje : "accepted");
        EXPECT_EQ(fs::is_directory(nuevo), c.creado) << c.mensaje;
    }

    // Yes on a directory that cannot be made says so and keeps the dialog.
    const fs::path imposible = fichero("obras/plano.txt") / "sub";
    vktest::run_dialog(pnselfic_panel_nombre_directorio_u(nullptr, nombre(imposible), nullptr), [&](vktest::User& u) {
        u.expect_message("Directory '" + imposible.string() + "' does not exist. Do you want to create it?", true);
        u.expect_message("It is not possible to save this file.");
        u.press_ok();
        u.press_cancel();
    });
}

// The machine refuses to make a directory: Yes to the creation question says
// the directory cannot be made and keeps the dialog open; a start directory
// that cannot be made before the chooser opens is not reported.
TEST_F(FileFields, ADirectoryTheMachineWillNotMakeIsRefusedOrPassedOverAsTheFieldSays)
{
    const fs::path nuevo = temp_dir() / "obras" / "nuevo";
    const vktest::Failing falla(vktest::directory_refused);
    const auto r =
        vktest::run_dialog(pnselfic_panel_nombre_directorio_u(nullptr, nombre(nuevo), nullptr), [&](vktest::User& u) {
            u.expect_message("Directory '" + nuevo.string() + "' does not exist. Do you want to create it?", true);
            u.expect_message("It is not possible to save this file.");
            u.press_ok();
            EXPECT_TRUE(u.visible("Nombre_Fichero")) << "the dialog stays open";
            u.press_cancel();
        });
    EXPECT_FALSE(r.accepted);
    EXPECT_FALSE(fs::exists(temp_dir() / "obras"));
    EXPECT_EQ(nombre(), nuevo.string());

    const fs::path carpeta_inicial = temp_dir() / "por_hacer";
    vktest::run_dialog(pnselfic_panel_nombre_fichero_salida_u(u"*.txt", inicio(carpeta_inicial), nombre(u""), nullptr),
                       [&](vktest::User& u) {
                           EXPECT_EQ(aperturas.size(), 1u) << "the chooser opens all the same";
                           u.press_cancel();
                       });
    EXPECT_FALSE(fs::exists(carpeta_inicial));
}

// The recent-files store cannot be saved: the field's dialog closes with the
// name, nothing is shown, and the store keeps what it held, byte for byte.
TEST_F(FileFields, ARecentFilesStoreTheMachineCannotSaveKeepsWhatItHeld)
{
    const fs::path salidas = dir("salidas");
    const fs::path primero = salidas / "primero.txt";
    EXPECT_EQ(acepta(pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros_u("informes", nullptr, nullptr, nullptr,
                                                                                 nombre(primero), nullptr)),
              primero.string());
    toca(primero);
    WCHAR* ruta = fichconf_dame_ruta_fichero_en_directorio_configuracion(u"ultimos_ficheros.txt");
    const fs::path almacen = vktest::utf8(ruta);
    widestr_nousar_destruye(&ruta, "test", __LINE__);
    const auto bytes = [](const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    };
    const std::string antes = bytes(almacen);
    ASSERT_NE(antes.find(primero.string()), std::string::npos);

    for (const vktest::FailedWrite& f : {vktest::disk_full, vktest::rename_refused}) {
        SCOPED_TRACE(f.name);
        const fs::path segundo = salidas / "segundo.txt";
        {
            const vktest::Failing falla(f);
            EXPECT_EQ(acepta(pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros_u(
                          "informes", nullptr, nullptr, nullptr, nombre(segundo), nullptr)),
                      segundo.string());
        }
        EXPECT_EQ(bytes(almacen), antes);
        toca(segundo);
        EXPECT_EQ(recordado("informes", u""), primero.string());
        fs::remove(segundo);
    }
}

TEST_F(FileFields, TheDirectoryButtonOpensTheDirectoryDialog)
{
    const fs::path obras = dir("unidad/obras");
    const fs::path sub = dir("unidad/obras/sub");
    const auto r =
        vktest::run_dialog(pnselfic_panel_nombre_directorio_u(nullptr, nombre(obras), nullptr), [&](vktest::User& u) {
            u.expect_dialog([&](vktest::User& d) {
                Tree_t* arbol = tree_getTree(d.find("arbol_directorios/arbol_directorios"));
                pnlFich_desplegarUnaRama_u(arbol, w(sub).c_str());
                d.press_ok();
            });
            u.click("Seleccion_Fichero");
            EXPECT_EQ(u.text("Nombre_Fichero"), sub.string());
            u.press_ok();
        });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(nombre(), sub.string());
    EXPECT_TRUE(aperturas.empty()) << "directories never open the file dialog";
}

TEST_F(FileFields, AKeyedFieldRemembersUnderTheProjectFileAndStartsFromTheLastFolder)
{
    const fs::path salidas = dir("salidas");
    EXPECT_EQ(acepta(pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros_u(
                  "informes", u"/obras/nave.obr", nullptr, nullptr, nombre(salidas / "resumen.txt"), nullptr)),
              (salidas / "resumen.txt").string());
    toca(salidas / "resumen.txt"); // the application writes it
    EXPECT_EQ(recordado("informes_con_obra", u"nave"), (salidas / "resumen.txt").string());
    EXPECT_EQ(recordado("informes", u""), "(none)");

    // The same key and project: a bare name goes to the last folder.
    vktest::run_dialog(pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros_u(
                           "informes", u"/obras/nave.obr", nullptr, nullptr, nombre(u"otro.txt"), nullptr),
                       [&](vktest::User& u) {
                           EXPECT_EQ(u.text("Nombre_Fichero"), (salidas / "otro.txt").string());
                           u.press_cancel();
                       });
    // An empty name stays empty, and the chooser starts in the last folder.
    vktest::run_dialog(pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros_u(
                           "informes", u"/obras/nave.obr", nullptr, nullptr, nombre(u""), nullptr),
                       [&](vktest::User& u) {
                           EXPECT_EQ(u.text("Nombre_Fichero"), "");
                           ASSERT_EQ(aperturas.size(), 1u);
                           EXPECT_EQ(aperturas[0].carpeta, carpeta(salidas));
                           EXPECT_EQ(aperturas[0].titulo, "Save as");
                           u.press_cancel();
                       });

    // A blank or invalid project file: the key alone, with an empty second key.
    for (const char16_t* obra : {u"  ", u"/obras/"}) {
        const fs::path otro = dir("otras") / (std::to_string(obra[0]) + ".txt");
        acepta(pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros_u("informes", obra, nullptr, nullptr,
                                                                           nombre(otro), nullptr));
        toca(otro);
        EXPECT_EQ(recordado("informes", u""), otro.string());
    }
    EXPECT_EQ(recordado("informes_con_obra", u"nave"), (salidas / "resumen.txt").string());
}

TEST_F(FileFields, TwoKeyedFieldsInOneDialogBothKeepTheirNames)
{
    const fs::path plano = fichero("obras/plano.dxf"), cargas = fichero("obras/cargas.txt");
    WCHAR* otro = widestr_nousar_copia(w(cargas).c_str(), "test", __LINE__);
    Panel_t* a = panel_crea("a");
    panel_anadePanel(a, pnselfic_panel_nombre_fichero_entrada_con_ultimos_ficheros_u("planos", nullptr, nullptr,
                                                                                     nombre(plano), nullptr));
    Panel_t* b = panel_crea("b");
    panel_anadePanel(
        b, pnselfic_panel_nombre_fichero_entrada_con_ultimos_ficheros_u("cargas", nullptr, nullptr, &otro, nullptr));
    Panel_t* ambos = panel_crea("ambos");
    panel_anadePanel(ambos, a);
    panel_anadePanel(ambos, b);
    EXPECT_TRUE(vktest::run_dialog(ambos, [](vktest::User& u) { u.press_ok(); }).accepted);
    widestr_nousar_destruye(&otro, "test", __LINE__);
    EXPECT_EQ(recordado("planos", u""), plano.string());
    EXPECT_EQ(recordado("cargas", u""), cargas.string());

    // An input name that does not exist is not remembered.
    fs::remove(plano);
    const fs::path nuevo = fichero("obras/nuevo.dxf");
    vktest::run_dialog(pnselfic_panel_nombre_fichero_entrada_con_ultimos_ficheros_u("planos", nullptr, nullptr,
                                                                                    nombre(nuevo), nullptr),
                       [&](vktest::User& u) {
                           EXPECT_EQ(u.text("Nombre_Fichero"), nuevo.string());
                           u.press_ok();
                       });
    EXPECT_EQ(recordado("planos", u""), nuevo.string());
}

TEST_F(FileFields, ABaseDirectoryFieldShowsAndReturnsRelativeNamesAndChecksFullOnes)
{
    const fs::path obra = dir("obra");
    fichero("obra/planos/a.dxf");
    const fs::path otra = fichero("otra.dxf");
    respuesta = QString::fromStdString(otra.string());
    const auto r = vktest::run_dialog(
        pnselfic_panel_nombre_fichero_entrada_relativa(w(obra).c_str(), nullptr, FALSO, CIERTO, nullptr,
                                                       nombre(obra / "planos" / "a.dxf"), nullptr),
        [&](vktest::User& u) {
            EXPECT_EQ(u.text("Nombre_Fichero"), "planos/a.dxf");
            u.type("Nombre_Fichero", "planos/b.dxf");
            u.expect_message("The file does not exist\n" + (obra / "planos" / "b.dxf").string());
            u.press_ok();
            u.click("Seleccion_Fichero");
            ASSERT_EQ(aperturas.size(), 1u);
            EXPECT_EQ(aperturas[0].carpeta, carpeta(obra / "planos"));
            EXPECT_EQ(aperturas[0].nombre, "b.dxf");
            EXPECT_EQ(u.text("Nombre_Fichero"), "../otra.dxf");
            u.press_ok();
        });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(nombre(), "../otra.dxf");
}

TEST_F(FileFields, TheAnsiOutputFieldWithRecentFilesMayStayEmptyItsWideTwinMayNot)
{
    char* ansi = cad_copia_cadena("");
    EXPECT_TRUE(vktest::run_dialog(pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros(
                                       "informes", nullptr, nullptr, nullptr, &ansi, nullptr),
                                   [](vktest::User& u) { u.press_ok(); })
                    .accepted);
    EXPECT_STREQ(ansi, "");
    EXPECT_TRUE(aperturas.empty());

    // A name typed into an ANSI field comes back as the caller's text.
    vktest::run_dialog(pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros("informes", nullptr, nullptr, nullptr,
                                                                                 &ansi, nullptr),
                       [&](vktest::User& u) {
                           u.type("Nombre_Fichero", (temp_dir() / "informe.txt").string());
                           u.press_ok();
                       });
    EXPECT_EQ(std::string(ansi), (temp_dir() / "informe.txt").string());
    qzarstr_destruye(&ansi);

    const auto r = vktest::run_dialog(pnselfic_panel_nombre_fichero_salida_con_ultimos_ficheros_u(
                                          "informes", nullptr, nullptr, nullptr, nombre(u""), nullptr),
                                      [](vktest::User& u) {
                                          u.expect_message("The text entered is not a valid filename");
                                          u.press_ok();
                                          u.press_cancel();
                                      });
    EXPECT_FALSE(r.accepted);
    EXPECT_EQ(aperturas.size(), 1u) << "the wide field opened its chooser when shown empty";
}

TEST_F(FileFields, TheBaseNameFieldChecksTheFullPath)
{
    const fs::path salidas = dir("salidas");
    toca(salidas / "nave.dxf");
    WCHAR* base = widestr_nousar_copia(u"nave", "test", __LINE__);
    const auto r = vktest::run_dialog(
        pnselfic_panel_nombre_base_fichero_salida(w(salidas).c_str(), CIERTO, u"dxf", CIERTO, &base),
        [&](vktest::User& u) {
            EXPECT_EQ(vktest::utf8(comp_getTexto_u(comp_getHijo(u.find("fic_sal"), 0))), salidas.string());
            u.expect_message((salidas / "nave.dxf").string() + " This file already exists", false);
            u.press_ok();
            u.type("fic_sal/fic_sal", "  ");
            u.expect_message("The name of the file is incorrect");
            u.press_ok();
            u.type("fic_sal/fic_sal", "nave2");
            u.press_ok();
        });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(vktest::utf8(base), "nave2");
    widestr_nousar_destruye(&base, "test", __LINE__);
}

// The name typed is what is judged: over a directory given relative to the
// working directory a plain name is accepted, and the question names the
// file the name stands for there.
TEST_F(FileFields, TheBaseNameFieldJudgesTheNameTypedOverARelativeDirectory)
{
    const fs::path antes = fs::current_path();
    fs::current_path(temp_dir());
    toca(dir("salidas") / "nave.dxf");
    WCHAR* base = widestr_nousar_copia(u"", "test", __LINE__);
    const auto r = vktest::run_dialog(
        pnselfic_panel_nombre_base_fichero_salida(u"salidas", CIERTO, u"dxf", CIERTO, &base), [&](vktest::User& u) {
            u.type("fic_sal/fic_sal", "nave");
            u.expect_message("salidas/nave.dxf This file already exists", true);
            u.press_ok();
        });
    fs::current_path(antes);
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(vktest::utf8(base), "nave");
    widestr_nousar_destruye(&base, "test", __LINE__);
}

TEST_F(FileFields, TheBaseNameCheckRefusesDotsAsAsked)
{
    struct Caso
    {
        const char16_t* nombre;
        qzbool con_punto;
        qzbool valido;
    };
    for (const Caso& c :
         {Caso{u"nave", FALSO, CIERTO}, Caso{u"nave.v2", FALSO, FALSO}, Caso{u"nave.v2", CIERTO, CIERTO},
          Caso{u"nave.", CIERTO, FALSO}, Caso{u"a/b", CIERTO, FALSO}, Caso{u"", CIERTO, FALSO}}) {
        if (c.valido != CIERTO)
            vktest::expect_message("The text entered is not a valid filename");
        EXPECT_EQ(pnselfic_se_puede_finalizar_nombre_base_fichero_valido(c.nombre, c.con_punto, nullptr), c.valido)
            << vktest::utf8(c.nombre);
        vktest::check_no_pending_dialogs("base name check");
    }
}

TEST_F(FileFields, TheLaunchersReplaceTheNameOnlyWhenOneIsChosen)
{
    const fs::path obras = dir("obras");
    const fs::path elegido = fichero("obras/nave.dxf");
    respuesta = QString::fromStdString(elegido.string());
    EXPECT_EQ(pnselfic_lanza_seleccion_fichero_salida_u(u"*.dxf", inicio(obras), nombre(u""), nullptr), CIERTO);
    EXPECT_EQ(nombre(), elegido.string());
    EXPECT_EQ(inicio_, nullptr);
    ASSERT_EQ(aperturas.size(), 1u);
    EXPECT_EQ(aperturas[0].titulo, "Save as");
    EXPECT_EQ(aperturas[0].carpeta, carpeta(obras));

    respuesta.clear();
    EXPECT_EQ(pnselfic_lanza_seleccion_fichero_entrada_u(nullptr, nullptr, nombre(elegido), nullptr), FALSO);
    EXPECT_EQ(nombre(), elegido.string());
    EXPECT_EQ(aperturas.back().nombre, "nave.dxf");

    vktest::expect_message("The text entered is not a valid filename\nobras/na\tve.dxf\n\nThe path holds control "
                           "characters.");
    EXPECT_EQ(pnselfic_lanza_seleccion_fichero_entrada_u(nullptr, nullptr, nombre(u"obras/na\tve.dxf"), nullptr),
              FALSO);
    EXPECT_EQ(aperturas.size(), 2u) << "no chooser for an invalid name";
    EXPECT_EQ(nombre(), "obras/na\tve.dxf");

    // ANSI: the start is consumed and the caller always gets a new text back.
    respuesta = QString::fromStdString(elegido.string());
    char* ansi = cad_copia_cadena("");
    char* inicio_ansi = cad_copia_cadena(obras.c_str());
    EXPECT_EQ(pnselfic_lanza_seleccion_fichero_entrada(nullptr, &inicio_ansi, &ansi, nullptr), CIERTO);
    EXPECT_EQ(inicio_ansi, nullptr);
    EXPECT_EQ(std::string(ansi), elegido.string());
    qzarstr_destruye(&ansi);
}

TEST_F(FileFields, AMissingNameOrAnUnknownKindIsReported)
{
    toca(temp_dir() / "plano.dxf");
    EXPECT_EQ(pnselfic_se_puede_finalizar_seleccion_nombre_fichero(w(temp_dir() / "plano.dxf").c_str(), 2, FALSO, FALSO,
                                                                   FALSO, FALSO, nullptr, nullptr),
              CIERTO);
    expect_internal_error("default");
    // The start directory is consumed even so.
    EXPECT_EQ(pnselfic_panel_nombre_fichero_entrada_u(nullptr, inicio(temp_dir()), nullptr, nullptr), nullptr);
    expect_internal_error("(nombre_fichero_in_out) != NULL");
    EXPECT_EQ(inicio_, nullptr);
    // Without a start directory there is nothing to consume and nothing more to report.
    EXPECT_EQ(pnselfic_panel_nombre_fichero_entrada_u(nullptr, nullptr, nullptr, nullptr), nullptr);
    expect_internal_error("(nombre_fichero_in_out) != NULL");
    EXPECT_EQ(pnselfic_lanza_seleccion_fichero_salida_u(nullptr, nullptr, nullptr, nullptr), FALSO);
    expect_internal_error("(nombre_completo_fichero_in_out) != NULL");
}

} // namespace

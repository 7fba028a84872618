// The three-level data panel: program, user and project data of one datum,
// seen one at a time or compared, created, deleted and copied on working
// copies that reach the caller's slots only on OK.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "vormika/comptrio.h"

#include "platform/velkit.h"
#include "support/memory.h"

#include <QColor>

#include <string>
#include <vector>

namespace {

// The application's datum: one number, edited between 1 and 40.
struct Datos
{
    // The default of 0 lies below the 1 that the edit accepts as its minimum, so the tests always
    // give a level a number of its own.
    uint32_t plantas = 0;
};

// Returns a heap datum that the caller owns. It has to end in vk::destroy, through either destruye
// or the destructor of the Propietario that holds it.
Datos* nuevo(uint32_t plantas)
{
    auto* d = vk::make<Datos>();
    d->plantas = plantas;
    return d;
}

// Makes an independent datum, so an edit on the copy cannot reach the original and each of the two
// is freed on its own. It reads through the pointer without a check, so datos must not be null.
void* copia(const void* datos)
{
    return nuevo(static_cast<const Datos*>(datos)->plantas);
}

// Differs from the 3, 5 and 12 that the tests give the program, user and project levels, so a 7 on
// screen can only have come from por_defecto.
constexpr uint32_t plantas_por_defecto = 7;

void* por_defecto()
{
    return nuevo(plantas_por_defecto);
}

// Takes the address of the slot, as the panel knows data only as void pointers. The cast restores
// the real type, which vk::destroy needs to free a Datos.
void destruye(void** datos)
{
    vk::destroy(reinterpret_cast<Datos**>(datos));
}

// An owner of the caller's that holds one level's slot, or has no such level.
struct Propietario
{
    // Null means that the level exists but has no data yet, which is not the same as sin_nivel.
    Datos* datos = nullptr;
    bool sin_nivel = false;
    // Frees whatever the slot holds at the end of the test, be it the original datum or the copy
    // that OK put in its place. Owners are handed around by address: a copied one would share the
    // pointer, and both destructors would free it.
    ~Propietario() { vk::destroy(&datos); }
};

// Gives the panel the address of the slot rather than the datum, so that OK can replace or clear
// it. A null result means no such level, while a valid address holding null means a level still
// without data. The address points into the owner, which must therefore outlive the dialog.
void** dame(void* propietario)
{
    auto* p = static_cast<Propietario*>(propietario);
    return p == nullptr || p->sin_nivel ? nullptr : reinterpret_cast<void**>(&p->datos);
}

// Every panel is named after the level its title names, so that a script
// finds "obra/plantas" and the titles are checked along the way.
const char* nivel_de(const WCHAR* titulo)
{
    // The comparison is on the whole title, so a change in the wording of a title fails the tests
    // here rather than in a later search by name.
    const std::string t = vktest::utf8(titulo);
    if (t == "Program data")
        return "programa";
    if (t == "User data")
        return "usuario";
    if (t == "Project data")
        return "obra";
    // ADD_FAILURE marks the test as failed but lets it run on, so a name must still be returned
    // for the panel.
    ADD_FAILURE() << "a panel titled " << t;
    return "desconocido";
}

// The edit is tied to the address of the number inside the datum that the slot holds now. The
// datum must outlive the panel, and if another datum is put in the slot a new panel is needed to
// show it.
Panel_t* edicion(void** datos, const WCHAR* titulo)
{
    Panel_t* p = panel_crea(nivel_de(titulo));
    auto* d = static_cast<Datos*>(*datos);
    panel_anade(
        p, editulon_getComp(nousar_editulon_crea_u("plantas", &d->plantas, 1, 40, 1, VK_SIN_UNIDAD, u"Storeys", 6)));
    return p;
}

Panel_t* consulta(void* datos, const WCHAR* titulo)
{
    Panel_t* p = panel_crea(nivel_de(titulo));
    // The number is turned into text once, when the panel is built. A later change to the datum
    // shows only in a panel built afterwards.
    const std::string numero = std::to_string(static_cast<Datos*>(datos)->plantas);
    panel_anade(p, sttext_crea(numero.c_str(), vk_justifica::izquierda));
    return p;
}

// Ignores its argument, as there is no datum to show. Its name is one of those that mostrados
// looks for.
Panel_t* vacio(void*)
{
    Panel_t* p = panel_crea("vacio");
    panel_anade(p, sttext_crea("No data yet", vk_justifica::izquierda));
    return p;
}

// The extra datum's variants note what they were given.
struct Extra
{
    // One entry for each panel built, in order of building, such as "edicion obra". Comparing the
    // whole list therefore also catches a panel built once too often.
    std::vector<std::string> llamadas;
};

// Notes the call and leaves the work to edicion, so the panel is the same as without the extra
// datum. The cast relies on the test having passed an Extra.
Panel_t* edicion_extra(void** datos, void* datextra, const WCHAR* titulo)
{
    static_cast<Extra*>(datextra)->llamadas.push_back(std::string("edicion ") + nivel_de(titulo));
    return edicion(datos, titulo);
}

// The read-only counterpart of edicion_extra, with its own word in the note so that the two kinds
// of panel can be told apart.
Panel_t* consulta_extra(void* datos, void* datextra, const WCHAR* titulo)
{
    static_cast<Extra*>(datextra)->llamadas.push_back(std::string("consulta ") + nivel_de(titulo));
    return consulta(datos, titulo);
}

using comptrio_orientacion::apilado;
using comptrio_orientacion::lado_a_lado;

// The three levels of one datum: the program's, and the user's and project's
// owners (null when the caller passes none).
struct Niveles
{
    // Points straight at the datum, whereas the other two levels go through an owner whose slot
    // can be rewritten.
    Datos* programa = nullptr;
    Propietario* usuario = nullptr;
    Propietario* obra = nullptr;
};

// Builds the panel with the plain callbacks and varies only what the tests need. Niveles takes
// designated initialisers, so {.usuario = &usuario} leaves the other two levels null. With siempre
// set to CIERTO, no level with a slot may be empty when the panel is built.
Panel_t* panel_de(const Niveles& n, uint16_t orientacion = lado_a_lado, uint16_t siempre = FALSO,
                  comptrio_fncptr_panel_vacio_t fn_vacio = nullptr)
{
    return comptrio_nousar_panel_edicion(n.programa, n.usuario, n.obra, &dame, &consulta, &edicion, &copia,
                                         &por_defecto, &destruye, fn_vacio, nullptr, orientacion, siempre);
}

// The order matters: activos and marcados report in this order, and the tests compare whole lists.
// Moving a name here means moving it in the expected lists too.
const char* const botones[] = {
    "verDatosPrograma",   "verDatosUsuario",  "verDatosObra",  "comparaProgramaUsuario", "comparaProgramaObra",
    "comparaUsuarioObra", "creaDatosUsuario", "creaDatosObra", "borraDatosUsuario",      "borraDatosObra"};

// Collects the names of the enabled buttons. A button that is enabled without being expected fails
// the comparison just as a missing one does.
std::vector<std::string> activos(const vktest::User& u)
{
    std::vector<std::string> r;
    for (const char* b : botones)
        if (u.enabled(b))
            r.emplace_back(b);
    return r;
}

// The same walk as activos for the pressed toggles. At most one is expected at a time, and none
// when the empty panel is shown.
std::vector<std::string> marcados(const vktest::User& u)
{
    std::vector<std::string> r;
    for (const char* b : botones)
        if (u.checked(b))
            r.emplace_back(b);
    return r;
}

/// The levels the container shows, by their panels.
std::vector<std::string> mostrados(const vktest::User& u)
{
    // Probes each name with try_find, which allows for absence. The result follows the order of
    // the names in the loop and not the layout on screen. The tests call this only while a single
    // level is shown.
    std::vector<std::string> r;
    for (const char* nivel : {"programa", "usuario", "obra", "vacio"})
        if (u.try_find(std::string("contenedor/") + nivel) != nullptr)
            r.emplace_back(nivel);
    return r;
}

// Relies on consulta putting the number in as the first child of its panel. The program's panel
// must be on screen.
std::string texto_programa(const vktest::User& u)
{
    return vktest::utf8(comp_getTexto_u(comp_getHijo(u.find("programa"), 0)));
}

using Lista = std::vector<std::string>;

class DataPanel : public vktest::Fixture
{
};

TEST_F(DataPanel, WithOneLevelTheCallersOwnPanelEditsItsDatumInPlace)
{
    Datos programa{3};
    // With a single level there is nothing to choose between, so the panel returned is the
    // callback's own, recognisable by its name, and no row of buttons is built around it.
    Panel_t* solo_programa = panel_de({.programa = &programa});
    EXPECT_STREQ(comp_getNombre(panel_getComp(solo_programa)), "programa");
    vktest::run_dialog(solo_programa, [&](vktest::User& u) {
        EXPECT_EQ(u.try_find("botones"), nullptr);
        EXPECT_EQ(texto_programa(u), "3");
        u.press_ok();
    });

    Propietario usuario{nuevo(5)};
    // Remembered to tell editing in place from replacement. Here the same pointer must remain
    // after OK, whereas with several levels OK puts a new copy in the slot.
    Datos* del_llamador = usuario.datos;
    vktest::run_dialog(panel_de({.usuario = &usuario}), [&](vktest::User& u) {
        EXPECT_EQ(u.try_find("botones"), nullptr);
        u.type("usuario/plantas", "9");
        u.press_ok();
    });
    EXPECT_EQ(usuario.datos, del_llamador);
    EXPECT_EQ(usuario.datos->plantas, 9u);
}

TEST_F(DataPanel, OpensOnTheLowestLevelWithDataAndEnablesWhatCanBeDone)
{
    struct Caso
    {
        const char* nombre;
        // Each level has two flags, one for the owner being passed and one for its slot being
        // filled. An owner with an empty slot can be created, while an absent owner offers
        // nothing.
        bool programa, usuario, con_datos_usuario, obra, con_datos_obra;
        Lista mostrado, activos, marcados;
    };
    // The project wins over the user and the user over the program, provided the level has data. A
    // comparison needs data on both its sides, a create button needs an empty slot, and a delete
    // button needs a filled one. In the first case only the program has data, so nothing can be
    // compared.
    const Caso casos[] = {
        {"program and an empty user level",
         true,
         true,
         false,
         false,
         false,
         {"programa"},
         {"verDatosPrograma", "creaDatosUsuario"},
         {"verDatosPrograma"}},
        {"all three with data",
         true,
         true,
         true,
         true,
         true,
         {"obra"},
         {"verDatosPrograma", "verDatosUsuario", "verDatosObra", "comparaProgramaUsuario", "comparaProgramaObra",
          "comparaUsuarioObra", "borraDatosUsuario", "borraDatosObra"},
         {"verDatosObra"}},
        {"user data and an empty project level",
         false,
         true,
         true,
         true,
         false,
         {"usuario"},
         {"verDatosUsuario", "creaDatosObra", "borraDatosUsuario"},
         {"verDatosUsuario"}},
        {"two empty levels show the empty panel",
         false,
         true,
         false,
         true,
         false,
         {"vacio"},
         {"creaDatosUsuario", "creaDatosObra"},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Datos programa{3};
        Propietario usuario{c.con_datos_usuario ? nuevo(5) : nullptr};
        Propietario obra{c.con_datos_obra ? nuevo(12) : nullptr};
        // The owners are built in every case, but a null pointer is passed where the case has no
        // such level.
        const Niveles n{c.programa ? &programa : nullptr, c.usuario ? &usuario : nullptr, c.obra ? &obra : nullptr};
        // The empty panel is offered in all four cases, yet it may appear only in the last, where
        // no level has data.
        vktest::run_dialog(panel_de(n, lado_a_lado, FALSO, &vacio), [&](vktest::User& u) {
            EXPECT_EQ(mostrados(u), c.mostrado);
            EXPECT_EQ(activos(u), c.activos);
            EXPECT_EQ(marcados(u), c.marcados);
            u.press_cancel();
        });
    }
}

TEST_F(DataPanel, ViewAndCompareButtonsShowTheirLevelsAndEditsLiveOnCopiesUntilOk)
{
    Datos programa{3};
    Propietario usuario{nuevo(5)};
    Propietario obra{nuevo(12)};
    Datos* usuario_del_llamador = usuario.datos;
    const auto resultado = vktest::run_dialog(panel_de({&programa, &usuario, &obra}), [&](vktest::User& u) {
        // Typed but not confirmed. Leaving for the user level must store the 13 in the project's
        // working copy, which the comparisons further down then show.
        u.type("obra/plantas", "13");
        u.click("verDatosUsuario");
        EXPECT_EQ(mostrados(u), Lista{"usuario"});
        EXPECT_EQ(marcados(u), Lista{"verDatosUsuario"});
        u.type("usuario/plantas", "6");

        // The same button again keeps the very panel shown.
        QWidget* antes = u.widget("usuario");
        u.click("verDatosUsuario");
        EXPECT_EQ(u.widget("usuario"), antes);
        EXPECT_EQ(marcados(u), Lista{"verDatosUsuario"});

        u.click("comparaProgramaObra");
        EXPECT_EQ(marcados(u), Lista{"comparaProgramaObra"});
        EXPECT_EQ(texto_programa(u), "3");
        EXPECT_EQ(u.text("compara/obra/plantas"), "13");
        // Side by side, the program's panel ends before the project's begins.
        EXPECT_LT(u.geometry("programa").right(), u.geometry("obra").left());

        u.click("comparaUsuarioObra");
        EXPECT_EQ(u.text("compara/usuario/plantas"), "6");
        EXPECT_EQ(u.text("compara/obra/plantas"), "13");
        // The 6 and the 13 are on screen at this moment, but the caller's data still hold 5 and
        // 12. Only OK carries the copies over.
        EXPECT_EQ(usuario.datos->plantas, 5u);
        EXPECT_EQ(obra.datos->plantas, 12u);
        u.press_ok();
    });
    EXPECT_TRUE(resultado.accepted);
    EXPECT_EQ(usuario.datos->plantas, 6u);
    EXPECT_EQ(obra.datos->plantas, 13u);
    EXPECT_NE(usuario.datos, usuario_del_llamador); // a fresh copy replaced the old datum
    EXPECT_EQ(programa.plantas, 3u);
}

TEST_F(DataPanel, CancelLeavesTheCallersSlotsWhateverWasCreatedCopiedOrDeleted)
{
    Datos programa{3};
    Propietario usuario{nuevo(5)};
    Propietario obra;
    Datos* usuario_del_llamador = usuario.datos;
    vktest::run_dialog(panel_de({&programa, &usuario, &obra}), [&](vktest::User& u) {
        // The project starts with an empty slot, so this creates a datum that exists only inside
        // the panel. Cancel has to drop it without touching obra.
        u.click("creaDatosObra");
        u.type("obra/plantas", "20");
        u.click("borraDatosUsuario");
        u.press_cancel();
    });
    // Both the pointer and the number are checked: the caller's datum must be neither replaced nor
    // edited, although its level was deleted in the panel.
    EXPECT_EQ(usuario.datos, usuario_del_llamador);
    EXPECT_EQ(usuario.datos->plantas, 5u);
    EXPECT_EQ(obra.datos, nullptr);
}

TEST_F(DataPanel, RefusedDataKeepTheLevelShownItsToggleAndItsCopy)
{
    Datos programa{3};
    Propietario usuario{nuevo(5)};
    Propietario obra{nuevo(12)};
    vktest::run_dialog(panel_de({&programa, &usuario, &obra}), [&](vktest::User& u) {
        // 99 is above the maximum of 40, and the edit refuses it only when the user tries to leave
        // it. The expected message has to be announced before the click that brings it up.
        u.type("obra/plantas", "99");
        u.expect_message("40");
        u.click("verDatosUsuario");
        EXPECT_EQ(mostrados(u), Lista{"obra"});
        EXPECT_EQ(marcados(u), Lista{"verDatosObra"});

        // Deleting is refused as well while the edit holds a bad number, even though that number
        // would be thrown away.
        u.expect_message("40");
        u.click("borraDatosObra");
        EXPECT_EQ(mostrados(u), Lista{"obra"});
        EXPECT_TRUE(u.enabled("borraDatosObra"));

        // With a valid number the deletion goes through, and the panel falls back to the user
        // level, which has data and comes before the program.
        u.type("obra/plantas", "14");
        u.click("borraDatosObra");
        EXPECT_EQ(mostrados(u), Lista{"usuario"});
        EXPECT_EQ(marcados(u), Lista{"verDatosUsuario"});
        EXPECT_TRUE(u.enabled("creaDatosObra"));
        u.press_ok();
    });
    // A level deleted in the panel leaves its slot cleared.
    EXPECT_EQ(obra.datos, nullptr);
    EXPECT_EQ(usuario.datos->plantas, 5u);
}

TEST_F(DataPanel, CreatingCopiesTheOtherLevelWithItsPendingEditsOrTheProgramOrDefaults)
{
    struct Caso
    {
        const char* nombre;
        bool programa;
        // Also used below to decide whether the owner starts with a datum or with an empty slot.
        uint32_t usuario, obra; // 0: the level has no data
        const char* crea;
        const char* editado; // typed before creating
        const char* nuevo;   // the created level's panel
        const char* esperado;
    };
    // The source is the other editable level if it has data, then the program, then the defaults.
    // In the first case the user holds 5 and the program 3, but 9 is typed before creating, so a 9
    // in the project proves that the pending edit was stored first and then copied.
    const Caso casos[] = {
        {"project from the user's edits", true, 5, 0, "creaDatosObra", "usuario/plantas", "obra", "9"},
        {"user from the project's data", true, 0, 12, "creaDatosUsuario", nullptr, "usuario", "12"},
        {"project from the program", true, 0, 0, "creaDatosObra", nullptr, "obra", "3"},
        {"user by default when no level has data", false, 0, 0, "creaDatosUsuario", nullptr, "usuario", "7"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Datos programa{3};
        Propietario usuario{c.usuario != 0 ? nuevo(c.usuario) : nullptr};
        Propietario obra{c.obra != 0 ? nuevo(c.obra) : nullptr};
        vktest::run_dialog(panel_de({c.programa ? &programa : nullptr, &usuario, &obra}), [&](vktest::User& u) {
            if (c.editado != nullptr)
                u.type(c.editado, "9");
            u.click(c.crea);
            EXPECT_EQ(mostrados(u), Lista{c.nuevo});
            EXPECT_EQ(u.text(std::string(c.nuevo) + "/plantas"), c.esperado);
            // The level now has data, so it cannot be created a second time.
            EXPECT_FALSE(u.enabled(c.crea));
            u.press_ok();
        });
        // Picks the owner of the level that was created, by the name of its panel.
        Propietario& creado = std::string(c.nuevo) == "obra" ? obra : usuario;
        // Stops the test here if the slot is empty, since the next line reads through the pointer.
        ASSERT_NE(creado.datos, nullptr);
        EXPECT_EQ(std::to_string(creado.datos->plantas), c.esperado);
    }
}

TEST_F(DataPanel, WithDataAlwaysPresentDeletingPutsDefaultsInPlaceAtOnce)
{
    Datos programa{3};
    Propietario usuario{nuevo(5)};
    Propietario obra{nuevo(12)};
    // CIERTO asks for data to be present at every level, which is why both owners start filled.
    vktest::run_dialog(panel_de({&programa, &usuario, &obra}, lado_a_lado, CIERTO), [&](vktest::User& u) {
        u.click("borraDatosUsuario");
        EXPECT_EQ(mostrados(u), Lista{"usuario"});
        // The 7 shows that the replacement comes from por_defecto. A copy of the program would
        // show 3 and one of the project 12.
        EXPECT_EQ(u.text("usuario/plantas"), "7");
        EXPECT_FALSE(u.enabled("creaDatosUsuario"));
        u.press_ok();
    });
    ASSERT_NE(usuario.datos, nullptr);
    EXPECT_EQ(usuario.datos->plantas, plantas_por_defecto);
    EXPECT_EQ(obra.datos->plantas, 12u);
}

TEST_F(DataPanel, CopyButtonsReplaceOneSideByTheOther)
{
    Datos programa{3};
    Propietario usuario{nuevo(5)};
    Propietario obra{nuevo(12)};
    vktest::run_dialog(panel_de({&programa, &usuario, &obra}), [&](vktest::User& u) {
        u.click("comparaProgramaUsuario");
        u.type("compara/usuario/plantas", "8");
        // Against the program this button fills the other side: the user's pending 8 gives way to
        // the program's 3.
        u.click("compara/btncopy/arriba");
        EXPECT_EQ(u.text("compara/usuario/plantas"), "3");

        u.click("comparaUsuarioObra");
        u.type("compara/usuario/plantas", "11");
        // Copies from left to right, and takes the 11 just typed rather than the 5 that the
        // caller's datum still holds.
        u.click("compara/btncopy/sig");
        EXPECT_EQ(u.text("compara/obra/plantas"), "11");

        // A source the user cannot leave copies nothing.
        u.type("compara/obra/plantas", "99");
        u.expect_message("40");
        u.click("compara/btncopy/ant");
        EXPECT_EQ(u.text("compara/usuario/plantas"), "11");
        // Once the source holds a valid 15, the same button copies it from right to left.
        u.type("compara/obra/plantas", "15");
        u.click("compara/btncopy/ant");
        EXPECT_EQ(u.text("compara/usuario/plantas"), "15");
        u.press_ok();
    });
    EXPECT_EQ(usuario.datos->plantas, 15u);
    EXPECT_EQ(obra.datos->plantas, 15u);
    // The program takes part only as a source, so its number stays as it was.
    EXPECT_EQ(programa.plantas, 3u);
}

TEST_F(DataPanel, StackedComparisonsCopyDownAndUpAndSaySoInTheirHelp)
{
    Datos programa{3};
    Propietario usuario{nuevo(5)};
    Propietario obra{nuevo(12)};
    vktest::run_dialog(panel_de({&programa, &usuario, &obra}, apilado), [&](vktest::User& u) {
        u.click("comparaUsuarioObra");
        // Stacked, the user's panel ends above the top of the project's. The help texts checked
        // next speak of top and bottom accordingly.
        EXPECT_LT(u.geometry("usuario").bottom(), u.geometry("obra").top());
        EXPECT_EQ(vktest::utf8(comp_getAyuda_u(u.find("btncopy/abajo"))),
                  "Copies all the data in part top and substitutes all those in part bottom.");
        EXPECT_EQ(vktest::utf8(comp_getAyuda_u(u.find("btncopy/arriba"))),
                  "Copies all the data in part bottom and substitutes all those in part top.");
        EXPECT_EQ(vktest::utf8(comp_getToolTip_u(u.find("btncopy/abajo"))), "");
        // The top side is the user with 5, so the project's 12 becomes 5.
        u.click("btncopy/abajo");
        EXPECT_EQ(u.text("compara/obra/plantas"), "5");

        u.click("comparaProgramaObra");
        EXPECT_LT(u.geometry("programa").bottom(), u.geometry("obra").top());
        // The project goes from 5 to the program's 3, and this is the value that OK leaves in the
        // caller's slot.
        u.click("btncopy/arriba");
        EXPECT_EQ(u.text("compara/obra/plantas"), "3");
        u.press_ok();
    });
    EXPECT_EQ(obra.datos->plantas, 3u);
}

TEST_F(DataPanel, ButtonsExplainThemselvesAndShowComposedPictures)
{
    Datos programa{3};
    Propietario usuario{nuevo(5)};
    Propietario obra{nuevo(12)};
    vktest::run_dialog(panel_de({&programa, &usuario, &obra}), [&](vktest::User& u) {
        EXPECT_EQ(vktest::utf8(comp_getToolTip_u(u.find("verDatosUsuario"))), "See user data");
        EXPECT_EQ(vktest::utf8(comp_getAyuda_u(u.find("verDatosUsuario"))),
                  "Displays user data, which has to be defined for every job and can be used in any other once "
                  "created.\nIt is initially created based on a copy of the program data, after which, it may be "
                  "modified by the user to adapt them to his needs.\nProgram data will not be printed if user data "
                  "exists.");
        EXPECT_EQ(vktest::utf8(comp_getAyuda_u(u.find("borraDatosObra"))), "Deletes job data");

        uint32_t ancho = 0, alto = 0;
        Imagen_t* compara = comp_getIcono(u.find("comparaProgramaUsuario"));
        imagen_getDimension(compara, &ancho, &alto);
        // Two level pictures of 16 with an arrow of 12 between them make 44 pixels. The point
        // sampled below, x = 16 + 6 = 22 and y = 8, is the middle of the arrow.
        EXPECT_EQ(ancho, 16u + 12u + 16u);
        EXPECT_EQ(alto, 16u);
        // The double arrow between the two level pictures is red.
        EXPECT_GT(QColor::fromRgb(imagen_getPixel(compara, 16 + 6, 8)).red(), 200);

        Imagen_t* crea = comp_getIcono(u.find("creaDatosUsuario"));
        imagen_getDimension(crea, &ancho, &alto);
        // The width stays at 16, so the star is drawn over the user picture and not beside it.
        EXPECT_EQ(ancho, 16u);
        // The star sits in the upper right quarter of the user picture.
        const QColor estrella = QColor::fromRgb(imagen_getPixel(crea, 12, 4));
        // Much red and green with little blue is yellow. The loose limits allow for shading and
        // smoothing around the sampled pixel.
        EXPECT_GT(estrella.red(), 200);
        EXPECT_GT(estrella.green(), 150);
        EXPECT_LT(estrella.blue(), 100);
        u.press_cancel();
    });
}

TEST_F(DataPanel, TheExtraDatumReachesEveryPanelAndAnAbsentLevelIsNotWritten)
{
    Datos programa{3};
    // The owner is not null, but dame answers null for it. The panel must take this as an absent
    // level and neither read nor write a slot there.
    Propietario usuario{nullptr, true}; // an owner without a user level
    Propietario obra{nuevo(12)};
    Extra extra;
    Panel_t* panel = comptrio_nousar_panel_edicion_datextra(&programa, &usuario, &obra, &extra, &dame, &consulta_extra,
                                                            &edicion_extra, &copia, &por_defecto, &destruye, nullptr,
                                                            nullptr, lado_a_lado, FALSO);
    vktest::run_dialog(panel, [&](vktest::User& u) {
        // The slot is missing rather than empty, so there is nowhere to put a new datum.
        EXPECT_FALSE(u.enabled("creaDatosUsuario"));
        u.click("verDatosPrograma");
        u.click("verDatosObra");
        u.type("obra/plantas", "16");
        u.press_ok();
    });
    // Opening on the project, viewing the program and coming back to the project build three
    // panels. The second "edicion obra" shows that a panel is built anew on each return.
    EXPECT_EQ(extra.llamadas, (Lista{"edicion obra", "consulta programa", "edicion obra"}));
    EXPECT_EQ(obra.datos->plantas, 16u);
}

TEST_F(DataPanel, MissingCallbacksAndLevelsAreInternalErrors)
{
    Datos programa{3};
    // Both owners have empty slots. That alone is no error when the program is given, but it is
    // one when data must always be present.
    Propietario vacio_usuario;
    Propietario vacio_obra;
    struct Caso
    {
        // The text of the failed check, exactly as it is reported. Changing a condition in the
        // panel's code means changing it here.
        const char* error;
        // The lambdas capture nothing, so they convert to this plain function pointer. Each one
        // spoils the arguments in a single respect so as to reach its own check.
        Panel_t* (*construye)(Datos*, Propietario*, Propietario*);
    };
    const Caso casos[] = {
        {"fncptr_panel_consulta != NULL || fncptr_panel_consulta_datextra != NULL",
         [](Datos* p, Propietario* us, Propietario* ob) {
             return comptrio_nousar_panel_edicion(p, us, ob, &dame, nullptr, &edicion, &copia, &por_defecto, &destruye,
                                                  nullptr, nullptr, lado_a_lado, FALSO);
         }},
        {"fncptr_panel_edicion != NULL || fncptr_panel_edicion_datextra != NULL",
         [](Datos* p, Propietario* us, Propietario* ob) {
             return comptrio_nousar_panel_edicion(p, us, ob, &dame, &consulta, nullptr, &copia, &por_defecto, &destruye,
                                                  nullptr, nullptr, lado_a_lado, FALSO);
         }},
        {"(fncptr_copia) != NULL",
         [](Datos* p, Propietario* us, Propietario* ob) {
             return comptrio_nousar_panel_edicion(p, us, ob, &dame, &consulta, &edicion, nullptr, &por_defecto,
                                                  &destruye, nullptr, nullptr, lado_a_lado, FALSO);
         }},
        {"datos_programa != NULL || datos_usuario != NULL || datos_obra != NULL",
         [](Datos*, Propietario*, Propietario*) {
             return comptrio_nousar_panel_edicion(nullptr, nullptr, nullptr, &dame, &consulta, &edicion, &copia,
                                                  &por_defecto, &destruye, nullptr, nullptr, lado_a_lado, FALSO);
         }},
        {"(*datos_usuario) != NULL",
         [](Datos* p, Propietario* us, Propietario* ob) {
             return comptrio_nousar_panel_edicion(p, us, ob, &dame, &consulta, &edicion, &copia, &por_defecto,
                                                  &destruye, nullptr, nullptr, lado_a_lado, CIERTO);
         }},
        {"datos_programa != NULL",
         [](Datos*, Propietario* us, Propietario*) {
             return comptrio_nousar_panel_edicion(nullptr, us, nullptr, &dame, &consulta, &edicion, &copia,
                                                  &por_defecto, &destruye, nullptr, nullptr, lado_a_lado, FALSO);
         }},
        {"(datextra) != NULL",
         [](Datos* p, Propietario* us, Propietario* ob) {
             return comptrio_nousar_panel_edicion_datextra(p, us, ob, nullptr, &dame, &consulta_extra, &edicion_extra,
                                                           &copia, &por_defecto, &destruye, nullptr, nullptr,
                                                           lado_a_lado, FALSO);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.error);
        Panel_t* panel = c.construye(&programa, &vacio_usuario, &vacio_obra);
        // Consumes the error of this case before the next one raises its own.
        expect_internal_error(c.error);
        // A failed check may still return a panel. No dialog has taken it over, so the test has to
        // destroy it.
        if (panel != nullptr) {
            Componente_t* comp = panel_getComp(panel);
            comp_destruye(&comp);
        }
    }
}

} // namespace

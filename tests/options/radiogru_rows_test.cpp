// Option groups as edit-form rows, the string choice, and the setters that
// take effect on the next build.
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "support/handler.h"

#include "vormika/pnpanel.h"
#include "vormika/radiogru.h"

#include "platform/qzarmsgs.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <QComboBox>

#include <functional>
#include <string>

namespace {

// Drives option groups through a dialog with a scripted user and compares what the user sees, and
// what the caller's variables hold afterwards, with the expected result. The usual path is to bind
// a local variable to a new group, add options to it, turn the group into a panel or form row, and
// run that in a dialog. Options and look setters have to come before the build, because building
// creates the controls from them. The bound variables are written through their addresses, so they
// must outlive the dialog run. Misuse is followed directly by the internal error it must raise.
class Rows : public vktest::Fixture
{
protected:
    void SetUp() override
    {
        // The base set-up goes first, so the language chosen next is the one in force when the
        // test body starts.
        vktest::Fixture::SetUp();
        // Some expected texts, such as "No" for an option without a text of its own, come from the
        // library and depend on this language.
        msidioma_set_idioma(vk_idioma::ingles);
    }
};

// Fills the two arguments that stand just before the option's value in the add calls.
constexpr uint32_t none = VK_NINGUNO;
// The group receives this type name when it is created and again with each option; the two have to
// agree, or the add call is reported as an internal error.
constexpr const char* ulong_name = "ULONG";

// Builds the list in the order given, which matters because the first text is the fallback
// selection. The caller owns the array and has to destroy it.
ArrCADENA_u strings(std::initializer_list<const char16_t*> textos)
{
    ArrCADENA_u a = arr_CreaCADENA_u(0);
    for (const char16_t* t : textos)
        arr_AppendCADENA_u(a, t);
    return a;
}

// The string choice takes the address of the caller's pointer and can put another text there. The
// starting text therefore has to be an allocated one that widestr_nousar_destruye can release, not
// a literal.
WCHAR* copy(const char16_t* t)
{
    return widestr_nousar_copia(t, "test", __LINE__);
}

TEST_F(Rows, AStringChoiceSelectsTheCallersTextOrTheFirstAndWritesACopy)
{
    struct Case
    {
        const char16_t* caller;
        bool may_min;
        std::string shown;
    };
    // "Slab" is not in the list, so the first text, "Column", is shown. "bEAM" matches "Beam" only
    // through the variant that ignores case; the exact variant treats it as unlisted and shows
    // "Column" too.
    for (const Case& c : {Case{u"Beam", false, "Beam"}, Case{u"Slab", false, "Column"}, Case{u"bEAM", true, "Beam"},
                          Case{u"bEAM", false, "Column"}}) {
        // List and text are made anew in each pass, since both are destroyed at its end.
        ArrCADENA_u a = strings({u"Column", u"Beam", u"Wall"});
        WCHAR* texto = copy(c.caller);
        Panel_t* p = c.may_min ? radiogru_panel_seleccion_cadena_MayMin_u("elemento", a, &texto)
                               : radiogru_panel_seleccion_cadena_u("elemento", a, &texto, nullptr);
        vktest::run_dialog(p, [&](vktest::User& u) {
            // Inside its panel the drop-down is reached by the group's name twice, once for the
            // panel and once for the control.
            EXPECT_EQ(u.text("elemento/elemento"), c.shown);
            u.choose("elemento/elemento", "Wall");
            u.press_ok();
        });
        // "Wall" is the initial selection in none of the cases, so finding it here proves that the
        // user's choice was written.
        EXPECT_EQ(vktest::utf8(texto), "Wall");
        // After the dialog, texto points to the text written on OK, and releasing it is still the
        // caller's job. The list also remains the caller's, so it is destroyed separately.
        widestr_nousar_destruye(&texto, "test", __LINE__);
        arr_DestruyeCADENA_u(&a);
    }
}

// With no option to select there is nothing to write, so OK has to leave "Kept" in place instead
// of clearing it or replacing it with an empty text.
TEST_F(Rows, AnEmptyStringListLeavesTheCallersTextAlone)
{
    ArrCADENA_u a = arr_CreaCADENA_u(0);
    WCHAR* texto = copy(u"Kept");
    radiogru_t* g = nullptr;
    // This variant returns the bare drop-down and hands the group out through the last argument.
    // The test therefore has to put the control into a panel of its own before it can run a
    // dialog.
    CajaSeleccion_t* caja = radiogru_cajasel_seleccion_cadena_u("elemento", a, &texto, &g);
    ASSERT_NE(g, nullptr);
    Panel_t* p = panel_crea("raiz");
    panel_anade(p, cajasel_getComp(caja));
    vktest::run_dialog(p, [&](vktest::User& u) { u.press_ok(); });
    EXPECT_EQ(vktest::utf8(texto), "Kept");
    widestr_nousar_destruye(&texto, "test", __LINE__);
    arr_DestruyeCADENA_u(&a);
}

TEST_F(Rows, TheAnsiStringChoiceWritesTheCallersAnsiText)
{
    ArrCADENA a = arr_CreaCADENA(0);
    arr_AppendCADENA(a, "Acero");
    // The accented letter shows that a text outside ASCII comes back with the same bytes the list
    // was given.
    arr_AppendCADENA(a, "Hormigón");
    char* texto = cad_copia_cadena("Acero");
    vktest::run_dialog(radiogru_panel_seleccion_cadena("material", a, &texto), [&](vktest::User& u) {
        u.choose("material/material", "Hormigón");
        u.press_ok();
    });
    EXPECT_STREQ(texto, "Hormigón");
    // The ANSI variant writes a char text, so it is released with the matching qzarstr call and
    // not with the wide one used above.
    qzarstr_destruye(&texto);
    arr_DestruyeCADENA(&a);
}

TEST_F(Rows, BooleanRowsNameTheirOptionsAndShowTheCallersTexts)
{
    qzbool flag = FALSO;
    radiogru_t* g = nullptr;
    // The null text makes the false option fall back to the library's "No", while the true option
    // shows the text passed in. The options get the names "FALSO" and "CIERTO", by which the user
    // finds them below.
    i_edit_t* fila = radiogru_ed_horizontal_qzbool_falso_cierto_u(u"Cracked", &flag, nullptr, u"Cracked section", &g);
    ASSERT_NE(g, nullptr);
    // A dialog runs a panel, so the single form row is wrapped in one first.
    vktest::run_dialog(pnpanel_panel_edit(fila), [&](vktest::User& u) {
        EXPECT_EQ(u.text("FALSO"), "No");
        EXPECT_EQ(u.text("CIERTO"), "Cracked section");
        EXPECT_TRUE(u.checked("FALSO"));
        u.click("CIERTO");
        u.press_ok();
    });
    EXPECT_EQ(flag, CIERTO);
}

TEST_F(Rows, ADropDownRowWithItsPanelsRowBelowMakesTwoRows)
{
    // Starting at 1 selects "Detailed", so its panel has to be visible from the start, before any
    // choice is made.
    uint32_t v = 1;
    qzbool marcado = FALSO;
    radiogru_t* g = radiogru_nousar_crea_ulong("tipo", &v, nullptr, nullptr, ulong_name);
    Panel_t* detalle = panel_crea("detalle");
    // The check box is bound to a variable of its own; OK has to write it along with the group's
    // value.
    panel_anade(detalle, nousar_check_crea_u("marca", u"Mark", &marcado));
    radiogru_nousar_anade_u(g, "a", nullptr, u"Plain", nullptr, nullptr, nullptr, none, none, 0, nullptr, nullptr,
                            nullptr, nullptr, ulong_name);
    radiogru_nousar_anade_u(g, "b", nullptr, u"Detailed", nullptr, nullptr, nullptr, none, none, 1, nullptr, detalle,
                            nullptr, nullptr, ulong_name);
    i_edit_t* fila = radiogru_ed_popup_capas_abajo_u(u"Kind", g);
    vktest::run_dialog(pnpanel_panel_edit(fila), [&](vktest::User& u) {
        EXPECT_TRUE(u.visible("marca"));
        // The top of the check box lies below the bottom of the drop-down, which proves that the
        // panels take a second row instead of sitting beside the control.
        EXPECT_GT(u.geometry("marca").top(), u.geometry("tipo/tipo").bottom());
        u.choose("tipo/tipo", "Plain");
        EXPECT_FALSE(u.visible("marca"));
        // The panel has to be shown again before its check box can be clicked.
        u.choose("tipo/tipo", "Detailed");
        u.click("marca");
        u.press_ok();
    });
    // The value went from 1 to 0 and back to 1, so it ends where it began; marcado shows that the
    // OK reached the option's panel as well.
    EXPECT_EQ(v, 1u);
    EXPECT_EQ(marcado, CIERTO);
}

TEST_F(Rows, SettersTakeEffectAndRefuseWhatTheyMayNotDoTwice)
{
    uint32_t v = 0;
    Panel_t* capas = nullptr;
    radiogru_t* g = radiogru_nousar_crea_ulong("grupo", &v, nullptr, nullptr, ulong_name);
    Panel_t* pagina = panel_crea("pagina");
    radiogru_nousar_anade_u(g, "a", nullptr, u"A", nullptr, nullptr, nullptr, none, none, 0, nullptr, pagina, nullptr,
                            nullptr, ulong_name);
    // The margin may be requested repeatedly: the second call is expected to raise no report.
    radiogru_set_con_margen_izquierdo_panel_capas(g);
    radiogru_set_con_margen_izquierdo_panel_capas(g);
    // A null title leaves the group without one, so the next call can still set "Kind". Only the
    // third call, which finds a title already there, is refused.
    radiogru_set_titulo_u(g, nullptr, radiogru_titulo::texto);
    radiogru_set_titulo_u(g, u"Kind", radiogru_titulo::encima);
    radiogru_set_titulo_u(g, u"Again", radiogru_titulo::encima);
    expect_internal_error("radio_grupo->titulo_radiogrupo_opcional == NULL");
    // ULONG_MAX marks a width that has not been set. The first call replaces it with 10, so the
    // second no longer finds the mark and is refused.
    radiogru_set_ancho_max_texto(g, 10);
    radiogru_set_ancho_max_texto(g, 20);
    expect_internal_error("atributo_ancho_maximo_caracteres_texto_radio == ULONG_MAX");
    radiogru_set_contenedor_radios_panel_tabla(g, nullptr);
    expect_internal_error("(panel_tabla) != NULL");
    // The panel with the radios is returned and the one with the options' panels comes back
    // through capas. The caller has to place both, which the vertical panel below does.
    Panel_t* p = radiogru_panel_vertical_con_capas(g, &capas);
    ASSERT_NE(capas, nullptr);
    Panel_t* raiz = pnpanel_crea_en_vertical_2("raiz", p, capas, 2);
    vktest::run_dialog(raiz, [&](vktest::User& u) {
        // The option's panel starts 30 pixels inside the panel that holds the layers, and the
        // repeated margin call does not change that.
        EXPECT_EQ(u.geometry("pagina").left() - u.geometry("capas_radiogru").left(), 30);
        u.press_cancel();
    });
}

// The action is a plain function without captures, so it reports through this variable. The test
// that uses it has to reset it first.
qzbool imported = FALSO;
qzbool import_action(Dialogo_t*)
{
    imported = CIERTO;
    return CIERTO;
}

TEST_F(Rows, TitleStylesAboveTheGroupMakeATitleRowAndChecksGovernTheDropDown)
{
    uint32_t v = 0;
    // Starting unticked lets the test see the drop-down hidden first and shown after the click.
    qzbool con_tipo = FALSO;
    radiogru_t* g = radiogru_nousar_crea_ulong("tipo", &v, nullptr, nullptr, ulong_name);
    radiogru_nousar_anade_u(g, "a", nullptr, u"Plain", nullptr, nullptr, nullptr, none, none, 0, nullptr, nullptr,
                            nullptr, nullptr, ulong_name);
    radiogru_nousar_anade_u(g, "b", nullptr, u"Ribbed", nullptr, nullptr, nullptr, none, none, 1, nullptr, nullptr,
                            nullptr, nullptr, ulong_name);
    radiogru_t* h = radiogru_nousar_crea_ulong("forma", &v, nullptr, nullptr, ulong_name);
    radiogru_nousar_anade_u(h, "x", nullptr, u"Square", nullptr, nullptr, nullptr, none, none, 0, nullptr, nullptr,
                            nullptr, nullptr, ulong_name);
    // Filled in while the row is built. The pointer is checked inside the dialog, by which time
    // the build has surely happened.
    Componente_t* check = nullptr;
    ArrPuntero filas = arr_CreaPunteroConTipo(0);
    // The array's order is the order of the rows in the form.
    arr_AppendPunteroConTipo(filas, radiogru_ed_vertical_u(u"Slab kind", g, radiogru_titulo::encima_negrita));
    arr_AppendPunteroConTipo(filas,
                             radiogru_ed_check_y_popup_u("con_forma", u"Shape", &con_tipo,
                                                         pnpanel_visibilidad::visible_si_marcado_redispone, h, &check));
    vktest::run_dialog(pnpanel_crea_en_vertical_array_edits("form", filas), [&](vktest::User& u) {
        ASSERT_NE(check, nullptr);
        // Style 5 puts the bold title on a form row of its own above the
        // radios instead of wrapping the group in a titled panel.
        EXPECT_EQ(u.try_find("titulo"), nullptr);
        // Finding "a" shows that lookups work in this dialog, so the missing "titulo" above means
        // that no such component exists.
        EXPECT_NE(u.try_find("a"), nullptr);
        EXPECT_FALSE(u.visible("forma/forma")) << "the drop-down follows its unticked check";
        u.click("con_forma");
        EXPECT_TRUE(u.visible("forma/forma"));
        u.click("b");
        u.press_ok();
    });
    EXPECT_EQ(con_tipo, CIERTO);
}

TEST_F(Rows, TheImportButtonRunsItsActionAndTheBareDropDownTakesReceiversAfterItsBuild)
{
    imported = FALSO;
    // With w at 1 the bare drop-down starts on "Y", so choosing "X" later is a real change and
    // reaches the receiver.
    uint32_t v = 0, w = 1;
    radiogru_t* g = radiogru_nousar_crea_ulong("tipo", &v, nullptr, nullptr, ulong_name);
    radiogru_nousar_anade_u(g, "a", nullptr, u"Plain", nullptr, nullptr, nullptr, none, none, 0, nullptr, nullptr,
                            nullptr, nullptr, ulong_name);
    i_edit_t* capas = nullptr;
    // The call yields two rows: the drop-down with its button is returned, and the row for the
    // options' panels comes back through capas. Both have to be added to the form. The callback's
    // null dialog pointer does no harm because import_action ignores its argument.
    i_edit_t* fila = radiogru_ed_popup_con_ed_capas_y_boton_importacion_u(
        u"Kind", g, &capas, u"Take it from the project", vk::callback<import_action>(static_cast<Dialogo_t*>(nullptr)));
    ASSERT_NE(capas, nullptr);
    radiogru_t* suelto = radiogru_nousar_crea_ulong("suelto", &w, nullptr, nullptr, ulong_name);
    radiogru_nousar_anade_u(suelto, "x", nullptr, u"X", nullptr, nullptr, nullptr, none, none, 0, nullptr, nullptr,
                            nullptr, nullptr, ulong_name);
    radiogru_nousar_anade_u(suelto, "y", nullptr, u"Y", nullptr, nullptr, nullptr, none, none, 1, nullptr, nullptr,
                            nullptr, nullptr, ulong_name);
    // The conversion builds the control, so the receiver attached after it shows that a group
    // still takes receivers once it has been built.
    CajaSeleccion_t* caja = radiogru_convierte_a_cajasel(suelto);
    // Static storage lets the lambda count without capturing anything. The assignment that follows
    // clears what an earlier run in the same process left behind.
    static int cambios = 0;
    cambios = 0;
    radiogru_anade_receptor_accion(suelto,
                                   rcpaccion_creaConDato([](Evento_t*, bloque_parametros_t*) { ++cambios; }, nullptr));
    ArrPuntero filas = arr_CreaPunteroConTipo(0);
    arr_AppendPunteroConTipo(filas, fila);
    arr_AppendPunteroConTipo(filas, capas);
    Panel_t* p = pnpanel_crea_en_vertical_array_edits("form", filas);
    panel_anade(p, cajasel_getComp(caja));
    vktest::run_dialog(p, [&](vktest::User& u) {
        u.click("bot_adi");
        EXPECT_EQ(imported, CIERTO);
        // No panel of the group surrounds this drop-down, so its name appears only once in the
        // path.
        u.choose("suelto", "X");
        EXPECT_EQ(cambios, 1);
        u.press_ok();
    });
    EXPECT_EQ(w, 0u);
}

// Without an address for the panels' row the drop-down row is reported and
// still built, so that the group is neither lost nor unusable.
TEST_F(Rows, ADropDownRowWithoutAnAddressForItsPanelsRowIsStillBuilt)
{
    uint32_t v = 0;
    radiogru_t* g = radiogru_nousar_crea_ulong("tipo", &v, nullptr, nullptr, ulong_name);
    radiogru_nousar_anade_u(g, "a", nullptr, u"Plain", nullptr, nullptr, nullptr, none, none, 0, nullptr, nullptr,
                            nullptr, nullptr, ulong_name);
    radiogru_nousar_anade_u(g, "b", nullptr, u"Ribbed", nullptr, nullptr, nullptr, none, none, 1, nullptr, nullptr,
                            nullptr, nullptr, ulong_name);
    // The null address is the misuse under test. The row still has to come back and work: choosing
    // "Ribbed" writes that option's value, 1, over the initial 0.
    i_edit_t* fila = radiogru_ed_popup_con_ed_capas_u(u"Kind", g, nullptr);
    expect_internal_error("(ed_capas) != NULL");
    ASSERT_NE(fila, nullptr);
    vktest::run_dialog(pnpanel_panel_edit(fila), [&](vktest::User& u) {
        u.choose("tipo/tipo", "Ribbed");
        u.press_ok();
    });
    EXPECT_EQ(v, 1u);
}

// The looks set before the build, each seen against the same group built
// without it.
TEST_F(Rows, EachLookSetterChangesWhatTheUserSees)
{
    // Describes one setter and how its effect is seen. The flag drop_down picks both the kind of
    // control built and the one measured; check also receives the geometry of the same control
    // from a dialog run without the setter.
    struct Case
    {
        const char* name;
        bool drop_down;
        void (*set)(radiogru_t*);
        std::function<void(vktest::User&, const QRect& plain)> check;
    };
    const Case cases[] = {
        {"ancho_minimo", true, [](radiogru_t* g) { radiogru_set_ancho_minimo_pixels_popup(g, 300); },
         [](vktest::User& u, const QRect&) { EXPECT_GE(u.geometry("grupo/grupo").width(), 300); }},
        {"ancho_maximo", true, [](radiogru_t* g) { radiogru_set_ancho_maximo_pixels_popup(g, 40); },
         [](vktest::User& u, const QRect& plain) {
             EXPECT_LE(u.geometry("grupo/grupo").width(), 40);
             // Without this check the limit would prove nothing, since a control that is naturally
             // 40 pixels wide or less would pass as well.
             EXPECT_GT(plain.width(), 40);
         }},
        {"lineas_visibles", true, [](radiogru_t* g) { radiogru_set_num_lineas_visibles_popup(g, 3); },
         [](vktest::User& u, const QRect&) {
             // The limit on visible lines does not show while the list is closed, so it is read
             // from the Qt control. The cast relies on the drop-down being a QComboBox.
             EXPECT_EQ(static_cast<QComboBox*>(u.widget("grupo/grupo"))->maxVisibleItems(), 3);
         }},
        {"sin_foco", true, [](radiogru_t* g) { radiogru_set_puede_tener_foco_popup(g, FALSO); },
         [](vktest::User& u, const QRect&) { EXPECT_EQ(u.widget("grupo/grupo")->focusPolicy(), Qt::NoFocus); }},
        {"ancho_max_texto", false, [](radiogru_t* g) { radiogru_set_ancho_max_texto(g, 6); },
         [](vktest::User& u, const QRect& plain) { EXPECT_GT(u.geometry("grupo/uno").height(), plain.height()); }},
        {"margenes_radios", false, [](radiogru_t* g) { radiogru_set_margenes_panel_radios(g, 0, 0, 25, 0); },
         [](vktest::User& u, const QRect& plain) { EXPECT_GE(u.geometry("grupo/uno").left() - plain.left(), 25); }},
        {"num_columnas", false, [](radiogru_t* g) { radiogru_set_num_columnas_radios(g, 2); },
         [](vktest::User& u, const QRect&) {
             // Options fill the columns downwards: "uno" and "dos" make the first column, "tres"
             // and "cuatro" the second. So "uno" and "tres" share a row.
             EXPECT_EQ(u.geometry("grupo/uno").top(), u.geometry("grupo/tres").top());
             EXPECT_LT(u.geometry("grupo/uno").right(), u.geometry("grupo/tres").left());
         }},
        {"en_horizontal", false,
         [](radiogru_t* g) {
             // The direction only shows with more than one column, so two are set first. The four
             // options then run across, with "uno" and "dos" on the first row and "tres" starting
             // the second.
             radiogru_set_num_columnas_radios(g, 2);
             radiogru_set_disponer_botones_en_horizontal_en_lugar_de_vertical(g);
         },
         [](vktest::User& u, const QRect&) {
             EXPECT_EQ(u.geometry("grupo/uno").top(), u.geometry("grupo/dos").top());
             EXPECT_LT(u.geometry("grupo/uno").bottom(), u.geometry("grupo/tres").top());
         }},
    };
    // Makes the same four-option group with or without a setter, so that any difference between
    // two builds comes from the setter alone. The setter runs after the options are added and
    // before the panel is built.
    const auto build = [](uint32_t* v, bool drop_down, void (*set)(radiogru_t*)) {
        radiogru_t* g = radiogru_nousar_crea_ulong("grupo", v, nullptr, nullptr, ulong_name);
        const char* names[] = {"uno", "dos", "tres", "cuatro"};
        // The index doubles as the option's value. The text is long enough to wrap when the width
        // is limited to 6 characters, which makes the radio taller.
        for (uint32_t i = 0; i < 4; ++i)
            radiogru_nousar_anade_u(g, names[i], nullptr, u"A somewhat long option text", nullptr, nullptr, nullptr,
                                    none, none, i, nullptr, nullptr, nullptr, nullptr, ulong_name);
        if (set != nullptr)
            set(g);
        return drop_down ? radiogru_panel_popup(g) : radiogru_panel_vertical(g);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint32_t v = 0;
        const std::string control = c.drop_down ? "grupo/grupo" : "grupo/uno";
        QRect plain;
        // The first run only measures. It ends in cancel, so v is still 0 and the second run
        // starts with the same selection.
        vktest::run_dialog(build(&v, c.drop_down, nullptr), [&](vktest::User& u) {
            plain = u.geometry(control);
            u.press_cancel();
        });
        vktest::run_dialog(build(&v, c.drop_down, c.set), [&](vktest::User& u) {
            c.check(u, plain);
            u.press_cancel();
        });
    }
}

} // namespace

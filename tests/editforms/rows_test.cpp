// Value rows, check rows and their adjustments: each control exists at
// creation, bound to the caller's variable, and a person edits it in a
// dialog through a plain panel (forms are laid out elsewhere).
#include "host/driver_hooks.h"
#include "tests/driver/fixture.h"
#include "tests/driver/user.h"

#include "editforms/edit_interno.h"
#include "support/handler.h"

#include "vormika/pnpanel.h"

#include "platform/fundal.h"
#include "platform/qzarstr.h"
#include "platform/velkit.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <string>

using namespace vk::edit;

namespace {

using vktest::run_dialog;
using vktest::User;

// Adds nothing to the shared fixture; it names the group, and each test gets a fresh instance of
// it.
class EditRows : public vktest::Fixture
{
};

// A plain panel holding the row's main control; the row dies with the
// panel, and its control, which then has a parent, stays the panel's.
Panel_t* panel_de(i_edit_t* edit)
{
    Panel_t* panel = panel_crea("datos");
    panel_anade(panel, pnpanel_ed_get_comp_edicion_principal(edit));
    // The row becomes tagged data of the panel's component, with its own destructor. A test that
    // passes a row through here must not call pnpanel_destruye_edit on it as well.
    comp_destruyeDato(panel_getComp(panel), i_tag_edit, edit, &destruye_edit_erased);
    return panel;
}

TEST_F(EditRows, NumberRowsWriteOnlyValidValuesOnAccept)
{
    // Starts inside the allowed range 1 to 20 and differs from every number typed below, so an
    // early or wrong write shows.
    uint32_t plantas = 3;
    EditULong_t* out = nullptr;
    i_edit_t* edit = pnpanel_ed_ulong_u("plantas", u"Plantas", &plantas, 1, 20, &out);
    EXPECT_EQ(edit->tipo, i_EDIT_ULONG);
    EXPECT_EQ(editulon_getComp(out), edit->entidad_ed_ulong.comp_edit);
    const auto r = run_dialog(panel_de(edit), [&](User& u) {
        // "abc" is no number and "21" is one above the maximum, so both the reading and the range
        // are tried. Each refused OK leaves the dialog open, which is why the loop can type again
        // in the same field.
        for (const char* malo : {"abc", "21"}) {
            u.type("plantas", malo);
            // The message is announced before the press that raises it; the other tests with
            // messages keep the same order.
            u.expect_message("Plantas");
            u.press_ok();
            EXPECT_EQ(plantas, 3u);
        }
        u.type("plantas", "12");
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(plantas, 12u);
}

TEST_F(EditRows, NullTitleGivesAnEmptyFieldTitle)
{
    uint32_t v = 0;
    i_edit_t* edit = pnpanel_ed_ulong_u("n", nullptr, &v, 0, 9, nullptr);
    // The row keeps the null title as it is, while its control answers with a valid empty string,
    // so code that reads the field title needs no null check for such a row.
    EXPECT_EQ(edit->entidad_ed_ulong.titulo, nullptr);
    const WCHAR* campo = comp_getTituloCampo_ParaTooltipRango(edit->entidad_ed_ulong.comp_edit);
    ASSERT_NE(campo, nullptr);
    EXPECT_EQ(campo[0], u'\0');
    // This row was never put in a panel, so nothing else owns it and the test destroys it itself.
    pnpanel_destruye_edit(&edit);
}

// A number shown as text keeps every decimal asked for, with a point.
TEST_F(EditRows, NumberTextKeepsItsDecimals)
{
    // 2.5 with two decimals must keep its trailing zero, and -3.0 with none must show no point.
    // 0.5 is exact in binary, so its twenty decimals are a 5 and nineteen zeros, with no rounding
    // noise, and the long text also shows that nothing is cut off.
    const struct
    {
        double numero;
        uint32_t decimales;
        std::u16string esperado;
    } casos[] = {{2.5, 2, u"2.50"}, {0.5, 20, u"0.50000000000000000000"}, {-3.0, 0, u"-3"}};
    for (const auto& c : casos) {
        i_edit_t* edit = pnpanel_ed_texto_double_simple_sinconv_u(u"Luz", c.numero, c.decimales, u"m", nullptr);
        EXPECT_EQ(std::u16string(comp_getTexto_u(edit->entidad_ed_texto_simple.comp_sttext)), c.esperado);
        pnpanel_destruye_edit(&edit);
    }
}

// The bold form differs from the plain one by its weight only: both texts
// stand at the left.
TEST_F(EditRows, TextWithUnitsIsBoldOnlyWhenAskedAndLeftAligned)
{
    for (const bool negrita : {false, true}) {
        i_edit_t* edit = negrita ? pnpanel_ed_texto_simple_con_unidades_y_negrita_u(u"Luz", u"7.5", u"m", nullptr)
                                 : pnpanel_ed_texto_simple_con_unidades_u(u"Luz", u"7.5", u"m", nullptr);
        // The cast gives null when the widget behind the control is not a QLabel, and the
        // assertion then stops the test before the label is used.
        auto* etiqueta = qobject_cast<QLabel*>(vk_host_widget(edit->entidad_ed_texto_simple.comp_sttext));
        ASSERT_NE(etiqueta, nullptr);
        EXPECT_EQ(etiqueta->font().bold(), negrita);
        // Tests the left flag alone, so the vertical part of the alignment may be anything.
        EXPECT_TRUE(etiqueta->alignment() & Qt::AlignLeft) << negrita;
        pnpanel_destruye_edit(&edit);
    }
}

TEST_F(EditRows, DoublePairCarriesTheTitleOnceAndBothFieldTitles)
{
    double a = 1.5, b = 2.5;
    EditDouble_t *o1 = nullptr, *o2 = nullptr;
    i_edit_t* edit = pnpanel_ed_double_double_u("luz", u"Luces", &a, 0, 10, 145, 0.1, &o1, &b, 0, 10, 145, 0.1, &o2);
    EXPECT_EQ(edit->tipo, i_EDIT_DOUBLE_DOUBLE);
    // The title is stored in the first of the two entries and the second has none. The second
    // control still carries "Luces" as its field title, so it can be named on its own.
    EXPECT_EQ(widestr_iguales(edit->entidad_ed_double[0].titulo, u"Luces"), CIERTO);
    EXPECT_EQ(edit->entidad_ed_double[1].titulo, nullptr);
    EXPECT_EQ(widestr_iguales(comp_getTituloCampo_ParaTooltipRango(editdoub_getComp(o2)), u"Luces"), CIERTO);
    pnpanel_destruye_edit(&edit);
}

TEST_F(EditRows, EmptyTextThatMayNotBeEmptyKeepsTheDialogOpen)
{
    // The row gets the address of this pointer and may put another string behind it on accept. The
    // test therefore owns a heap copy, not a literal, and frees whatever is there at the end.
    WCHAR* nombre = widestr_nousar_copia(u"Nave", "test", __LINE__);
    i_edit_t* edit = pnpanel_ed_texto_u("nombre", u"Nombre de la obra", &nombre, 20, nullptr);
    pnpanel_ed_set_ed_texto_no_puede_quedar_vacio(edit);
    const auto r = run_dialog(panel_de(edit), [&](User& u) {
        // An empty text is refused with the title in quotes, and the variable still holds "Nave"
        // after the press.
        u.type("nombre", "");
        u.expect_message("'Nombre de la obra'");
        u.press_ok();
        EXPECT_EQ(widestr_iguales(nombre, u"Nave"), CIERTO);
        // One space counts as content: the text is not trimmed before the check, the dialog
        // closes, and the space is what gets stored.
        u.type("nombre", " ");
        u.press_ok();
    });
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(widestr_iguales(nombre, u" "), CIERTO);
    widestr_nousar_destruye(&nombre, "test", __LINE__);
}

TEST_F(EditRows, OnlyTextRowsTakeTheNonEmptyRule)
{
    uint32_t v = 0;
    i_edit_t* edit = pnpanel_ed_ulong_u("n", u"N", &v, 0, 9, nullptr);
    // A number row has no such rule, so the call is refused. The refusal is recorded rather than
    // thrown: the test goes on, looks for the text of the failed condition, and can still destroy
    // the row.
    pnpanel_ed_set_ed_texto_no_puede_quedar_vacio(edit);
    expect_internal_error("edit->tipo == i_EDIT_TEXTO");
    pnpanel_destruye_edit(&edit);
}

TEST_F(EditRows, AnsiTextLeftAloneComesBackByteForByte)
{
    // Not valid UTF-8: shown mangled, and must not be rewritten.
    char* texto = cad_copia_cadena("caf\xe9");
    // Keeps the address as well as the text. After an OK with nothing typed the variable must hold
    // the very same buffer, which an equal copy would not satisfy.
    char* original = texto;
    i_edit_t* edit = pnpanel_ed_texto_a("t", u"Texto", &texto, 10, nullptr);
    run_dialog(panel_de(edit), [](User& u) { u.press_ok(); });
    EXPECT_EQ(texto, original);
    EXPECT_STREQ(texto, "caf\xe9");

    // A second row on the same variable, this time with a narrow title. Now the text is typed
    // over, so the pointer may change and is no longer compared with the original.
    edit = pnpanel_ed_texto("t", "Texto", &texto, 10, nullptr);
    run_dialog(panel_de(edit), [](User& u) {
        u.type("t", "nuevo");
        u.press_ok();
    });
    EXPECT_STREQ(texto, "nuevo");
    qzarstr_destruye(&texto);
}

TEST_F(EditRows, DateRowsWriteTheTypedDateAndRefuseOthers)
{
    struct tm fecha
    {
    };
    // tm_year counts from 1900 and tm_mon from 0, so 124, 1 and 29 stand for 29/02/2024, which
    // exists only because 2024 is a leap year.
    fecha.tm_year = 124;
    fecha.tm_mon = 1;
    fecha.tm_mday = 29;
    Componente_t* out = nullptr;
    i_edit_t* edit = pnpanel_ed_fecha_u("fecha", u"Fecha", &fecha, &out);
    EXPECT_EQ(out, edit->entidad_ed_fecha.comp_edit);
    run_dialog(panel_de(edit), [&](User& u) {
        EXPECT_EQ(u.text("fecha"), "29/02/2024");
        // February has no 31st, not even in a leap year. The message names the expected format,
        // and the stored day is still 29 after the refused press.
        u.type("fecha", "31/02/2024");
        u.expect_message("dd/mm/yyyy");
        u.press_ok();
        EXPECT_EQ(fecha.tm_mday, 29);
        u.type("fecha", "03/11/2025");
        u.press_ok();
    });
    // 03/11/2025 is split back the same way: 2025 - 1900 = 125, and November is month 10.
    EXPECT_EQ(fecha.tm_year, 125);
    EXPECT_EQ(fecha.tm_mon, 10);
    EXPECT_EQ(fecha.tm_mday, 3);

    // Works on the same date, which by now holds 3 November 2025, and writes the day and month
    // only.
    i_edit_t* sin_anyo = pnpanel_ed_fecha_sin_anyo_u("dia", u"Día", &fecha, nullptr);
    run_dialog(panel_de(sin_anyo), [](User& u) {
        // 29/02 is taken although the kept year 2025 is not a leap year, so the typed day is not
        // checked against tm_year.
        u.type("dia", "29/02");
        u.press_ok();
    });
    EXPECT_EQ(fecha.tm_year, 125); // the year stays
    EXPECT_EQ(fecha.tm_mon, 1);
    EXPECT_EQ(fecha.tm_mday, 29);
}

TEST_F(EditRows, CheckRowsTakeTheirPositionsTitlesAndTypes)
{
    // The rows below share these variables. No dialog is run, so nothing is written to them and
    // only what the builders stored is compared.
    qzbool marcado = FALSO;
    uint32_t v = 0;
    double d = 0;
    struct tm f
    {
    };
    i_edit_t* abajo =
        pnpanel_ed_check_y_ulong_abajo_u("c", u"Con", &marcado, pnpanel_visibilidad::visible_si_marcado_redispone,
                                         nullptr, u"Barras", &v, 0, 9, nullptr);
    // The position depends on the builder used: 2 for this number row, 1 for the date row and 0
    // for the double row.
    EXPECT_EQ(abajo->entidad_ed_check.posicion_edit, 2u);
    EXPECT_EQ(abajo->entidad_ed_check.tipo_visibilidad_edcomponentes2,
              pnpanel_visibilidad::visible_si_marcado_redispone);
    i_edit_t* fecha = pnpanel_ed_check_y_fecha_abajo_u("c", u"Con", &marcado, pnpanel_visibilidad::visible_si_marcado,
                                                       nullptr, u"Desde", &f, nullptr);
    EXPECT_EQ(fecha->entidad_ed_check.posicion_edit, 1u);
    // This builder takes a single title. The check's "Con luz" therefore also serves as the title
    // of the double and as its field title.
    i_edit_t* dbl = pnpanel_ed_check_y_double_u("c", u"Con luz", &marcado, pnpanel_visibilidad::visible_si_marcado,
                                                nullptr, &d, 0, 9, vk_unidad::ninguna, 0.1, nullptr);
    EXPECT_EQ(dbl->entidad_ed_check.posicion_edit, 0u);
    EXPECT_EQ(widestr_iguales(dbl->entidad_ed_double[0].titulo, u"Con luz"), CIERTO);
    EXPECT_EQ(widestr_iguales(comp_getTituloCampo_ParaTooltipRango(dbl->entidad_ed_double[0].comp_edit), u"Con luz"),
              CIERTO);
    // No visibility is passed here. The builder sets visible_si_marcado by itself, although its
    // name speaks of activating and deactivating.
    i_edit_t* capas =
        pnpanel_ed_check_y_panel_activado_desactivado_u("c", u"Con", &marcado, nullptr, nullptr, nullptr, 0, 0);
    EXPECT_EQ(capas->entidad_ed_check.tipo_visibilidad_edcomponentes2, pnpanel_visibilidad::visible_si_marcado);
    // With every text null the row still holds an empty string, so its text can be read without a
    // null check.
    i_edit_t* boton = pnpanel_ed_sttext_y_boton_u("b", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(boton->entidad_ed_sttext_y_boton.texto, nullptr);
    EXPECT_EQ(boton->entidad_ed_sttext_y_boton.texto[0], u'\0');
    // The loop destroys each row through a copy of its pointer. The five variables keep their old
    // addresses and must not be used after it.
    for (i_edit_t* e : {abajo, fecha, dbl, capas, boton})
        pnpanel_destruye_edit(&e);

    // Unlike a row title, the text of a check is required: without it an error is recorded and
    // null comes back, so there is no row to destroy.
    EXPECT_EQ(pnpanel_ed_check_u("c", nullptr, &marcado, nullptr), nullptr);
    expect_internal_error("(texto) != NULL");
}

TEST_F(EditRows, CheckRowsGovernRowsInOrderWithTheirTypes)
{
    qzbool marcado = FALSO;
    i_edit_t* check =
        pnpanel_ed_check_y_panel_u("c", u"Con", &marcado, pnpanel_visibilidad::activo_si_marcado, nullptr, nullptr, 0);
    i_edit_t* a = pnpanel_ed_titulo_u(u"a");
    i_edit_t* b = pnpanel_ed_titulo_u(u"b");
    ArrPuntero filas = arr_CreaPunteroConTipo(0, i_tag_edit);
    // Appends the row and ties it to the check in one call. The next call passes no check, so b is
    // only appended and has to be tied separately.
    pnpanel_append_edit_con_check_asociado(filas, a, check);
    pnpanel_append_edit_con_check_asociado(filas, b, nullptr);
    pnpanel_ed_asocia_edit_a_check_con_tipo_visibilidad(check, b, pnpanel_visibilidad::siempre_activo);
    const auto& c = check->entidad_ed_check;
    // The two arrays run in parallel: entry i of one belongs to entry i of the other. Row a was
    // tied without a type and gets 4; b was given siempre_activo and gets 7.
    ASSERT_EQ(arr_NumElemsPuntero(c.edits_asociados), 2u);
    EXPECT_EQ(arr_GetPunteroConTipo(c.edits_asociados, 0, i_tag_edit), a);
    EXPECT_EQ(arr_GetULong(c.tipo_visibilidad_edits_asociados, 0), 4u);
    EXPECT_EQ(arr_GetULong(c.tipo_visibilidad_edits_asociados, 1), 7u);
    // Both arguments are title rows, so there is no check to tie anything to and the call is
    // refused.
    pnpanel_ed_asocia_edit_a_check(a, b);
    expect_internal_error("i_es_edit_check(edit_check) == CIERTO");
    // Destroying the check leaves a and b alone. They are still in filas, which destroys them on
    // the next line.
    pnpanel_destruye_edit(&check);
    arr_DestruyeEstructurasConTipo(&filas, &destruye_edit_erased);
}

TEST_F(EditRows, OptionalPartsAreGivenOnce)
{
    uint32_t v = 0;
    i_edit_t* edit = pnpanel_ed_ulong_u("n", u"N", &v, 0, 9, nullptr);
    pnpanel_ed_set_boton_adicional_edit_u(edit, nullptr, u"…", u"Importar", nullptr, nullptr);
    pnpanel_ed_set_boton_adicional_edit_u(edit, nullptr, u"…", nullptr, nullptr, nullptr);
    expect_internal_error("edit->boton_adicional.comp_boton == NULL");
    pnpanel_ed_set_con_icono_estado(edit);
    pnpanel_ed_set_con_icono_estado(edit);
    expect_internal_error("edit->datos_estado.con_icono_estado == FALSO");
    // The help text is a single slot shared by the button form and the plain form, so the second
    // call is refused although it is a different function.
    pnpanel_ed_set_boton_ayuda_texto_edit_u(edit, u"Ayuda");
    pnpanel_ed_set_texto_ayuda_edit_u(edit, u"Otra");
    expect_internal_error("ed_para_ayuda->datos_ayuda.ayuda_texto_opc == NULL");
    // Making the document panel resizable needs a document help callback set beforehand; this row
    // has none.
    pnpanel_ed_set_redimensionable_panel_documento(edit, CIERTO);
    expect_internal_error("func_ayuda_documento_opc) != NULL");
    pnpanel_ed_set_tipo_visiblidad_check_boton_adicional(edit, pnpanel_visibilidad::visible_si_marcado);
    expect_internal_error("i_es_edit_check(edit) == CIERTO");
    pnpanel_destruye_edit(&edit); // the unplaced button and status panel go too
}

TEST_F(EditRows, HelpOnAMultiRowGoesToItsFirstVisibleRow)
{
    uint32_t v = 0;
    i_edit_t* fila = pnpanel_ed_ulong_u("n", u"N", &v, 0, 9, nullptr);
    // The first child is the empty row, so help set on the group is stored in fila, the second
    // one. After this call fila belongs to the group and goes with it.
    i_edit_t* multi = pnpanel_ed_multiedit_3(pnpanel_ed_ali_izquierda(), pnpanel_ed_multiedit_vacio(), fila);
    pnpanel_ed_set_texto_ayuda_edit_u(multi, u"Número de plantas");
    EXPECT_EQ(widestr_iguales(fila->datos_ayuda.ayuda_texto_opc, u"Número de plantas"), CIERTO);
    qzbool en_componente = FALSO;
    EXPECT_EQ(pnpanel_ed_tiene_ayuda(fila, &en_componente), CIERTO);
    EXPECT_EQ(en_componente, CIERTO);
    pnpanel_destruye_edit(&multi);

    // With no child to receive it, the help stays on the multi row itself.
    i_edit_t* sin_filas = pnpanel_ed_multiedit_2(pnpanel_ed_ali_izquierda(), nullptr);
    pnpanel_ed_set_boton_ayuda_texto_edit_u(sin_filas, u"Sola");
    EXPECT_EQ(widestr_iguales(sin_filas->datos_ayuda.ayuda_texto_opc, u"Sola"), CIERTO);
    pnpanel_destruye_edit(&sin_filas);
}

// The help button's action, as the form registers it.
void pulsa_ayuda(Evento_t* evento, i_edit_t* edit)
{
    // Takes the title from the number entry, so it suits only rows built as number rows.
    pnpanel_lanza_ayuda_edit(evento, edit->entidad_ed_ulong.titulo, &edit->datos_ayuda);
}

// Set by recibe_dialogo and compared once the dialog has closed. Only the address is compared; it
// is never followed.
Dialogo_t* dialogo_recibido = nullptr;
void recibe_dialogo(Dialogo_t* dialogo)
{
    dialogo_recibido = dialogo;
}

// The row is given this function rather than a finished panel, so each call builds a new one.
Panel_t* panel_ayuda_prueba()
{
    Panel_t* panel = panel_crea("ayuda");
    panel_anade(panel, sttext_crea_u(u"Panel de ayuda", vk_justifica::izquierda));
    return panel;
}

// A dialog with a help button for `edit`; the dialog of the action is
// reported through `abierto`.
void abre_ayuda(i_edit_t* edit, vktest::Script guion, Dialogo_t** abierto = nullptr)
{
    Panel_t* panel = panel_crea("datos");
    Componente_t* boton = boton_crea_u("ayuda", u"?", nullptr);
    // The button only refers to the row and the panel does not own it. One row can thus go through
    // several dialogs, and the caller destroys it at the end.
    vk::on_action<pulsa_ayuda>(boton, edit);
    panel_anade(panel, boton);
    run_dialog(panel, [&](User& u) {
        if (abierto != nullptr)
            *abierto = u.dialog();
        // An empty script means that the click must open no second dialog. Otherwise the script is
        // announced before the click.
        if (guion)
            u.expect_dialog(guion);
        u.click("ayuda");
        u.press_cancel();
    });
}

TEST_F(EditRows, HelpShowsTheFirstSourceSet)
{
    uint32_t v = 0;
    i_edit_t* edit = pnpanel_ed_ulong_u("n", u"Plantas", &v, 0, 9, nullptr);
    // A text and a panel: only the text.
    pnpanel_ed_set_boton_ayuda_texto_edit_u(edit, u"Cuántas plantas");
    // Setting a second source is not refused. The choice falls when help is opened: the text
    // first, then the panel function, then the callback, so each earlier source is cleared below
    // to reach the next.
    pnpanel_ed_set_boton_ayuda_func_panel_edit(edit, &panel_ayuda_prueba);
    abre_ayuda(edit, [](User& u) {
        EXPECT_EQ(u.message_text(), "Cuántas plantas");
        u.press_ok();
    });
    // Without the text, the panel.
    edit->datos_ayuda.ayuda_texto_opc = vk::OwnedWide{};
    abre_ayuda(edit, [](User& u) {
        EXPECT_NE(u.try_find("ayuda"), nullptr);
        u.press_ok();
    });
    // A callback hears the dialog of the action; nothing is shown.
    edit->datos_ayuda.func_panel_ayuda_opc = nullptr;
    pnpanel_ed_set_boton_ayuda_panel_edit(edit, vk::callback<recibe_dialogo>(nullptr));
    Dialogo_t* abierto = nullptr;
    abre_ayuda(edit, nullptr, &abierto);
    // The callback gets the dialog that holds the help button, the same one that abre_ayuda noted
    // before clicking.
    EXPECT_EQ(dialogo_recibido, abierto);
    pnpanel_destruye_edit(&edit);
}

TEST_F(EditRows, StatusIconShowsTheStateAndItsTooltip)
{
    uint32_t v = 0;
    i_edit_t* edit = pnpanel_ed_ulong_u("n", u"N", &v, 0, 9, nullptr);
    // The state cannot be shown until the icon has been switched on for the row; the same call
    // succeeds two lines further down.
    pnpanel_ed_muestra_icono_estado(edit, pnpanel_estado_edit::correcto, u"Bien");
    expect_internal_error("edit->datos_estado.con_icono_estado == CIERTO");
    pnpanel_ed_set_con_icono_estado(edit);
    pnpanel_ed_muestra_icono_estado(edit, pnpanel_estado_edit::correcto, u"Bien");
    Componente_t* estado = panel_getComp(edit->datos_estado.panel_estado);
    ASSERT_EQ(comp_getNumHijos(estado), 1u);
    pnpanel_ed_muestra_icono_estado(edit, pnpanel_estado_edit::error, u"Mal");
    // The new icon takes the place of the old one. A count of 2 would mean that icons pile up with
    // each change of state.
    EXPECT_EQ(comp_getNumHijos(estado), 1u);
    // 5 is not an accepted state and must record exactly one internal error.
    pnpanel_ed_muestra_icono_estado(edit, 5, u"?");
    EXPECT_EQ(take_internal_errors().size(), 1u);
    pnpanel_destruye_edit(&edit);
}

TEST_F(EditRows, SpinBoxOnlyInA32BitProcess)
{
    uint32_t v = 4;
    i_edit_t* edit = pnpanel_ed_ulong_u("n", u"N", &v, 0, 9, nullptr);
    pnpanel_ed_set_con_spinbox(edit);
    // Outside a 32-bit process the request is ignored without an error, and the row stays usable.
    EXPECT_EQ(edit->entidad_ed_ulong.comp_spin, nullptr);

    // The variable is read when the spin box is requested, so it is set around that one call. It
    // is removed before the assertion, which could leave the test early and let the setting reach
    // later tests.
    setenv("VORMIKA_32BITS", "1", 1);
    pnpanel_ed_set_con_spinbox(edit);
    unsetenv("VORMIKA_32BITS");
    ASSERT_NE(edit->entidad_ed_ulong.comp_spin, nullptr);
    Panel_t* panel = panel_de(edit);
    // panel_de adds only the main control, so the spin box has to be added by hand.
    panel_anade(panel, edit->entidad_ed_ulong.comp_spin);
    run_dialog(panel, [](User& u) {
        QWidget* spin = u.widget("spin");
        auto* mas = spin->findChild<QWidget*>("mas");
        ASSERT_NE(mas, nullptr);
        // One click takes the shown text from 4 to 5 at once. The variable is checked after the
        // OK, when the row has written it.
        QTest::mouseClick(mas, Qt::LeftButton);
        EXPECT_EQ(u.text("n"), "5");
        u.press_ok();
    });
    EXPECT_EQ(v, 5u);
}

} // namespace

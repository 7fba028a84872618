// The description record: its defaults, what destroying it frees and leaves,
// the kind tests and the row's main component.
#include "tests/driver/fixture.h"

#include "editforms/edit_interno.h"

#include "vormika/pnpanel.h"

#include "platform/velkit.h"

using namespace vk::edit;

namespace {

class EditRecord : public vktest::Fixture
{
};

// Counts the deaths of the components it is tied to.
struct Testigo
{
    int muertos = 0;
    void vigila(Componente_t* comp)
    {
        comp_destruyeDato(comp, "testigo", this, [](void** dato) { ++static_cast<Testigo*>(*dato)->muertos; });
    }
};

TEST_F(EditRecord, FreshRecordHoldsTheNonZeroDefaults)
{
    i_edit_t* edit = pnpanel_crea_edit_vacio();
    EXPECT_EQ(edit->tipo, 65535u);
    EXPECT_EQ(edit->entidad_ed_configuracion.tipo_alineacion_edits, 3u);
    EXPECT_EQ(edit->entidad_ed_check.tipo_visibilidad_boton_adicional, 6u);
    EXPECT_EQ(edit->entidad_ed_check.tipo_visibilidad_panel_adicional, 6u);
    EXPECT_EQ(edit->entidad_ed_check.tipo_visibilidad_edcomponentes2, 0u);
    EXPECT_EQ(edit->entidad_ed_ulong.num_caracteres, 8u);
    EXPECT_EQ(edit->entidad_ed_ushort.num_caracteres, 8u);
    EXPECT_EQ(edit->entidad_ed_texto.num_caracteres, 0u);
    for (const auto& d : edit->entidad_ed_double) {
        EXPECT_EQ(d.titulo_a_la_izquierda, CIERTO);
        EXPECT_EQ(d.convers.unidad, 145u);
        EXPECT_EQ(d.con_textos_unidades, CIERTO);
        EXPECT_EQ(d.num_caracteres, 8u);
        EXPECT_EQ(d.convers.minimo, 0.0);
    }
    EXPECT_EQ(edit->entidad_ed_boton.max_caracteres_descripcion, 50u);
    EXPECT_EQ(edit->boton_adicional.max_caracteres_descripcion, 50u);
    EXPECT_EQ(edit->visible_asignado, CIERTO);
    EXPECT_EQ(edit->con_resize_asignado, FALSO);
    EXPECT_EQ(edit->activo_asignado, CIERTO);
    EXPECT_EQ(edit->visible_propio, CIERTO);
    EXPECT_EQ(edit->con_resize_propio, FALSO);
    EXPECT_EQ(edit->activo_propio, CIERTO);
    EXPECT_EQ(edit->nivel_indentacion, 0u);
    EXPECT_EQ(edit->edits, nullptr);
    pnpanel_destruye_edit(&edit);
    EXPECT_EQ(edit, nullptr);
}

TEST_F(EditRecord, NestedMultiRowsDieWholeWithNullEntries)
{
    i_edit_t* interior = pnpanel_ed_multiedit_2(pnpanel_ed_titulo_u(u"a"), pnpanel_ed_separacion_simple());
    i_edit_t* multi = pnpanel_ed_multiedit_3(interior, nullptr, pnpanel_ed_titulo_u(u"b"));
    ASSERT_EQ(arr_NumElemsPuntero(multi->edits), 3u);
    EXPECT_EQ(arr_GetPunteroConTipo(multi->edits, 1, i_tag_edit), nullptr);
    pnpanel_destruye_edit(&multi); // the fixture fails on any leak
}

TEST_F(EditRecord, AppendingAnArrayLeavesTheCallersPointerNull)
{
    ArrPuntero filas = arr_CreaPunteroConTipo(0, i_tag_edit);
    pnpanel_append_edit(filas, pnpanel_ed_titulo_u(u"uno"));
    pnpanel_append_edit(filas, pnpanel_ed_linea_horizontal());
    i_edit_t* multi = pnpanel_ed_multiedit_vacio();
    pnpanel_append_multiedits(multi, &filas);
    EXPECT_EQ(filas, nullptr);
    EXPECT_EQ(arr_NumElemsPuntero(multi->edits), 2u);
    pnpanel_destruye_edit(&multi);
}

TEST_F(EditRecord, MisuseOfMultiRowsIsAnInternalError)
{
    i_edit_t* titulo = pnpanel_ed_titulo_u(u"t");
    pnpanel_append_multiedit(titulo, nullptr);
    expect_internal_error("edit_multiedit->tipo == i_MULTIEDIT");
    pnpanel_append_multiedit(nullptr, titulo);
    expect_internal_error("(edit_multiedit) != NULL");
    i_edit_t* multi = pnpanel_ed_multiedit_vacio();
    pnpanel_append_multiedits(multi, nullptr);
    expect_internal_error("(edits) != NULL");
    pnpanel_destruye_edit(nullptr);
    expect_internal_error("(edit) != NULL");
    pnpanel_destruye_edit(&titulo);
    pnpanel_destruye_edit(&multi);
}

TEST_F(EditRecord, CheckFreesItsListButNotTheRowsItGoverns)
{
    qzbool marcado = FALSO;
    uint32_t valor = 1;
    i_edit_t* check = pnpanel_ed_check_u("chk", u"Con armado", &marcado, nullptr);
    i_edit_t* fila = pnpanel_ed_ulong_u("n", u"Barras", &valor, 0, 10, nullptr);
    pnpanel_ed_asocia_edit_a_check(check, fila);
    pnpanel_destruye_edit(&check);
    // Still whole: reading it and destroying it must be clean under the
    // sanitizers.
    EXPECT_EQ(fila->tipo, i_EDIT_ULONG);
    pnpanel_destruye_edit(&fila);
}

TEST_F(EditRecord, ControlsNobodyPlacedDieWithTheRecordPlacedOnesStay)
{
    uint32_t valor = 4;
    Testigo testigo;
    i_edit_t* edit = pnpanel_ed_ulong_u("n", u"Plantas", &valor, 0, 10, nullptr);
    Panel_t* adicional = panel_crea("adicional");
    pnpanel_ed_set_panel_adicional_edit(edit, adicional);
    testigo.vigila(pnpanel_ed_get_comp_edicion_principal(edit));
    testigo.vigila(panel_getComp(adicional));
    pnpanel_destruye_edit(&edit);
    EXPECT_EQ(testigo.muertos, 2);

    Testigo colocado;
    edit = pnpanel_ed_ulong_u("n", u"Plantas", &valor, 0, 10, nullptr);
    Panel_t* formulario = panel_crea("formulario");
    Componente_t* control = pnpanel_ed_get_comp_edicion_principal(edit);
    panel_anade(formulario, control);
    colocado.vigila(control);
    pnpanel_destruye_edit(&edit);
    EXPECT_EQ(colocado.muertos, 0);
    Componente_t* comp = panel_getComp(formulario);
    comp_destruye(&comp);
    EXPECT_EQ(colocado.muertos, 1);
}

TEST_F(EditRecord, RowsOfAMultiRowDieWhileItsPanelsStillHoldThem)
{
    // The row's control sits in the multi-row's additional panel: the row
    // must see it placed and leave it to that panel.
    uint32_t valor = 4;
    Testigo testigo;
    i_edit_t* fila = pnpanel_ed_ulong_u("n", u"Plantas", &valor, 0, 10, nullptr);
    i_edit_t* multi = pnpanel_ed_multiedit_2(fila, pnpanel_ed_titulo_u(u"b"));
    Panel_t* adicional = panel_crea("adicional");
    panel_anade(adicional, pnpanel_ed_get_comp_edicion_principal(fila));
    pnpanel_ed_set_panel_adicional_edit(multi, adicional);
    testigo.vigila(pnpanel_ed_get_comp_edicion_principal(fila));
    testigo.vigila(panel_getComp(adicional));
    pnpanel_destruye_edit(&multi);
    EXPECT_EQ(testigo.muertos, 2);
}

TEST_F(EditRecord, KindTestsCoverEveryKind)
{
    i_edit_t* edit = pnpanel_crea_edit_vacio();
    for (uint32_t tipo = 1; tipo <= 41; ++tipo) {
        edit->tipo = tipo;
        EXPECT_EQ(i_es_edit_check(edit), tipo >= 22 && tipo <= 30 ? CIERTO : FALSO) << tipo;
    }
    for (uint32_t tipo : {0u, 42u, 65535u}) {
        edit->tipo = tipo;
        EXPECT_EQ(i_es_edit_check(edit), FALSO);
        EXPECT_EQ(take_internal_errors().size(), 1u) << tipo;
    }
    pnpanel_destruye_edit(&edit);
}

TEST_F(EditRecord, MainComponentByKind)
{
    qzbool marcado = FALSO;
    uint32_t valor = 0;
    Panel_t* panel = panel_crea("p");
    i_edit_t* sttext_panel = pnpanel_ed_sttext_y_panel_u(u"Texto", panel, 0);
    EXPECT_EQ(pnpanel_ed_get_comp_edicion_principal(sttext_panel), panel_getComp(panel));

    Componente_t* check = nullptr;
    i_edit_t* fila_check = pnpanel_ed_check_y_ulong_u("c", u"Con", &marcado, pnpanel_visibilidad::visible_si_marcado,
                                                      &check, &valor, 0, 9, nullptr);
    EXPECT_EQ(pnpanel_ed_get_comp_edicion_principal(fila_check), check);

    i_edit_t* multi = pnpanel_ed_multiedit_3(pnpanel_ed_titulo_u(u"t"), pnpanel_ed_separacion_doble(), fila_check);
    EXPECT_EQ(pnpanel_ed_get_comp_edicion_principal(multi), check);
    i_edit_t* vacio = pnpanel_ed_multiedit_vacio();
    EXPECT_EQ(pnpanel_ed_get_comp_edicion_principal(vacio), nullptr);
    pnpanel_destruye_edit(&vacio);
    // The multi-row made inline above: an empty multi-row leaks nothing
    // because it owns no control; destroy what the test holds.
    pnpanel_destruye_edit(&multi);
    pnpanel_destruye_edit(&sttext_panel);
}

TEST_F(EditRecord, RedisposingARowNeverLaidOutGivesNoBlock)
{
    uint32_t valor = 0;
    i_edit_t* edit = pnpanel_ed_ulong_u("n", nullptr, &valor, 0, 9, nullptr);
    EXPECT_EQ(pnpanel_inicio_redisp_edit(edit), nullptr);
    pnpanel_destruye_edit(&edit);
}

} // namespace

// The description record: defaults, destruction, kind tests, multi-rows and
// the row's main component.
#include "editforms/edit_rasgos.h"
#include "support/check.h"
#include "support/memory.h"

#include "vormika/pnpanel.h"

#include "platform/qzarstr.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/panel.h"

#include <algorithm>
#include <vector>

VK_MODULO(vk_modulo_edit)

using namespace vk::edit;

namespace {

void libera_imagen(Imagen_t** imagen)
{
    if (*imagen != nullptr)
        imagen_destruye(imagen);
}

void libera_boton(i_datos_boton_edit_t& boton)
{
    for (callback_t** c :
         {&boton.callback_boton, &boton.callback_texto_boton, &boton.callback_texto_u_boton,
          &boton.callback_icono_boton, &boton.callback_descripcion_boton, &boton.callback_tooltip_u_boton})
        callback_nousar_destruye(c);
    // An icon still here was never handed to a control.
    libera_imagen(&boton.icono_boton);
}

Componente_t* comp_de_panel(Panel_t* panel)
{
    return panel != nullptr ? panel_getComp(panel) : nullptr;
}

// The controls and panels the record made or was given. Those with a parent
// were placed, and die with the tree that holds them; the others would be
// lost with the record.
void destruye_componentes_sin_colocar(i_edit_t* edit)
{
    std::vector<Componente_t*> comps = {
        edit->entidad_ed_texto_simple.comp_sttext,
        edit->entidad_ed_texto_simple_multilinea.comp_sttext,
        edit->entidad_ed_texto.comp_edit,
        edit->entidad_ed_check.comp_check,
        edit->entidad_ed_ulong.comp_edit,
        edit->entidad_ed_ulong.comp_spin,
        edit->entidad_ed_ushort.comp_edit,
        edit->entidad_ed_ushort.comp_spin,
        edit->entidad_ed_fecha.comp_edit,
        edit->entidad_ed_timet.comp_edit,
        edit->entidad_ed_boton.comp_boton,
        comp_de_panel(edit->entidad_ed_panel.panel),
        comp_de_panel(edit->entidad_ed_panel.panel_desactivado),
        edit->entidad_ed_panel.comp_edicion_principal,
        edit->comp_antes_edit,
        edit->boton_adicional.comp_boton,
        comp_de_panel(edit->panel_adicional),
        comp_de_panel(edit->datos_estado.panel_estado),
        edit->comp_titulo_especial,
        edit->comp_unidades_especial,
        comp_de_panel(edit->subtitulo.panel_capas_subtitulo),
        edit->subtitulo.comp_sttext_simple,
        edit->subtitulo.comp_sttext_negrita,
    };
    for (const auto& d : edit->entidad_ed_double) {
        comps.push_back(d.comp_edit);
        comps.push_back(d.comp_spin);
    }
    std::sort(comps.begin(), comps.end());
    comps.erase(std::unique(comps.begin(), comps.end()), comps.end());
    // Decide first: destroying one may not change what the others say.
    std::erase_if(comps, [](Componente_t* c) { return c == nullptr || comp_getPadre(c) != nullptr; });
    for (Componente_t* c : comps)
        comp_destruye(&c);
}

} // namespace

i_edit_t* vk::edit::pnpanel_crea_edit_vacio()
{
    auto* edit = vk::make<i_edit_t>();
    edit->tipo = i_tipo_edit::en_construccion;
    edit->entidad_ed_configuracion.tipo_alineacion_edits = i_edit_defecto::tipo_alineacion_edits;
    edit->entidad_ed_check.tipo_visibilidad_boton_adicional = i_edit_defecto::tipo_visibilidad_extra;
    edit->entidad_ed_check.tipo_visibilidad_panel_adicional = i_edit_defecto::tipo_visibilidad_extra;
    edit->entidad_ed_ulong.num_caracteres = i_edit_defecto::num_caracteres_numero;
    edit->entidad_ed_ushort.num_caracteres = i_edit_defecto::num_caracteres_numero;
    for (auto& d : edit->entidad_ed_double) {
        d.titulo_a_la_izquierda = CIERTO;
        d.convers.unidad = VK_SIN_UNIDAD;
        d.con_textos_unidades = CIERTO;
        d.num_caracteres = i_edit_defecto::num_caracteres_numero;
    }
    edit->entidad_ed_boton.max_caracteres_descripcion = i_edit_defecto::max_caracteres_descripcion;
    edit->boton_adicional.max_caracteres_descripcion = i_edit_defecto::max_caracteres_descripcion;
    edit->visible_asignado = CIERTO;
    edit->activo_asignado = CIERTO;
    edit->visible_propio = CIERTO;
    edit->activo_propio = CIERTO;
    return edit;
}

void vk::edit::destruye_edit_erased(void** edit)
{
    pnpanel_destruye_edit(reinterpret_cast<i_edit_t**>(edit));
}

void vk::edit::pnpanel_destruye_edit(i_edit_t** edit)
{
    REQUIRE_NOT_NULL(edit);
    i_edit_t* const registro = *edit;
    if (registro == nullptr)
        return;

    // The rows go first, while the panels of this record that may hold their
    // controls still stand: a row leaves alone what it finds placed.
    registro->edits.reset();

    libera_boton(registro->entidad_ed_boton);
    libera_boton(registro->boton_adicional);
    callback_nousar_destruye(&registro->datos_ayuda.ayuda_callback_opc);

    libera_imagen(&registro->datos_ayuda.icono_ayuda_opc);
    libera_imagen(&registro->datos_ayuda.ayuda_imagen_opc);
    libera_imagen(&registro->icono_titulo);
    libera_imagen(&registro->imagen_titulo);

    destruye_componentes_sin_colocar(registro);

    // The texts and arrays are the record's own fields and go with it, after
    // the controls, so that nothing a control's teardown reads is gone.
    vk::destroy(edit);
}

namespace {

void destruye_edcomponente(void** entrada)
{
    vk::destroy(reinterpret_cast<i_edcomponente_t**>(entrada));
}

} // namespace

void vk::edit::pnpanel_anade_edcomponente(ArrPuntero array, Componente_t* comp, qzbool activable)
{
    REQUIRE_NOT_NULL(array);
    auto* entrada = vk::make<i_edcomponente_t>();
    entrada->comp = comp;
    entrada->activable = activable;
    arr_AppendPunteroConTipo(array, entrada, i_tag_edcomponente);
}

void vk::edit::destruye_edcomponentes(ArrPuntero* array)
{
    arr_DestruyeEstructurasConTipo(array, &destruye_edcomponente);
}

bool vk::edit::es_fila_visible(uint32_t tipo)
{
    const RasgosEdit* r = rasgos_edit(tipo);
    return r != nullptr && r->clase == ClaseEdit::fila;
}

qzbool vk::edit::i_es_edit_check(i_edit_t* edit)
{
    REQUIRE_NOT_NULL_OR(edit, FALSO);
    const RasgosEdit* r = rasgos_edit(edit->tipo);
    if (r == nullptr || r->clase == ClaseEdit::multi) {
        REPORT_UNHANDLED();
        return FALSO;
    }
    return r->check ? CIERTO : FALSO;
}

namespace {

// The number sub-records share their field names.
template <class Numero>
CamposValor campos_numero(Numero& e)
{
    return {.titulo = &e.titulo,
            .texto_unidades = &e.texto_unidades,
            .num_caracteres = &e.num_caracteres,
            .comp_edit = &e.comp_edit,
            .comp_spin = &e.comp_spin};
}

} // namespace

CamposValor vk::edit::campos_valor(i_edit_t* edit)
{
    const RasgosEdit* r = rasgos_edit(edit->tipo);
    switch (r != nullptr ? r->valor : SitioValor::ninguno) {
    case SitioValor::ninguno: return {};
    case SitioValor::texto_simple: {
        auto& e = edit->entidad_ed_texto_simple;
        return {.titulo = &e.titulo, .texto_unidades = &e.texto_unidades, .comp_edit = &e.comp_sttext};
    }
    case SitioValor::texto_simple_multilinea: {
        auto& e = edit->entidad_ed_texto_simple_multilinea;
        return {.titulo = &e.titulo, .comp_edit = &e.comp_sttext};
    }
    case SitioValor::texto: {
        auto& e = edit->entidad_ed_texto;
        return {.titulo = &e.titulo,
                .texto_unidades = &e.texto_unidades,
                .num_caracteres = &e.num_caracteres,
                .comp_edit = &e.comp_edit};
    }
    case SitioValor::ulong_: return campos_numero(edit->entidad_ed_ulong);
    case SitioValor::ushort_: return campos_numero(edit->entidad_ed_ushort);
    case SitioValor::doble: {
        CamposValor v = campos_numero(edit->entidad_ed_double[0]);
        v.doble = &edit->entidad_ed_double[0];
        return v;
    }
    case SitioValor::fecha:
        return {.titulo = &edit->entidad_ed_fecha.titulo, .comp_edit = &edit->entidad_ed_fecha.comp_edit};
    case SitioValor::timet:
        return {.titulo = &edit->entidad_ed_timet.titulo, .comp_edit = &edit->entidad_ed_timet.comp_edit};
    case SitioValor::boton:
        return {.titulo = &edit->entidad_ed_sttext_y_boton.texto, .comp_edit = &edit->entidad_ed_boton.comp_boton};
    case SitioValor::panel: {
        auto& e = edit->entidad_ed_panel;
        return {.titulo = &e.texto, .texto_unidades = &e.texto_unidades, .comp_edit = &e.comp_edicion_principal};
    }
    }
    return {};
}

qzbool vk::edit::i_es_edit_con_boton_adicional(i_edit_t* edit)
{
    REQUIRE_NOT_NULL_OR(edit, FALSO);
    return edit->boton_adicional.comp_boton != nullptr ? CIERTO : FALSO;
}

qzbool vk::edit::i_es_edit_con_panel_adicional(i_edit_t* edit)
{
    REQUIRE_NOT_NULL_OR(edit, FALSO);
    return edit->panel_adicional != nullptr ? CIERTO : FALSO;
}

i_edit_t* vk::edit::pnpanel_edit_para_ayuda(uint32_t recursividad, i_edit_t* edit)
{
    REQUIRE_OR(recursividad + 1 < 100, nullptr);
    REQUIRE_NOT_NULL_OR(edit, nullptr);
    if (edit->tipo != i_MULTIEDIT)
        return edit;
    const uint32_t n = arr_NumElemsPuntero(edit->edits);
    for (uint32_t i = 0; i < n; ++i) {
        auto* fila = static_cast<i_edit_t*>(arr_GetPunteroConTipo(edit->edits, i, i_tag_edit));
        if (fila == nullptr)
            continue;
        i_edit_t* encontrada = pnpanel_edit_para_ayuda(recursividad + 1, fila);
        if (encontrada != nullptr && es_fila_visible(encontrada->tipo))
            return encontrada;
    }
    return edit;
}

i_edit_t* pnpanel_ed_multiedit_vacio()
{
    i_edit_t* edit = pnpanel_crea_edit_vacio();
    edit->tipo = i_MULTIEDIT;
    edit->edits.reset(arr_CreaPunteroConTipo(0, i_tag_edit));
    return edit;
}

namespace {

i_edit_t* multiedit_de(std::initializer_list<i_edit_t*> filas)
{
    i_edit_t* multi = pnpanel_ed_multiedit_vacio();
    for (i_edit_t* fila : filas)
        pnpanel_append_multiedit(multi, fila);
    return multi;
}

} // namespace

i_edit_t* pnpanel_ed_multiedit_2(i_edit_t* e1, i_edit_t* e2)
{
    return multiedit_de({e1, e2});
}

i_edit_t* pnpanel_ed_multiedit_3(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3)
{
    return multiedit_de({e1, e2, e3});
}

i_edit_t* pnpanel_ed_multiedit_4(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4)
{
    return multiedit_de({e1, e2, e3, e4});
}

i_edit_t* pnpanel_ed_multiedit_5(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5)
{
    return multiedit_de({e1, e2, e3, e4, e5});
}

i_edit_t* pnpanel_ed_multiedit_6(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5, i_edit_t* e6)
{
    return multiedit_de({e1, e2, e3, e4, e5, e6});
}

i_edit_t* pnpanel_ed_multiedit_7(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5, i_edit_t* e6,
                                 i_edit_t* e7)
{
    return multiedit_de({e1, e2, e3, e4, e5, e6, e7});
}

i_edit_t* pnpanel_ed_multiedit_8(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5, i_edit_t* e6,
                                 i_edit_t* e7, i_edit_t* e8)
{
    return multiedit_de({e1, e2, e3, e4, e5, e6, e7, e8});
}

i_edit_t* pnpanel_ed_multiedit_9(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5, i_edit_t* e6,
                                 i_edit_t* e7, i_edit_t* e8, i_edit_t* e9)
{
    return multiedit_de({e1, e2, e3, e4, e5, e6, e7, e8, e9});
}

i_edit_t* pnpanel_ed_multiedit_10(i_edit_t* e1, i_edit_t* e2, i_edit_t* e3, i_edit_t* e4, i_edit_t* e5, i_edit_t* e6,
                                  i_edit_t* e7, i_edit_t* e8, i_edit_t* e9, i_edit_t* e10)
{
    return multiedit_de({e1, e2, e3, e4, e5, e6, e7, e8, e9, e10});
}

void pnpanel_append_multiedit(i_edit_t* edit_multiedit, i_edit_t* edit)
{
    REQUIRE_NOT_NULL(edit_multiedit);
    REQUIRE(edit_multiedit->tipo == i_MULTIEDIT);
    arr_AppendPunteroConTipo(edit_multiedit->edits, edit, i_tag_edit);
}

void pnpanel_append_multiedits(i_edit_t* edit_multiedit, ArrPuntero* edits)
{
    REQUIRE_NOT_NULL(edits);
    REQUIRE_NOT_NULL(edit_multiedit);
    REQUIRE(edit_multiedit->tipo == i_MULTIEDIT);
    const uint32_t n = arr_NumElemsPuntero(*edits);
    for (uint32_t i = 0; i < n; ++i)
        pnpanel_append_multiedit(edit_multiedit, static_cast<i_edit_t*>(arr_GetPunteroConTipo(*edits, i, i_tag_edit)));
    arr_DestruyeEstructurasConTipo(edits, nullptr);
}

pnpanel_redisp_t* pnpanel_inicio_redisp_edit(i_edit_t* edit)
{
    REQUIRE_NOT_NULL_OR(edit, nullptr);
    Componente_t* comp = comp_de_panel(edit->panel_edits);
    if (comp == nullptr)
        return nullptr;
    return pnpanel_inicio_redisp(comp);
}

Componente_t* pnpanel_ed_get_comp_edicion_principal(i_edit_t* edit)
{
    REQUIRE_NOT_NULL_OR(edit, nullptr);
    const RasgosEdit* r = rasgos_edit(edit->tipo);
    if (r == nullptr) {
        REPORT_UNHANDLED();
        return nullptr;
    }
    if (r->clase == ClaseEdit::multi) {
        const uint32_t n = arr_NumElemsPuntero(edit->edits);
        for (uint32_t i = 0; i < n; ++i) {
            auto* fila = static_cast<i_edit_t*>(arr_GetPunteroConTipo(edit->edits, i, i_tag_edit));
            REQUIRE_NOT_NULL_OR(fila, nullptr);
            if (Componente_t* comp = pnpanel_ed_get_comp_edicion_principal(fila))
                return comp;
        }
        return nullptr;
    }
    if (r->check)
        return edit->entidad_ed_check.comp_check;
    const CamposValor v = campos_valor(edit);
    if (v.comp_edit == nullptr)
        return nullptr;
    // A panel row without a main component of its own answers its panel.
    if (*v.comp_edit == nullptr && r->valor == SitioValor::panel)
        return comp_de_panel(edit->entidad_ed_panel.panel);
    return *v.comp_edit;
}

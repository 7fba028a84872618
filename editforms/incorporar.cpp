// The incorporate-text row: text edits beside a button that opens the text
// search over the values offered for them.
#include "support/check.h"
#include "support/handler.h"
#include "support/memory.h"
#include "support/text.h"

#include "resources/icons.h"
#include "vormika/pnbustxt.h"
#include "vormika/pnpanel.h"

#include "platform/qzarmath.h"
#include "platform/qzarstr.h"
#include "platform/velkit/componente.h"
#include "platform/velkit/dialogo.h"
#include "platform/velkit/edit.h"
#include "platform/velkit/imagen.h"
#include "platform/velkit/paleta.h"
#include "platform/velkit/panel.h"
#include "platform/velkit/receptor.h"
#include "platform/velkit/toolbar.h"
#include "platform/velkit/toolkit.h"

#include <string>
#include <utility>
#include <vector>

VK_MODULO("pnpanel (VORMIKA.DLL)")

namespace {

constexpr uint32_t alineacion_panel_fila = 1;

} // namespace

/// One text of a control.
struct i_datos_texto_incorporar_t
{
    vk::OwnedWide titulo;
    WCHAR** dato = nullptr;
    uint32_t ancho = 0;
    vk::OwnedTexts textos_posibles;
    EditText_t* edit_texto = nullptr;
    /// What single-edit mode writes back: the variable's value, then each choice.
    vk::OwnedWide texto_elegido;
};

struct pnpanel_control_texto_incorporar_t
{
    pnpanel_control_texto_incorporar_t() = default;
    pnpanel_control_texto_incorporar_t(const pnpanel_control_texto_incorporar_t&) = delete;
    pnpanel_control_texto_incorporar_t& operator=(const pnpanel_control_texto_incorporar_t&) = delete;
    ~pnpanel_control_texto_incorporar_t()
    {
        widestr_nousar_destruye(&texto_unico, vk_modulo, __LINE__);
        for (i_datos_texto_incorporar_t*& d : datos_textos_incorporar)
            vk::destroy(&d);
    }

    vk::OwnedAnsi nombre;
    vk::OwnedWide titulo;
    std::vector<i_datos_texto_incorporar_t*> datos_textos_incorporar;
    qzbool en_un_solo_edit = FALSO;
    uint32_t tipo_union = pnpanel_union_textos::espacio;
    EditText_t* edit_texto_unico = nullptr;
    /// The single edit writes it in place, so it stays a bare text.
    WCHAR* texto_unico = nullptr;
    qzbool editable = CIERTO;
    qzbool puede_quedar_vacio = CIERTO;
    qzbool filtrar_con_texto_actual = FALSO;
};

VK_TYPE_TAG(pnpanel_control_texto_incorporar_t);

namespace {

using Datos = std::vector<i_datos_texto_incorporar_t*>;
using Control = pnpanel_control_texto_incorporar_t;

bool union_valida(uint32_t tipo)
{
    return tipo == pnpanel_union_textos::espacio || tipo == pnpanel_union_textos::coma ||
           tipo == pnpanel_union_textos::parentesis;
}

// The first text as it is, even empty; each later one only when it has text.
std::u16string une(const std::vector<std::u16string>& textos, uint32_t tipo)
{
    std::u16string unido = textos.empty() ? std::u16string() : textos.front();
    for (size_t i = 1; i < textos.size(); ++i) {
        if (textos[i].empty())
            continue;
        switch (tipo) {
        case pnpanel_union_textos::espacio: unido += u' ' + textos[i]; break;
        case pnpanel_union_textos::coma: unido += u", " + textos[i]; break;
        case pnpanel_union_textos::parentesis: unido += u" (" + textos[i] + u')'; break;
        default: break;
        }
    }
    return unido;
}

uint32_t num_textos_posibles(const i_datos_texto_incorporar_t* d)
{
    return d->textos_posibles != nullptr ? arr_NumElemsCADENA_u(d->textos_posibles) : 0;
}

std::u16string texto_posible(const i_datos_texto_incorporar_t* d, uint32_t i)
{
    const WCHAR* t = arr_GetCADENA_u(d->textos_posibles, i);
    return t != nullptr ? t : u"";
}

std::u16string posibles_unidos(const Control* c, uint32_t i)
{
    std::vector<std::u16string> textos;
    for (const i_datos_texto_incorporar_t* d : c->datos_textos_incorporar)
        textos.push_back(texto_posible(d, i));
    return une(textos, c->tipo_union);
}

// The text the row shows now; `de_variables` joins the variables' values
// instead (while a single-edit control is being built).
bool texto_actual(const Control* c, bool de_variables, std::u16string& texto)
{
    if (!de_variables && c->en_un_solo_edit == CIERTO) {
        const WCHAR* t = comp_getTexto_u(edittext_getComp(c->edit_texto_unico));
        texto = t != nullptr ? t : u"";
        return true;
    }
    std::vector<std::u16string> textos;
    for (const i_datos_texto_incorporar_t* d : c->datos_textos_incorporar) {
        REQUIRE_NOT_NULL_OR(d->dato, false);
        const WCHAR* t =
            de_variables || d->edit_texto == nullptr ? *d->dato : edittext_getTextoActualEdicion_u(d->edit_texto);
        textos.emplace_back(t != nullptr ? t : u"");
    }
    texto = une(textos, c->tipo_union);
    return true;
}

// The search over the offered values, with the entry to preselect: the last
// one equal to the current text, else the first.
pnbustxt_t* registro_busqueda(const Control* c, const std::u16string& actual, uint32_t& preseleccion)
{
    const Datos& datos = c->datos_textos_incorporar;
    const uint32_t num = num_textos_posibles(datos.front());
    for (const i_datos_texto_incorporar_t* d : datos)
        REQUIRE_TEXT_OR(num_textos_posibles(d) == num, "num_textos_posibles_i == num_textos_posibles", nullptr);
    pnbustxt_t* registro = pnbustxt_crea_vacio();
    preseleccion = 0;
    for (uint32_t i = 0; i < num; ++i) {
        const std::u16string texto = datos.size() == 1 ? texto_posible(datos.front(), i) : posibles_unidos(c, i);
        pnbustxt_append_texto(registro, texto.c_str(), nullptr, 0, nullptr, nullptr, FALSO, CIERTO);
        if (texto == actual)
            preseleccion = i;
    }
    return registro;
}

void aplica_eleccion(Control* c, uint32_t i)
{
    if (c->en_un_solo_edit != CIERTO) {
        for (i_datos_texto_incorporar_t* d : c->datos_textos_incorporar)
            comp_setTexto_u(edittext_getComp(d->edit_texto), texto_posible(d, i).c_str());
        return;
    }
    comp_setTexto_u(edittext_getComp(c->edit_texto_unico), posibles_unidos(c, i).c_str());
    for (i_datos_texto_incorporar_t* d : c->datos_textos_incorporar) {
        d->texto_elegido.reset(vk::copy_or_empty(texto_posible(d, i).c_str()));
    }
}

void receptor_incorporar(Evento_t* evento, Control* c)
{
    toolkit_setReloj(CIERTO);
    std::u16string actual;
    uint32_t indice = 0;
    pnbustxt_t* registro = texto_actual(c, false, actual) ? registro_busqueda(c, actual, indice) : nullptr;
    if (registro == nullptr) {
        toolkit_setReloj(FALSO);
        return;
    }
    WCHAR* filtro = vk::copy_or_empty(c->filtrar_con_texto_actual == CIERTO ? actual.c_str() : u"");
    pnbustext_datos_texto_t* elegido = nullptr;
    Panel_t* panel = pnbustxt_panel(registro, &filtro, &indice, c->filtrar_con_texto_actual, &elegido);
    toolkit_setReloj(FALSO);
    if (pnbustxt_lanza_dialogo_buscar(c->nombre, dialogo_getDialogoAccion(evento), c->titulo, panel) == CIERTO &&
        elegido != nullptr)
        aplica_eleccion(c, pnbustxt_get_indice_de_datos_texto(elegido));
    if (elegido != nullptr)
        pnbustext_destruye_datos_texto(&elegido);
    widestr_nousar_destruye(&filtro, vk_modulo, __LINE__);
}

void receptor_aceptar(Evento_t*, Control* c)
{
    if (c->en_un_solo_edit != CIERTO)
        return;
    for (i_datos_texto_incorporar_t* d : c->datos_textos_incorporar) {
        widestr_nousar_destruye(d->dato, vk_modulo, __LINE__);
        *d->dato = vk::copy_or_empty(d->texto_elegido);
    }
}

void deshabilita_y_comprueba(const Control* c, i_datos_texto_incorporar_t* d)
{
    Componente_t* comp = edittext_getComp(d->edit_texto);
    if (c->editable != CIERTO)
        comp_setActivo(comp, FALSO);
    if (c->puede_quedar_vacio != CIERTO)
        pnpanel_set_comp_texto_no_puede_quedar_vacio(comp, d->titulo);
}

Componente_t* edit_unico(Control* c, uint32_t ancho)
{
    std::u16string unido;
    texto_actual(c, true, unido);
    widestr_nousar_destruye(&c->texto_unico, vk_modulo, __LINE__);
    c->texto_unico = vk::copy_or_empty(unido.c_str());
    c->edit_texto_unico = nousar_edittext_creaConDato_u(c->nombre, &c->texto_unico, ancho);
    Componente_t* comp = edittext_getComp(c->edit_texto_unico);
    comp_setActivo(comp, FALSO);
    return comp;
}

Componente_t* edits_separados(Control* c)
{
    ArrPuntero filas = arr_CreaPunteroConTipo(0);
    for (i_datos_texto_incorporar_t* d : c->datos_textos_incorporar) {
        pnpanel_append_edit(filas,
                            pnpanel_ed_texto_u(c->nombre, d->titulo, d->dato,
                                               cambtipo_unsigned_long_a_unsigned_short(d->ancho), &d->edit_texto));
        deshabilita_y_comprueba(c, d);
    }
    return panel_getComp(pnpanel_crea_en_horizontal_array_edits(c->nombre, filas));
}

struct OpcionesControl
{
    const char* nombre;
    const WCHAR* titulo;
    const WCHAR* tooltip;
    qzbool en_un_solo_edit;
    uint32_t tipo_union;
    uint32_t ancho_unico;
    qzbool editable;
    qzbool puede_quedar_vacio;
    qzbool filtrar_con_texto_actual;
};

// Builds the row from its data, which it takes over (the caller's vector is
// emptied), and writes the control to `*control` when given.
i_edit_t* pnpanel_crea_texto_con_boton_incorporar(Datos& datos, const OpcionesControl& o, Control** control)
{
    if (control != nullptr)
        *control = nullptr;
    auto* c = vk::make<Control>();
    c->nombre.reset(cad_copia_cadena(o.nombre != nullptr ? o.nombre : ""));
    c->titulo.reset(vk::copy_or_empty(o.titulo));
    c->datos_textos_incorporar = std::exchange(datos, {});
    c->en_un_solo_edit = o.en_un_solo_edit;
    c->tipo_union = o.tipo_union;
    c->texto_unico = vk::copy_or_empty(u"");
    c->editable = o.editable;
    c->puede_quedar_vacio = o.puede_quedar_vacio;
    c->filtrar_con_texto_actual = o.filtrar_con_texto_actual;

    const Datos& d = c->datos_textos_incorporar;
    bool datos_validos = !d.empty() && union_valida(c->tipo_union);
    for (const i_datos_texto_incorporar_t* dato : d)
        datos_validos = datos_validos && dato != nullptr && dato->dato != nullptr;
    const bool unico = c->en_un_solo_edit == CIERTO;
    if (!datos_validos || (unico && d.size() < 2)) {
        vk::destroy(&c);
        REPORT_TEXT(!datos_validos ? "datos_textos_incorporar validos" : "num_elems(datos_textos_incorporar) >= 2");
        return nullptr;
    }

    Componente_t* comp = nullptr;
    if (unico) {
        comp = edit_unico(c, o.ancho_unico);
    } else if (d.size() == 1) {
        i_datos_texto_incorporar_t* dato = d.front();
        dato->edit_texto = nousar_edittext_creaConDato_u(c->nombre, dato->dato, dato->ancho);
        deshabilita_y_comprueba(c, dato);
        comp = edittext_getComp(dato->edit_texto);
    } else {
        comp = edits_separados(c);
    }
    Panel_t* panel = pnpanel_panel_comp_con_boton_incorporar("incorporar_codigo", comp, nullptr, o.tooltip,
                                                             vk::action_receiver<receptor_incorporar>(c),
                                                             pnpanel_modo_incorporar::alineado);
    vk::on_event<receptor_aceptar>(panel_getComp(panel), vk_evento::aceptado, c);
    vk::tie(panel_getComp(panel), c);
    if (control != nullptr)
        *control = c;
    return pnpanel_ed_sttext_y_panel_u(c->titulo, panel, alineacion_panel_fila);
}

i_datos_texto_incorporar_t* crea_dato(const WCHAR* titulo, WCHAR** dato, uint32_t ancho, ArrCADENA_u* textos)
{
    auto* d = vk::make<i_datos_texto_incorporar_t>();
    d->titulo.reset(vk::copy_or_empty(titulo));
    d->dato = dato;
    d->ancho = ancho;
    d->textos_posibles.reset(textos != nullptr ? std::exchange(*textos, nullptr) : nullptr);
    d->texto_elegido.reset(vk::copy_or_empty(dato != nullptr ? *dato : nullptr));
    return d;
}

bool sustituye_textos(i_datos_texto_incorporar_t* d, ArrCADENA_u* textos)
{
    d->textos_posibles.reset(std::exchange(*textos, nullptr));
    return true;
}

} // namespace

i_edit_t* pnpanel_ed_texto_con_boton_incorporar_1_ArrCadenaU(const char* nombre, const WCHAR* titulo,
                                                             const WCHAR* tooltip, WCHAR** dato, uint32_t ancho,
                                                             ArrCADENA_u* textos, qzbool editable,
                                                             qzbool puede_quedar_vacio, qzbool filtrar_con_texto_actual,
                                                             Control** control)
{
    REQUIRE_NOT_NULL_OR(dato, nullptr);
    Datos datos{crea_dato(titulo, dato, ancho, textos)};
    return pnpanel_crea_texto_con_boton_incorporar(datos,
                                                   {.nombre = nombre,
                                                    .titulo = titulo,
                                                    .tooltip = tooltip,
                                                    .en_un_solo_edit = FALSO,
                                                    .tipo_union = pnpanel_union_textos::espacio,
                                                    .ancho_unico = 0,
                                                    .editable = editable,
                                                    .puede_quedar_vacio = puede_quedar_vacio,
                                                    .filtrar_con_texto_actual = filtrar_con_texto_actual},
                                                   control);
}

i_edit_t* pnpanel_ed_texto_con_boton_incorporar_2_ArrCadenaU(
    const char* nombre, const WCHAR* titulo, const WCHAR* tooltip, const WCHAR* titulo1, WCHAR** dato1, uint32_t ancho1,
    ArrCADENA_u* textos1, const WCHAR* titulo2, WCHAR** dato2, uint32_t ancho2, ArrCADENA_u* textos2,
    qzbool en_un_solo_edit, uint32_t tipo_union, uint32_t ancho, qzbool editable, qzbool puede_quedar_vacio,
    qzbool filtrar_con_texto_actual, Control** control)
{
    REQUIRE_NOT_NULL_OR(dato1, nullptr);
    REQUIRE_NOT_NULL_OR(dato2, nullptr);
    REQUIRE_OR(tipo_union <= pnpanel_union_textos::parentesis, nullptr);
    Datos datos{crea_dato(titulo1, dato1, ancho1, textos1), crea_dato(titulo2, dato2, ancho2, textos2)};
    return pnpanel_crea_texto_con_boton_incorporar(datos,
                                                   {.nombre = nombre,
                                                    .titulo = titulo,
                                                    .tooltip = tooltip,
                                                    .en_un_solo_edit = en_un_solo_edit,
                                                    .tipo_union = tipo_union,
                                                    .ancho_unico = ancho,
                                                    .editable = editable,
                                                    .puede_quedar_vacio = puede_quedar_vacio,
                                                    .filtrar_con_texto_actual = filtrar_con_texto_actual},
                                                   control);
}

void pnpanel_cambia_1_textos_posibles_control_texto_incorporar(Control* control, ArrCADENA_u* textos_posibles)
{
    REQUIRE_NOT_NULL(control);
    REQUIRE_NOT_NULL(textos_posibles);
    REQUIRE(control->datos_textos_incorporar.size() == 1);
    sustituye_textos(control->datos_textos_incorporar[0], textos_posibles);
}

void pnpanel_cambia_2_textos_posibles_control_texto_incorporar(Control* control, ArrCADENA_u* textos_posibles1,
                                                               ArrCADENA_u* textos_posibles2)
{
    REQUIRE_NOT_NULL(control);
    REQUIRE(control->datos_textos_incorporar.size() == 2);
    REQUIRE_NOT_NULL(textos_posibles1);
    REQUIRE_NOT_NULL(textos_posibles2);
    const auto num = [](ArrCADENA_u a) { return a != nullptr ? arr_NumElemsCADENA_u(a) : 0; };
    REQUIRE(num(*textos_posibles1) == num(*textos_posibles2));
    sustituye_textos(control->datos_textos_incorporar[0], textos_posibles1);
    sustituye_textos(control->datos_textos_incorporar[1], textos_posibles2);
}

Panel_t* pnpanel_panel_comp_con_boton_incorporar(const char* nombre, Componente_t* comp, Imagen_t* icono,
                                                 const WCHAR* tooltip, ReceptorAccion_t* accion, uint32_t modo)
{
    if (comp == nullptr || modo > pnpanel_modo_incorporar::alineado_con_margen) {
        REPORT_TEXT(comp == nullptr ? "(comp) != NULL" : "modo <= 3");
        imagen_destruye_opcional(&icono);
        rcp_destruye(&accion);
        if (comp != nullptr)
            comp_destruye(&comp);
        return nullptr;
    }
    if (icono == nullptr)
        icono = imagen_nousar_carga_recurso(icono_recurso_f_ant, 0, vk_modulo, "f_ant");
    Panel_t* boton = toolbar_panel_boton_aspecto_ribbon(
        nombre, u"", accion, 0, icono, tooltip, 0, vk_tamano_ribbon::flecha, vk_estilo_ribbon::plano_fijo, nullptr);
    Panel_t* panel = panel_creaConDisposicion(nombre, dispborde_creaDisposicionEnBordes());
    panel_anadeEnBorde(panel, comp, vk_borde::centro);
    panel_setEnBorde(panel, boton, vk_borde::este);
    panel_setMargen(boton, pnpaleta_tamano(vk_tamano::marco_pequeno), 0);
    panel_setMarco(panel, pnpaleta_tamano(vk_tamano::marco_pequeno));
    if (modo == pnpanel_modo_incorporar::margen_vertical || modo == pnpanel_modo_incorporar::alineado_con_margen) {
        const uint16_t margen = pnpaleta_tamano(vk_tamano::marco_pequeno);
        panel_setMargenVertical(boton, margen, margen);
    }
    if (modo == pnpanel_modo_incorporar::alineado || modo == pnpanel_modo_incorporar::alineado_con_margen)
        panel = pnpanel_encapsula_panel_alineado(panel, pnpanel_alineacion::centro_izquierda);
    return panel;
}
